/*
 * Feeds single messages to StateChecker::CheckMessage and compares the breach it names with the
 * expected one. Each case starts from the same small game, bends it with its arrange function and
 * then has the message checked against that state. Legal messages sit beside illegal ones that
 * differ from them in one detail, so a check that is too strict fails as well as one that is too
 * lax.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <functional>
#include <memory>
#include <string>

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMMABuy.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "StateChecker.h"
#include "rules/TGMData.h"

namespace {

using zootest::Animal;
using zootest::Fill;
using zootest::NewPlayer;

// Seat 0 has taken truck 0, whose first slot holds a camel. Its enclosure 0 has one camel in
// animal slot 0, so slot 1 is free and there is no couple. Seat 1 keeps a panda in the barn for
// the buy cases.
GameData TwoSeatsWithATakenTruck() {
    GameData data;
    // Two coins are exactly the price of a buy, so taking away one is enough for the case that
    // cannot pay.
    for (int i = 0; i < 2; ++i) data.players.push_back(NewPlayer(2));
    data.playerCount = 2;
    data.CreateTrucks();
    data.trucks[0].AddPad(Animal(ANIMAL_TYPE_CAMEL));
    data.selectedTruck = 0;
    Fill(data.players[0].zooData.enclosures[0], 1, ANIMAL_TYPE_CAMEL);
    data.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA));
    return data;
}

}  // namespace

TEST(MessageCheckerTest, NamesTheBreachOfAnIllegalMessage) {
    struct Case {
        const char* name;
        // Held through the base class, so that one table can carry messages of different types.
        std::shared_ptr<GameMessage> message;
        std::function<void(GameData&)> arrange;
        // Empty for a legal message, else a part of the breach.
        std::string breach;
    } cases[] = {
        {"a free slot", std::make_shared<GMTruckSlotPlaced>(0, 0, 1), [](GameData&) {}, ""},
        {"a used slot", std::make_shared<GMTruckSlotPlaced>(0, 0, 0), [](GameData&) {}, "used animal slot"},
        {"an empty truck slot", std::make_shared<GMTruckSlotPlaced>(2, 0, 1), [](GameData&) {}, "holds no pad"},
        {"a buy", std::make_shared<GMMABuy>(1, 0, 1, 0), [](GameData&) {}, ""},
        {"a buy without the coins", std::make_shared<GMMABuy>(1, 0, 1, 0), [](GameData& d) { d.players[0].coins = 1; },
         "cannot pay"},
        {"a release of nothing", std::make_shared<GMMARelease>(0), [](GameData&) {}, "not there"},
        {"a swap of two enclosures with animals", std::make_shared<GMMASwap>(0, 1, false, ANIMAL_TYPE_NONE),
         [](GameData& d) { Fill(d.players[0].zooData.enclosures[1], 2, ANIMAL_TYPE_ZEBRA); }, ""},
        {"a swap into an empty enclosure", std::make_shared<GMMASwap>(0, 1, false, ANIMAL_TYPE_NONE), [](GameData&) {},
         "swaps enclosures 0 and 1: the enclosure holds no animal"},
        {"barn animals into an empty enclosure", std::make_shared<GMMASwap>(2, -1, true, ANIMAL_TYPE_PANDA),
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA)); }, "no animal to exchange"},
        {"a birth without a couple", std::make_shared<GMChildBorn>(0), [](GameData&) {}, "without a couple"},
        {"an adult as young", std::make_shared<GMChildPlaced>(Animal(ANIMAL_TYPE_CAMEL), 0, 1), [](GameData&) {},
         "none"},
        {"a full truck", std::make_shared<TGMData<unsigned short>>(GameMessageID::PlacePad, 0),
         [](GameData& d) {
             // With the camel already loaded, two coins bring the truck to three pads, which fills
             // it.
             d.trucks[0].AddPad(Pad::Coin());
             d.trucks[0].AddPad(Pad::Coin());
         },
         "full truck"},
        {"the same message without a seat on turn", std::make_shared<GMTruckSlotPlaced>(0, 0, 0),
         [](GameData& d) { d.players.clear(); }, ""},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, because arrange changes the data in place.
        GameData data = TwoSeatsWithATakenTruck();
        c.arrange(data);
        const std::string breach = StateChecker::CheckMessage(*c.message, data);
        // Legal cases need their own comparison: searching for an empty text succeeds at position
        // 0 of anything, so find would accept every breach.
        if (c.breach.empty())
            EXPECT_EQ(breach, "") << c.name;
        else
            EXPECT_NE(breach.find(c.breach), std::string::npos) << c.name << ": " << breach;
    }
}
