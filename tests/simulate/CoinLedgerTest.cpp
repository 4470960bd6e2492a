/*
 * Checks the coin bookkeeping that runs beside a simulated game, first with hand-made game data
 * and then over a whole seeded match. A ledger is opened by a first Settle, Record books the price
 * or gain of a message, a later Settle books enclosure coins, and Check compares the result with
 * the purses and returns an empty text when they agree. The tests therefore change the purses
 * themselves, separately from the ledger, and expect a complaint as long as the two differ.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoinLedger.h"
#include "rules/GMFactory.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "MatchReport.h"
#include "SimulatedMatch.h"
#include "rules/TGMData.h"

namespace {

using zootest::Animal;
using zootest::Fill;
using zootest::NewPlayer;

// Three purses of 5 coins with seat 1 on turn. Seat 1 is neither first nor last, so a booking on
// the wrong seat shows up.
GameData ThreeSeats() {
    GameData data;
    for (int i = 0; i < 3; ++i) data.players.push_back(NewPlayer(5));
    data.playerCount = 3;
    data.currentPlayer = 1;
    return data;
}

// The books opened on data, as the simulation opens them once the match is set up.
std::unique_ptr<CoinLedger> OpenBooks(const GameData& data) {
    std::unique_ptr<CoinLedger> books(new CoinLedger());
    EXPECT_EQ(books->Settle(data), "");
    return books;
}

}  // namespace

// Each change lists the coins by seat. Buying from seat 2 is {0, -2, 1}: seat 1 pays 2, seat 2
// receives 1 and the remaining coin leaves the purses.
TEST(CoinLedgerTest, EachRuleMovesItsOwnCoins) {
    struct Case {
        const char* name;
        std::shared_ptr<GameMessage> message;
        std::vector<int> change;
    } cases[] = {
        {"a truck's coin", std::make_shared<GameMessage>(GameMessageID::CollectedCoin), {0, 1, 0}},
        {"expand", std::make_shared<GameMessage>(GameMessageID::MoneyActionExpand), {0, -3, 0}},
        {"swap", std::make_shared<GMMASwap>(0, 1, false, ANIMAL_TYPE_NONE), {0, -1, 0}},
        {"buy from seat 2", std::make_shared<GMMABuy>(2, 0, 0, 0), {0, -2, 1}},
        {"release", std::make_shared<GMMARelease>(0), {0, -2, 0}},
        {"move", std::make_shared<GMMAMove>(GMMAMove::MarketWithinZoo(0, 1)), {0, -1, 0}},
        {"a placement", std::make_shared<GMTruckSlotPlaced>(), {0, 0, 0}},
        {"the next player", std::make_shared<TGMData<short>>(GameMessageID::NextPlayer, 2), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData data = ThreeSeats();
        std::unique_ptr<CoinLedger> books = OpenBooks(data);
        // Recorded while the purses are still untouched, so a message that moves coins must make
        // the first Check fail.
        books->Record(*c.message, data);
        bool moves = false;
        for (unsigned seat = 0; seat < 3; ++seat) moves = moves || c.change[seat] != 0;
        // A shared fault: the purses did not move as the rule says.
        EXPECT_EQ(books->Check(data).empty(), !moves) << books->Check(data);
        // Applies the rule by hand, for example 5 - 3 = 2 for the expansion, after which books and
        // purses must agree. The sum is an int, hence the cast back to the type of the purse.
        for (unsigned seat = 0; seat < 3; ++seat) data.players[seat].coins = static_cast<uint16_t>(5 + c.change[seat]);
        EXPECT_EQ(books->Check(data), "");
    }
}

TEST(CoinLedgerTest, AFullEnclosurePaysItsOwnCoinsOnceUnlessASwapEmptiedIt) {
    GameData data = ThreeSeats();
    std::unique_ptr<CoinLedger> books = OpenBooks(data);
    Enclosure& five = data.players[1].zooData.enclosures[1];
    Fill(five, 5, ANIMAL_TYPE_CAMEL);
    five.coinsGiven = true;
    // One coin short on purpose: 5 plus the 2 for the enclosure is 7, so Check has to name 7 as
    // the booked amount.
    data.players[1].coins = 6;
    EXPECT_EQ(books->Settle(data), "");
    EXPECT_NE(books->Check(data).find("the books say 7"), std::string::npos) << "the enclosure of 5 pays 2 coins";
    data.players[1].coins = 7;
    EXPECT_EQ(books->Check(data), "");
    EXPECT_EQ(books->GetEnclosureCoins(), 2);

    // The flag may come down only through a swap of the seat on turn.
    five.coinsGiven = false;
    EXPECT_NE(books->Settle(data).find("without a swap"), std::string::npos);
    five.coinsGiven = true;
    // The new books start from a purse of 7 with the flag already up, so the 2 coins are not paid
    // a second time.
    books = OpenBooks(data);
    books->Record(GMMASwap(1, 2, false, ANIMAL_TYPE_NONE), data);
    five.coinsGiven = false;
    // Just the price of the swap is missing, 7 - 1 = 6. Emptying the enclosure does not take back
    // the coins it once paid.
    data.players[1].coins = 6;
    EXPECT_EQ(books->Settle(data), "");
    EXPECT_EQ(books->Check(data), "");
}

// Three animals do not fill this enclosure, so the raised flag alone must be reported, whatever
// the purses hold.
TEST(CoinLedgerTest, CoinsForAnEnclosureThatIsNotFullAreABreach) {
    GameData data = ThreeSeats();
    std::unique_ptr<CoinLedger> books = OpenBooks(data);
    Enclosure& four = data.players[0].zooData.enclosures[0];
    Fill(four, 3, ANIMAL_TYPE_PANDA);
    four.coinsGiven = true;
    EXPECT_NE(books->Settle(data).find("while not full"), std::string::npos);
}

TEST(CoinLedgerTest, ASeededMatchReportsItsSeatsEndAndBooks) {
    SimulatedMatch::Options options;
    options.seed = 4;
    options.players = 4;
    SimulatedMatch match(options);
    // The rest reads the final data and the report, which mean something only after a match that
    // ran to its end without a violation.
    ASSERT_TRUE(match.Run()) << match.GetViolation();
    const std::string line = MatchReport::ToJsonLine(match);
    GameData& data = match.GetFinalData();
    for (const Player& seat : data.players)
        EXPECT_NE(line.find("{\"character\":" + std::to_string(static_cast<int>(seat.character)) + ","),
                  std::string::npos);
    EXPECT_NE(line.find("\"padsLeft\":" + std::to_string(data.padsLeft) + ","), std::string::npos) << line;
    EXPECT_TRUE(match.GetEndReason() == "every-pad-placed" || match.GetEndReason() == "too-few-pads-for-a-round")
        << match.GetEndReason();
    EXPECT_NE(line.find("\"endReason\":\"" + match.GetEndReason() + "\""), std::string::npos);

    // Every coin the seats hold at the end was given by a rule, less what the bank was paid.
    const CoinLedger& books = match.GetCoinLedger();
    int held = 0;
    for (const Player& seat : data.players) held += seat.coins;
    // The starting purse comes from a default Player. Coins passing between seats cancel out: a
    // buy lowers the total held by 1, since the buyer loses 2 and the seller gains 1.
    EXPECT_EQ(held, static_cast<int>(data.players.size()) * Player().coins + books.GetTruckCoins() +
                        books.GetEnclosureCoins() - books.GetPricesPaid());
    // Both sources must have paid something in this match, or the sum above would hold without
    // testing them.
    EXPECT_GT(books.GetTruckCoins(), 0);
    EXPECT_GT(books.GetEnclosureCoins(), 0);
}
