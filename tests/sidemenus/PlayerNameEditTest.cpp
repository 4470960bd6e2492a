#include "sidemenus/PlayerNameEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One key event: its text (empty for the delete key), then the edit's answer and the name after it.
struct Key {
    std::string text;
    bool taken;
    std::string name;
};

struct Case {
    const char* what;
    std::string start;
    std::vector<Key> keys;
};

TEST(PlayerNameEditTest, TypesAndDeletesWholeCharactersUpToEight) {
    const Case cases[] = {
        {"letters up to the limit",
         "Abcdef",
         {{"g", true, "Abcdefg"}, {"h", true, "Abcdefgh"}, {"i", false, "Abcdefgh"}}},
        {"a full name takes a letter after a delete", "Abcdefgh", {{"", true, "Abcdefg"}, {"x", true, "Abcdefgx"}}},
        {"delete on an empty name", "", {{"", true, ""}, {"a", true, "a"}}},
        // Latin-1, as the keyboard delivers it: one byte is one character.
        {"umlauts count once", "J", {{"\xfc", true, "J\xfc"}, {"", true, "J"}, {"\xf6", true, "J\xf6"}}},
        {"umlauts fill the name to eight",
         "\xc4\xd6\xdc\xe4\xf6\xfc\xdf",
         {{"\xe9", true, "\xc4\xd6\xdc\xe4\xf6\xfc\xdf\xe9"}, {"a", false, "\xc4\xd6\xdc\xe4\xf6\xfc\xdf\xe9"}}},
        {"one event of several characters stops at the limit",
         "Abcdef",
         {{"XYZ", true, "AbcdefXY"}, {"Q", false, "AbcdefXY"}}},
        {"control characters would break the profile's lines",
         "Ab",
         {{"c\nd\r\t", true, "Abcd"}, {"\x7f", true, "Abcd"}}},
        {"a longer stored name is refused, and shrinks by deleting",
         "Abcdefghij",
         {{"k", false, "Abcdefghij"}, {"", false, "Abcdefghi"}, {"", false, "Abcdefgh"}, {"", true, "Abcdefg"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerNameEdit edit(c.start);
        for (const Key& key : c.keys) {
            // The menu deletes first and then types the same key, as the profile screen does.
            if (key.text.empty()) edit.DeleteLast();
            EXPECT_EQ(key.taken, edit.Type(key.text)) << "key '" << key.text << "'";
            EXPECT_EQ(key.name, edit.GetText());
        }
    }
}

}  // namespace
