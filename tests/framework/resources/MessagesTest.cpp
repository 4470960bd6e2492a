/*
 * Checks the message texts: which file a locale selects, what a lookup gives, and how text in
 * UTF-8 is turned into ISO-8859-1. The fixture gives each of its tests a fresh table and points
 * the bundle at prepared message files. A test sets the identifier, loads a locale and then looks
 * up keys; without the identifier nothing loads. The conversion is also tested by itself, on
 * strings and without files.
 */
#include "FilesSandbox.h"

#include <string>

#include "resources/KEOLocale.h"
#include "resources/KEOMessages.h"

namespace {

// The message files come from a fixture bundle; the Documents folder stays that of the sandbox.
class MessagesTest : public FilesSandboxTest {
protected:
    // The base class is built first, so this value replaces whatever the sandbox gave the
    // variable. The path is joined by the compiler, so the macro must be a string literal.
    MessagesTest() : fixtureBundle("QUILLABEE_BUNDLE", KEO_TEST_FIXTURES "/messages") {}

    KEOMessages messages;
    ScopedEnv fixtureBundle;
};

TEST_F(MessagesTest, LookupByKey) {
    messages.SetMessagesIdentifier("quillabee");
    ASSERT_TRUE(messages.LoadMessages(KEOLocale::ENGLISH));
    struct Case {
        // A key without an entry, or with an empty text, comes back as its own text, so a gap
        // shows on the screen.
        const char* key;
        std::string text;
    } cases[] = {
        {"MainMenu.PlayButton", "Play"},
        {"Manual.Page", "First line\nSecond line"},
        {"No.Such.Key", "No.Such.Key"},
        {"Menu.Empty", "Menu.Empty"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(messages.GetMessage(c.key), c.text) << c.key;
}

TEST_F(MessagesTest, TheLanguageChoosesTheFileAndEarlierTextsStay) {
    messages.SetMessagesIdentifier("quillabee");
    ASSERT_TRUE(messages.LoadMessages(KEOLocale::ENGLISH));
    // Loads over the English texts without clearing them: shared keys take the German text, and a
    // key missing there keeps the English one.
    ASSERT_TRUE(messages.LoadMessages(KEOLocale::GERMAN));
    EXPECT_EQ(messages.GetLocale().GetLanguage(), "de");
    EXPECT_EQ(messages.GetMessage("MainMenu.PlayButton"), "Spielen");
    // The literal is split because a hex escape takes every hex digit that follows, and the "c" of
    // "ck" is one.
    EXPECT_EQ(messages.GetMessage("Menu.Back"),
              "Zur\xFC"
              "ck")
        << "one-byte ISO-8859-1 text is kept as it is";
    EXPECT_EQ(messages.GetMessage("OnlyEnglish"), "English only");

    EXPECT_FALSE(messages.LoadMessages(KEOLocale::FRENCH)) << "there is no French file";
    // A failed load leaves the table as it was.
    EXPECT_EQ(messages.GetMessage("MainMenu.PlayButton"), "Spielen");
}

TEST_F(MessagesTest, FileNameFromIdentifierLanguageAndCountry) {
    struct Case {
        KEOLocale locale;
        const char* fileName;
        // Expected text of the key Where, which shows that the right file was read; null skips
        // this check.
        const char* where;
    } cases[] = {
        {KEOLocale::GERMAN, "quillabee_de.messages", nullptr},
        {KEOLocale("en", "GB"), "quillabee_en_GB.messages", "en_GB"},
        {KEOLocale(), "quillabee.messages", "none"},
        {KEOLocale("", "GB"), "quillabee_GB.messages", "GB"},
    };
    messages.SetMessagesIdentifier("quillabee");
    for (const Case& c : cases) {
        // Texts of earlier files would otherwise stay, and Where could come from the wrong one.
        messages.Clear();
        EXPECT_TRUE(messages.LoadMessages(c.locale)) << c.fileName;
        EXPECT_EQ(messages.GetMessagesFileName(), c.fileName);
        if (c.where) {
            EXPECT_EQ(messages.GetMessage("Where"), c.where) << c.fileName;
        }
    }
}

TEST_F(MessagesTest, WithoutIdentifierNothingIsRead) {
    EXPECT_FALSE(messages.LoadMessages(KEOLocale::ENGLISH));
    EXPECT_EQ(messages.GetCount(), 0u);
    EXPECT_EQ(messages.GetMessage("MainMenu.PlayButton"), "MainMenu.PlayButton");
}

// The key is missing on purpose, because then the key itself is the answer. A reference to the
// argument would dangle once the temporary is gone.
TEST_F(MessagesTest, TheResultOutlivesATemporaryKey) {
    // A caller may keep the text of a lookup made with a temporary key.
    const std::string& text = messages.GetMessage(std::string("Missing.") + "Key");
    EXPECT_EQ(text, "Missing.Key");
}

TEST(MessagesEncodingTest, UTF8TextBecomesLatin1AndLatin1StaysAsItIs) {
    struct Case {
        const char* name;
        std::string text;
        std::string latin1;
        // Line of the first UTF-8 sequence, counted from 1, or 0 when the text is left alone. Text
        // is converted only if all of it is valid UTF-8: C3 BC becomes FC, but a single stray FC
        // beside it keeps every byte.
        unsigned utf8Line;
        // Characters above FF, each replaced by one question mark: the three bytes E2 82 AC are
        // U+20AC and count once.
        unsigned unmappable;
    } cases[] = {
        {"ASCII", "k = v\n", "k = v\n", 0, 0},
        {"Latin-1",
         "k = Zur\xFC"
         "ck\n",
         "k = Zur\xFC"
         "ck\n",
         0, 0},
        {"UTF-8 on line 2",
         "a = b\nk = Zur\xC3\xBC"
         "ck\n",
         "a = b\nk = Zur\xFC"
         "ck\n",
         2, 0},
        {"byte order mark alone", "\xEF\xBB\xBFk = v\n", "k = v\n", 1, 0},
        {"beyond Latin-1", "a\nk = 5 \xE2\x82\xAC\n", "a\nk = 5 ?\n", 2, 1},
        {"UTF-8 beside a Latin-1 byte", "k = \xC3\xBC\xFC", "k = \xC3\xBC\xFC", 0, 0},
        {"overlong form", "k = \xC0\xBC", "k = \xC0\xBC", 0, 0},
        {"surrogate", "k = \xED\xA0\x80", "k = \xED\xA0\x80", 0, 0},
        {"sequence cut at the end", "k = \xC3", "k = \xC3", 0, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a result of 0 has to be written by the call.
        unsigned line = 99;
        unsigned unmappable = 99;
        EXPECT_EQ(c.latin1, KEOMessages::ToLatin1(c.text, &line, &unmappable)) << c.name;
        EXPECT_EQ(c.utf8Line, line) << c.name;
        EXPECT_EQ(c.unmappable, unmappable) << c.name;
    }
}

TEST_F(MessagesTest, AFileInUTF8IsToldWithItsLineAndReadAsUTF8) {
    messages.SetMessagesIdentifier("encoding");
    testing::internal::CaptureStdout();
    // The language is only a label here that selects encoding_utf8.messages.
    ASSERT_TRUE(messages.LoadMessages(KEOLocale("utf8", "")));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(messages.GetMessage("Menu.Back"),
              "Zur\xFC"
              "ck");
    EXPECT_EQ(messages.GetMessage("Price"), "5 ?");
    EXPECT_EQ(messages.GetMessage("Plain"), "ASCII only");
    EXPECT_NE(log.find("WARN   The texts '"), std::string::npos) << log;
    EXPECT_NE(log.find("encoding_utf8.messages' are written in UTF-8, not ISO-8859-1 (line 3 shows it)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("hold 1 characters beyond ISO-8859-1"), std::string::npos) << log;

    // Without this, Menu.Back could still be the converted text from the first file.
    messages.Clear();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(messages.LoadMessages(KEOLocale("latin1", "")));
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(messages.GetMessage("Menu.Back"),
              "Zur\xFC"
              "ck");
    EXPECT_EQ(log, "") << "ISO-8859-1 is what the files hold";
}

TEST_F(MessagesTest, CountsTheKeysWithoutText) {
    messages.SetMessagesIdentifier("quillabee");
    ASSERT_TRUE(messages.LoadMessages(KEOLocale::ENGLISH));
    EXPECT_EQ(messages.CountMissing({}), 0u);
    // Of the three keys only MainMenu.PlayButton has a text, which leaves 2.
    EXPECT_EQ(messages.CountMissing({"MainMenu.PlayButton", "Menu.Empty", "No.Such.Key"}), 2u)
        << "an empty text shows its key as a missing one does";
}

TEST_F(MessagesTest, SharedMessagesIsOneTable) {
    EXPECT_EQ(KEOMessages::SharedMessages(), KEOMessages::SharedMessages());
    EXPECT_EQ(KEOMessages::MESSAGE_FILE_EXT, ".messages");
}

}  // namespace
