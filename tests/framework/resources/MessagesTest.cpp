#include "FilesSandbox.h"

#include <string>

#include "resources/KEOLocale.h"
#include "resources/KEOMessages.h"

namespace {

// The message files come from a fixture bundle; the Documents folder stays that of the sandbox.
class MessagesTest : public FilesSandboxTest {
protected:
    MessagesTest() : fixtureBundle("QUILLABEE_BUNDLE", KEO_TEST_FIXTURES "/messages") {}

    KEOMessages messages;
    ScopedEnv fixtureBundle;
};

TEST_F(MessagesTest, LookupByKey) {
    messages.SetMessagesIdentifier("quillabee");
    ASSERT_TRUE(messages.LoadMessages(KEOLocale::ENGLISH));
    struct Case {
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
    ASSERT_TRUE(messages.LoadMessages(KEOLocale::GERMAN));
    EXPECT_EQ(messages.GetLocale().GetLanguage(), "de");
    EXPECT_EQ(messages.GetMessage("MainMenu.PlayButton"), "Spielen");
    EXPECT_EQ(messages.GetMessage("Menu.Back"),
              "Zur\xFC"
              "ck")
        << "one-byte ISO-8859-1 text is kept as it is";
    EXPECT_EQ(messages.GetMessage("OnlyEnglish"), "English only");

    EXPECT_FALSE(messages.LoadMessages(KEOLocale::FRENCH)) << "there is no French file";
    EXPECT_EQ(messages.GetMessage("MainMenu.PlayButton"), "Spielen");
}

TEST_F(MessagesTest, FileNameFromIdentifierLanguageAndCountry) {
    struct Case {
        KEOLocale locale;
        const char* fileName;
        const char* where;
    } cases[] = {
        {KEOLocale::GERMAN, "quillabee_de.messages", nullptr},
        {KEOLocale("en", "GB"), "quillabee_en_GB.messages", "en_GB"},
        {KEOLocale(), "quillabee.messages", "none"},
        {KEOLocale("", "GB"), "quillabee_GB.messages", "GB"},
    };
    messages.SetMessagesIdentifier("quillabee");
    for (const Case& c : cases) {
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

TEST_F(MessagesTest, TheResultOutlivesATemporaryKey) {
    // A caller may keep the text of a lookup made with a temporary key.
    const std::string& text = messages.GetMessage(std::string("Missing.") + "Key");
    EXPECT_EQ(text, "Missing.Key");
}

TEST_F(MessagesTest, SharedMessagesIsOneTable) {
    EXPECT_EQ(KEOMessages::SharedMessages(), KEOMessages::SharedMessages());
    EXPECT_EQ(KEOMessages::MESSAGE_FILE_EXT, ".messages");
}

}  // namespace
