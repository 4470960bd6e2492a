/*
 * Compares ALL_SCREENS and ScreenName with a table of names written out by hand. Two sets catch an
 * id or a name that occurs twice, and the equal sizes at the end show that no screen of the table
 * is missing from the list.
 */
#include "scene/ScreenId.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// The names the menu manager keeps the screens under.
const std::map<ScreenId, std::string> REGISTERED_AS = {
    {ScreenId::MAIN_MENU, "Main"},
    {ScreenId::GAME_SETUP, "GameSetup"},
    {ScreenId::OPTIONS, "Options"},
    {ScreenId::PROFILE, "Profile"},
    {ScreenId::SHOP, "Shop"},
    {ScreenId::SHOP_CONFIRM, "ShopConfirm"},
    {ScreenId::MANUAL, "Instructions"},
    {ScreenId::IN_GAME_MENU, "InGame"},
    {ScreenId::BARN, "Barn"},
    {ScreenId::BUY, "Buy"},
    {ScreenId::MONEY_ACTION, "MoneyAction"},
    {ScreenId::CONFIRM_DIALOG, "DialogConfirm"},
    {ScreenId::GAME_OVER, "GameOver"},
};

TEST(ScreenIdTest, EveryScreenIsListedOnceUnderItsOwnName) {
    std::set<ScreenId> listed;
    std::set<std::string> names;
    for (ScreenId id : ALL_SCREENS) {
        EXPECT_TRUE(listed.insert(id).second) << ScreenName(id) << " is listed twice";
        EXPECT_TRUE(names.insert(ScreenName(id)).second) << ScreenName(id) << " names two screens";
        // Stops the test here for an id the table lacks, as at() below would throw.
        ASSERT_EQ(1u, REGISTERED_AS.count(id)) << ScreenName(id);
        EXPECT_EQ(REGISTERED_AS.at(id), ScreenName(id));
    }
    EXPECT_EQ(REGISTERED_AS.size(), listed.size());
}

}  // namespace
