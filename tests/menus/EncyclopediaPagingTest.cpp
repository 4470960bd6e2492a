/*
 * Walks through the main menu's encyclopedia in English and German, checking title, text and
 * animal sprite of each species. The language is set in the environment before the base fixture
 * brings up the application. The test then leaves for the options menu and comes back once per
 * species, until the turn is at the zebra again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "menus/MenuMain.h"
#include "scene/SceneAssets.h"
#include "SideMenuFixture.h"
#include "scene/SpriteZooObject.h"

namespace {

struct Language {
    const char* code;
    // Titles of the fifth and seventh entries handed out, which differ between the languages.
    const char* elephant;
    const char* camel;
};

// Lets GoogleTest print the parameter as its language code.
std::ostream& operator<<(std::ostream& out, const Language& language) { return out << language.code; }

// Each return from a side menu opens the main menu again with the next species.
class EncyclopediaPagingTest : public SideMenuFixture, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        // LANGUAGE has to be in place before the base SetUp, since the main menu is already up
        // when that returns. The other locale variables are cleared so that they have no say in
        // the choice.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
        setenv("LANGUAGE", GetParam().code, 1);
        SideMenuFixture::SetUp();
    }
    void TearDown() override {
        SideMenuFixture::TearDown();
        unsetenv("LANGUAGE");
    }
    // Null when the menu is missing or of another type, which is why the loop asserts it before
    // each use.
    MenuMain* Main() const { return dynamic_cast<MenuMain*>(Menu("Main")); }
};

TEST_P(EncyclopediaPagingTest, EachReturnToTheMainMenuShowsTheNextOfTheEightSpecies) {
    const std::vector<std::pair<const char*, ANIMAL_TYPE>> order = {
        {"Zebra", ANIMAL_TYPE_ZEBRA},           {"Leopard", ANIMAL_TYPE_LEOPARD},   {"Kangaroo", ANIMAL_TYPE_KANGAROO},
        {"Elephant", ANIMAL_TYPE_ELEPHANT},     {"Flamingo", ANIMAL_TYPE_FLAMINGO}, {"Camel", ANIMAL_TYPE_CAMEL},
        {"Chimpanzee", ANIMAL_TYPE_CHIMPANZEE}, {"Panda", ANIMAL_TYPE_PANDA},       {"Zebra", ANIMAL_TYPE_ZEBRA},
    };
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string key = std::string("Encyclopedia.") + order[i].first;
        SCOPED_TRACE(key);
        ASSERT_NE(nullptr, Main());
        EXPECT_EQ(SceneAssets::Text(key + ".Title"), Main()->GetEntryTitle());
        EXPECT_EQ(SceneAssets::Text(key), Main()->GetEntryText());
        // A missing text shows as its key on both sides of the comparison above, which would then
        // still pass; this check rules that out.
        EXPECT_NE(key, Main()->GetEntryText()) << "the text is in the messages file";
        ASSERT_NE(nullptr, Main()->GetAnimalSprite(0));
        EXPECT_EQ(order[i].second, Main()->GetAnimalSprite(0)->GetAnimalType());
        // The comparisons above would agree in the wrong language too. The literal titles, here
        // and for the camel, pin the language down.
        if (order[i].second == ANIMAL_TYPE_ELEPHANT) {
            EXPECT_EQ(GetParam().elephant, Main()->GetEntryTitle());
        }
        if (order[i].second == ANIMAL_TYPE_CAMEL) {
            EXPECT_EQ(GetParam().camel, Main()->GetEntryTitle());
        }
        // Nine entries need only eight returns, so the last one is checked without another trip.
        if (i + 1 == order.size()) break;
        OpenFromMain("Options", OPTIONS_X, OPTIONS_Y);
        TapBack(Menu("Options"));
    }
}

// The last argument ends each test's name in its language code, "en" or "de", instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, EncyclopediaPagingTest,
                         testing::Values(Language{"en", "Elephant", "Camel"}, Language{"de", "Elefant", "Kamel"}),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
