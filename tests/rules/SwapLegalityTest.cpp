#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <memory>
#include <string>
#include <vector>

#include "rules/GMChildPlaced.h"
#include "rules/GMMASwap.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "rules/QGameSetup.h"
#include "ScriptedClient.h"
#include "rules/TGMData.h"
#include "rules/ZooLegality.h"

namespace {

typedef ZooLegality L;
typedef std::vector<std::string> Log;

// Enclosure 0 has 4 animal slots, 1 has 5, 2 has 6; 3 is the extra enclosure, not yet bought.
// Each enclosure is filled with a species of its own; -1 stands for the barn.
struct Fill {
    short enclosure;
    unsigned short count;
    ANIMAL_TYPE species;
};

// A match of three seats whose seat 0 plays through one scripted client while another only
// listens. The zoos are filled through the server with young animals (ChildPlaced), so the
// server's record holds them as every client would; only the purse is set on the record, as no
// message takes coins without ending the turn.
class SwapLegalityTest : public ::testing::Test {
protected:
    SwapLegalityTest() : setup(false) {}

    void Start(const std::vector<Fill>& fills, unsigned short coins) {
        for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
            setup.SetPlayerState(seat, seat < 3 ? (seat == 0 ? PLAYERSTATE_HUMAN : PLAYERSTATE_CPU) : PLAYERSTATE_OFF);
            setup.SetPlayerName(seat, "P");
        }
        server.reset(new GameServer(&setup));
        sender.reset(new ScriptedClient(server.get()));
        listener.reset(new ScriptedClient(server.get()));
        server->Init(3);
        sender->Send(new TGMData<short>(GameMessageID::NextPlayer, 0));
        for (const Fill& fill : fills) {
            for (unsigned short i = 0; i < fill.count; ++i) {
                const unsigned short slot = fill.enclosure < 0 ? 0 : i;
                sender->Send(
                    new GMChildPlaced(Pad::Animal(fill.species, ANIMAL_GENDER_NONE, true), fill.enclosure, slot));
            }
        }
        // After the fills, which pay for every enclosure they make full.
        Seat().coins = coins;
        listener->TakeLog();
    }

    void TearDown() override {
        listener.reset();
        sender.reset();
        server.reset();
    }

    Player& Seat() { return server->GetRecord().players[0]; }

    QGameSetup setup;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<ScriptedClient> sender;
    std::unique_ptr<ScriptedClient> listener;
};

struct SwapCase {
    const char* name;
    std::vector<Fill> fills;
    unsigned short coins;
    short enclosure1;
    short enclosure2;
    bool withBarn;
    ANIMAL_TYPE species;
    L::Refusal expected;
};

const SwapCase kCases[] = {
    {"two enclosures whose animals fit each other",
     {{0, 3, ANIMAL_TYPE_CAMEL}, {1, 4, ANIMAL_TYPE_PANDA}},
     1,
     0,
     1,
     false,
     ANIMAL_TYPE_NONE,
     L::ALLOWED},
    {"a full enclosure with a smaller group",
     {{0, 4, ANIMAL_TYPE_CAMEL}, {2, 2, ANIMAL_TYPE_ZEBRA}},
     1,
     0,
     2,
     false,
     ANIMAL_TYPE_NONE,
     L::ALLOWED},
    {"into an empty enclosure", {{0, 3, ANIMAL_TYPE_CAMEL}}, 1, 0, 2, false, ANIMAL_TYPE_NONE, L::ENCLOSURE_EMPTY},
    {"out of an empty enclosure", {{0, 3, ANIMAL_TYPE_CAMEL}}, 1, 2, 0, false, ANIMAL_TYPE_NONE, L::ENCLOSURE_EMPTY},
    {"a full enclosure over the other's slots",
     {{0, 4, ANIMAL_TYPE_CAMEL}, {1, 5, ANIMAL_TYPE_PANDA}},
     1,
     1,
     0,
     false,
     ANIMAL_TYPE_NONE,
     L::ANIMALS_DO_NOT_FIT},
    {"5 animals against 4 slots",
     {{0, 3, ANIMAL_TYPE_CAMEL}, {2, 5, ANIMAL_TYPE_ZEBRA}},
     1,
     2,
     0,
     false,
     ANIMAL_TYPE_NONE,
     L::ANIMALS_DO_NOT_FIT},
    {"with the extra enclosure not yet bought",
     {{0, 3, ANIMAL_TYPE_CAMEL}},
     1,
     0,
     3,
     false,
     ANIMAL_TYPE_NONE,
     L::ENCLOSURE_INACTIVE},
    {"without a coin",
     {{0, 3, ANIMAL_TYPE_CAMEL}, {1, 4, ANIMAL_TYPE_PANDA}},
     0,
     0,
     1,
     false,
     ANIMAL_TYPE_NONE,
     L::TOO_FEW_COINS},
    {"barn animals that fit",
     {{0, 1, ANIMAL_TYPE_CAMEL}, {-1, 2, ANIMAL_TYPE_ZEBRA}},
     1,
     0,
     -1,
     true,
     ANIMAL_TYPE_ZEBRA,
     L::ALLOWED},
    {"barn animals into an empty enclosure",
     {{-1, 2, ANIMAL_TYPE_ZEBRA}},
     1,
     2,
     -1,
     true,
     ANIMAL_TYPE_ZEBRA,
     L::ENCLOSURE_EMPTY},
    {"barn animals over the slots",
     {{0, 1, ANIMAL_TYPE_CAMEL}, {-1, 5, ANIMAL_TYPE_ZEBRA}},
     1,
     0,
     -1,
     true,
     ANIMAL_TYPE_ZEBRA,
     L::ANIMALS_DO_NOT_FIT},
};

}  // namespace

// The rule answers once for every participant, and the server acts on the same answer: an allowed
// swap goes out to every client, a refused one goes nowhere and leaves the record as it was.
TEST_F(SwapLegalityTest, TheRulesAndTheServerAgreeOnEverySwap) {
    for (const SwapCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Start(c.fills, c.coins);
        EXPECT_EQ(c.expected, L::CheckSwap(Seat(), c.enclosure1, c.enclosure2, c.withBarn, c.species));

        const ZooData before = Seat().zooData;
        const unsigned short coins = Seat().coins;
        sender->Send(new GMMASwap(c.enclosure1, c.enclosure2, c.withBarn, c.species));
        const Log echo = c.expected == L::ALLOWED ? Log{"16@0"} : Log{};
        EXPECT_EQ(echo, listener->TakeLog());
        if (c.expected != L::ALLOWED) {
            for (short e = 0; e < ZooData::ENCLOSURE_COUNT; ++e)
                EXPECT_EQ(before.GetEnclosure(e)->GetAnimalCount(), Seat().zooData.GetEnclosure(e)->GetAnimalCount());
            EXPECT_EQ(before.barn.pads, Seat().zooData.barn.pads);
            EXPECT_EQ(coins, Seat().coins);
        }
    }
}

// A refused swap leaves the seat on turn: it may still draw, and a swap that fits goes through.
TEST_F(SwapLegalityTest, ARefusedSwapIsLoggedAndTheTurnGoesOn) {
    Start({{0, 3, ANIMAL_TYPE_CAMEL}, {1, 2, ANIMAL_TYPE_PANDA}}, 1);
    const std::string log = zootest::CaptureLog([&] { sender->Send(new GMMASwap(0, 2, false, ANIMAL_TYPE_NONE)); });
    EXPECT_NE(std::string::npos, log.find("Swap of enclosures 0 and 2 from client 0 refused: "
                                          "the enclosure holds no animal to exchange; nothing is applied."))
        << log;
    EXPECT_EQ(Log{}, listener->TakeLog());
    EXPECT_EQ(0, server->GetGameData()->currentPlayer);

    sender->Send(new GMMASwap(0, 1, false, ANIMAL_TYPE_NONE));
    sender->Send(GameMessageID::MoneyActionSwapDone);
    EXPECT_EQ((Log{"16@0", "27@0"}), listener->TakeLog());
    EXPECT_EQ(2, Seat().zooData.GetEnclosure(0)->GetAnimalCount());
    EXPECT_EQ(3, Seat().zooData.GetEnclosure(1)->GetAnimalCount());
}
