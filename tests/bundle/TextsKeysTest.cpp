// The baked message files: the right keys in both languages, no empty texts, only bytes the
// bitmap fonts can draw, and every key the code asks for by a literal string.

#include "TextsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

namespace {

using texts::MessageFile;

std::vector<MessageFile> LoadBoth() {
    std::vector<MessageFile> files;
    for (const std::string& language : texts::Languages()) files.push_back(texts::LoadMessageFile(language));
    return files;
}

std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// A string literal of the code together with whether it is the argument of a GetMessage call.
struct Literal {
    std::string text;
    bool passedToGetMessage;
    std::string file;
};

// A small scanner of C++ source: finds string literals outside comments and remembers whether
// the code right before one ends in "GetMessage(".
std::vector<Literal> StringLiterals(const std::string& source, const std::string& file) {
    std::vector<Literal> literals;
    std::string code;  // the source outside comments and literals, to look back into
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
            code += '\n';
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
            code += ' ';
        } else if (c == '\'') {
            // A character literal: '"' must not open a string.
            for (++i; i < source.size() && source[i] != '\''; ++i)
                if (source[i] == '\\') ++i;
            code += "' '";
        } else if (c == '"') {
            std::string text;
            for (++i; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
                if (source[i] == '\\' && i + 1 < source.size()) text += source[i++];
                text += source[i];
            }
            std::string before = code;
            while (!before.empty() && std::isspace(static_cast<unsigned char>(before.back()))) before.pop_back();
            bool call = false;
            if (!before.empty() && before.back() == '(') {
                before.pop_back();
                while (!before.empty() && std::isspace(static_cast<unsigned char>(before.back()))) before.pop_back();
                const std::string name = "GetMessage";
                call =
                    before.size() >= name.size() && before.compare(before.size() - name.size(), name.size(), name) == 0;
            }
            literals.push_back({text, call, file});
            code += "\"\"";
        } else {
            code += c;
        }
    }
    return literals;
}

// Literals that name a text key: the dotted groups the texts use. File names that happen to
// start the same way ("GameSetup.profile") are not keys.
bool LooksLikeTextKey(const std::string& literal) {
    static const char* const groups[] = {
        "MainMenu.",           "GameSetup.", "InfoDialog.",   "ReallyQuit.", "GameOver.", "ingame.", "MoneyAction.",
        "MoneyActionExecute.", "Tutorial.",  "Encyclopedia.", "Profile.",    "NewUser.",  "Buy.",    "Manual."};
    static const char* const extensions[] = {".profile", ".messages", ".png", ".pvr", ".xml",
                                             ".ogg",     ".txt",      ".fnt", ".h"};
    const bool keyCharacters = std::all_of(literal.begin(), literal.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
    if (!keyCharacters || literal.back() == '.') return false;
    for (const char* extension : extensions) {
        const std::string e = extension;
        if (literal.size() > e.size() && literal.compare(literal.size() - e.size(), e.size(), e) == 0) return false;
    }
    for (const char* group : groups)
        if (literal.compare(0, std::strlen(group), group) == 0) return true;
    return false;
}

std::vector<Literal> KeysLookedUpInCode() {
    std::vector<Literal> keys;
    for (const char* folder : {"src", "KEOFramework"}) {
        const std::filesystem::path root = std::filesystem::path(texts::SourceRoot()) / folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const Literal& literal : StringLiterals(source, entry.path().string())) {
                const bool dotted = literal.text.find('.') != std::string::npos;
                if ((literal.passedToGetMessage && dotted) || LooksLikeTextKey(literal.text)) keys.push_back(literal);
            }
        }
    }
    return keys;
}

}  // namespace

TEST(TextsKeysTest, BothLanguagesHoldExactlyTheListedKeysOnce) {
    const std::vector<std::string> listed = texts::ListedKeys();
    ASSERT_EQ(listed.size(), 133u) << "the list of text keys itself is incomplete";

    for (const MessageFile& file : LoadBoth()) {
        SCOPED_TRACE(file.path);
        ASSERT_TRUE(file.found) << "message file not baked";

        std::set<std::string> seen;
        for (const std::string& key : file.keys) EXPECT_TRUE(seen.insert(key).second) << "key defined twice: " << key;
        for (const std::string& key : listed) EXPECT_EQ(seen.count(key), 1u) << "missing key: " << key;
        for (const std::string& key : seen)
            EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), key)) << "key not in the list: " << key;
    }
}

TEST(TextsKeysTest, NoTextIsEmptyOrEndsInBlanksTheReaderWouldKeep) {
    for (const MessageFile& file : LoadBoth()) {
        SCOPED_TRACE(file.path);
        ASSERT_TRUE(file.found);
        for (const auto& [key, text] : file.texts) {
            // An empty text shows the key itself on screen.
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(text.find_first_not_of(" \t\n"), 0u) << key << " starts with a blank or a line break";
        }
    }
}

TEST(TextsKeysTest, EveryByteIsPrintableLatin1AndLinesEndInLineFeeds) {
    for (const MessageFile& file : LoadBoth()) {
        SCOPED_TRACE(file.path);
        ASSERT_TRUE(file.found);
        ASSERT_FALSE(file.bytes.empty());
        EXPECT_EQ(file.bytes.back(), '\n') << "the last line has no line end";
        for (std::size_t n = 0; n < file.lines.size(); ++n) {
            const std::string& line = file.lines[n];
            for (unsigned char c : line) {
                // One byte is one glyph: controls (a carriage return, a tab) and the C1 range
                // have none, and a multi-byte UTF-8 sequence would draw as two wrong glyphs.
                const bool printable = (c >= 0x20 && c <= 0x7E) || c >= 0xA0;
                EXPECT_TRUE(printable) << "line " << n + 1 << ": byte " << int(c) << " in " << Printable(line);
            }
            if (!line.empty() && line[0] != '#') {
                EXPECT_NE(line.find('='), std::string::npos) << "line " << n + 1 << " has no '='";
            }
        }
    }
}

TEST(TextsKeysTest, GermanUsesItsOwnLetters) {
    // Umlauts and sharp s in Latin-1, not spelt out and not left as UTF-8.
    const MessageFile german = texts::LoadMessageFile("de");
    ASSERT_TRUE(german.found);
    for (const char* letter : {"\xE4", "\xF6", "\xFC", "\xDF", "\xDC"})
        EXPECT_NE(german.bytes.find(letter), std::string::npos) << "no byte " << Printable(letter);
    EXPECT_EQ(german.bytes.find("\xC3"), std::string::npos) << "UTF-8 left in the file";
    EXPECT_NE(german.texts.at("Encyclopedia.Panda.Title"),
              texts::LoadMessageFile("en").texts.at("Encyclopedia.Panda.Title"));
}

TEST(TextsKeysTest, TextsStoredInTheProfileCanBeProfileKeysAndValues) {
    // The computer players' names of seats 4 and 5 name shop purchases in the profile, and the
    // human player's text starts every default player name there.
    for (const MessageFile& file : LoadBoth()) {
        SCOPED_TRACE(file.path);
        ASSERT_TRUE(file.found);
        for (const char* key : {"GameSetup.Slot4.Name", "GameSetup.Slot5.Name", "GameSetup.HumanPlayer"}) {
            const std::string& text = file.texts.at(key);
            EXPECT_EQ(text.find('='), std::string::npos) << key;
            EXPECT_EQ(text.find('\n'), std::string::npos) << key;
            EXPECT_NE(text.front(), ' ') << key;
            EXPECT_NE(text.back(), ' ') << key;
        }
    }
}

TEST(TextsKeysTest, EveryKeyTheCodeLooksUpExistsInBothLanguages) {
    const std::vector<Literal> used = KeysLookedUpInCode();
    const std::vector<MessageFile> files = LoadBoth();
    for (const MessageFile& file : files) ASSERT_TRUE(file.found) << file.path;

    for (const Literal& literal : used)
        for (const MessageFile& file : files)
            EXPECT_EQ(file.texts.count(literal.text), 1u)
                << literal.file << " looks up \"" << literal.text << "\", which " << file.path << " lacks";
    std::cout << "[          ] " << used.size() << " key literals found in the code\n";
}

TEST(TextsKeysTest, ScannerFindsKeysInCallsAndTablesButNotInComments) {
    const std::string source =
        "// GetMessage(\"Commented.Out\")\n"
        "/* \"Manual.Hidden\" */\n"
        "std::string a = KEOMessages::SharedMessages()->GetMessage( \"Some.Key\" );\n"
        "const char* rows[] = {\"Manual.Chapter2.Text1\", \"GameSetup.profile\", \"plain text\"};\n"
        "char quote = '\"'; std::string b = GetMessage(\"NoDot\");\n";
    std::vector<std::string> found;
    for (const Literal& literal : StringLiterals(source, "fixture"))
        if ((literal.passedToGetMessage && literal.text.find('.') != std::string::npos) ||
            LooksLikeTextKey(literal.text))
            found.push_back(literal.text);
    EXPECT_EQ(found, (std::vector<std::string>{"Some.Key", "Manual.Chapter2.Text1"}));
}
