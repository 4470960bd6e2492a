/*
 * Plays whole matches between computer seats, with no board involved, and checks that they finish,
 * that a seed repeats them and that separate clients keep the same picture of the game. State is
 * flattened to text, so one string comparison covers every slot and a failure prints both sides.
 * Two tests let HeadlessMatch do the polling; the third builds the server and its clients by hand,
 * so that it can take a snapshot between two messages. The random source is seeded through a free
 * function and shared by the process, so each match is seeded just before its objects are built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../rules/ScriptedClient.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "ai/HeadlessMatch.h"
#include "core/KEOLogger.h"
#include "core/KEORandom.h"
#include "ai/QAIClient.h"
#include "rules/QGameSetup.h"
#include "rules/TableClient.h"

namespace {

// Writes every seat, so nothing the setup held before survives: with 3 players, seats 0 to 2 play
// and the rest are off.
void SeatComputers(QGameSetup& setup, int players) {
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
        setup.SetPlayerState(seat, seat < players ? PLAYERSTATE_CPU : PLAYERSTATE_OFF);
        setup.SetPlayerName(seat, "Seat" + std::to_string(seat));
    }
}

// What every participant must agree on, slot by slot.
std::string Describe(const Pad& pad) {
    // The slashes keep neighbouring values apart; without them 1 followed by 12 would read the
    // same as 11 followed by 2.
    std::ostringstream text;
    text << pad.type << "/" << pad.animalType << "/" << pad.animalGender << "/" << pad.animalChild << "/"
         << pad.marketplaceType;
    return text.str();
}

// The bracket style carries availability, so a taken truck differs from a free one with the same
// pads. Pads are written in slot order, so the same pads in other slots count as a difference.
std::string DescribeTrucks(const GameData& data) {
    std::ostringstream text;
    for (const Truck& truck : data.trucks) {
        text << (truck.available ? "[" : "(");
        for (const Pad& pad : truck.pads) text << Describe(pad) << " ";
        text << (truck.available ? "]" : ")");
    }
    return text.str();
}

// An unused slot prints as "_" without its pad being read, which keeps positions visible. An
// active enclosure 2 whose coin was given starts with " e2+$". Barn pads are listed in stored
// order, so two barns with equal contents in a different order do not match.
std::string DescribeZoos(const GameData& data) {
    std::ostringstream text;
    for (const Player& player : data.players) {
        text << player.name << " coins " << player.coins << " in " << player.inRound << " |";
        for (const Enclosure& enclosure : player.zooData.enclosures) {
            text << " e" << enclosure.id << (enclosure.active ? "+" : "-") << (enclosure.coinsGiven ? "$" : "");
            for (const EnclosureSlot& slot : enclosure.animalSlots)
                text << " " << (slot.IsUsed() ? Describe(slot.pad) : "_");
            for (const EnclosureSlot& slot : enclosure.marketplaceSlots)
                text << " s" << (slot.IsUsed() ? Describe(slot.pad) : "_");
        }
        text << " | barn";
        for (const Pad& pad : player.zooData.barn.pads) text << " " << Describe(pad);
        text << "\n";
    }
    return text.str();
}

// Records every packet in the order the server sends it, with the server's state at that moment.
class MatchRecorder : public ScriptedClient {
public:
    explicit MatchRecorder(GameServer* server) : ScriptedClient(server), server(server) {}
    // Adds exactly one entry to each vector per packet, so one index refers to the same message in
    // all of them. A new vector must be filled here too.
    void ReceivePacket(KEOPacket packet) override {
        ids.push_back(packet.GetID());
        originators.push_back(packet.GetOriginatorID());
        const GameData& data = *server->GetGameData();
        serverTrucks.push_back(DescribeTrucks(data));
        serverCurrent.push_back(data.currentPlayer);
        serverPadsLeft.push_back(server->GetDeck()->Size());
    }
    std::vector<unsigned> ids;
    std::vector<int> originators;
    std::vector<std::string> serverTrucks;
    std::vector<unsigned short> serverCurrent;
    std::vector<unsigned short> serverPadsLeft;

private:
    // Not owned; the server has to outlive the recorder, since every packet reads through this
    // pointer.
    GameServer* server;
};

// Holds copies rather than references, so messages handled later do not alter a snapshot already
// taken.
struct Snapshot {
    std::string trucks;
    std::string zoos;
    unsigned short current;
    short padsLeft;
};

Snapshot Take(const GameData& data) {
    return Snapshot{DescribeTrucks(data), DescribeZoos(data), data.currentPlayer, data.padsLeft};
}

// The table's answer to an announcement: it goes out once everything of the turn, young animals
// included, has come back, so every participant has applied the same turn by then.
bool IsSettledTurn(const MatchRecorder& recorder, unsigned index, int tableID) {
    // The index must belong to a packet already recorded, as the access is unchecked. A NextPlayer
    // from another originator is only the announcement and does not count.
    return recorder.ids[index] == GameMessageID::NextPlayer && recorder.originators[index] == tableID;
}

class HeadlessMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The filter is static and outlives the test, so it is put back in TearDown, which also
        // runs after a fatal assertion.
        oldFilter = KEOLogger::logFilter;
        // Only the rules' warnings and errors would matter here; a match of computer seats has none.
        KEOLogger::logFilter = "";
    }
    void TearDown() override { KEOLogger::logFilter = oldFilter; }
    std::string oldFilter;
};

}  // namespace

TEST_F(HeadlessMatchTest, SeededComputerSeatsReachGameOver) {
    for (int players = 3; players <= 5; ++players) {
        for (unsigned seed : {1u, 2u, 99u}) {
            QGameSetup setup(false);
            SeatComputers(setup, players);
            KEO_RandomSeed(seed);
            // Capturing starts before the match is built, so output from its construction is
            // searched as well, and ends before the checks, so that their failures reach the real
            // stdout.
            testing::internal::CaptureStdout();
            HeadlessMatch match(setup);
            const bool over = match.Run(50000);
            const std::string log = testing::internal::GetCapturedStdout();
            EXPECT_TRUE(over) << players << " players, seed " << seed;
            EXPECT_TRUE(match.IsGameOver());
            EXPECT_EQ(log.find("WARN"), std::string::npos) << log;
            EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
            const GameData& data = match.GetTableClient()->GetGameData();
            EXPECT_EQ(data.GetPlayerCount(), players);
            EXPECT_LT(match.GetServer()->GetDeck()->Size(), 16);
            for (const Player& player : data.players) EXPECT_FALSE(player.zooData.enclosures[0].AnimalSlotsEmpty());
        }
    }
}

TEST_F(HeadlessMatchTest, TheSameSeedPlaysTheSameMatch) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        QGameSetup setup(false);
        SeatComputers(setup, 4);
        // Seeded again in each run, because the first match has already drawn from the generator.
        // Only the final zoos are compared, not the messages on the way there.
        KEO_RandomSeed(2024);
        HeadlessMatch match(setup);
        ASSERT_TRUE(match.Run(50000));
        const std::string zoos = DescribeZoos(match.GetTableClient()->GetGameData());
        if (run == 0)
            first = zoos;
        else
            EXPECT_EQ(zoos, first);
    }
}

TEST_F(HeadlessMatchTest, ClientsStayEqualToTheServerSlotBySlot) {
    for (int players = 3; players <= 5; ++players) {
        QGameSetup setup(false);
        SeatComputers(setup, players);
        KEO_RandomSeed(static_cast<unsigned>(players) * 17u);
        // The server keeps to the setup's address and the clients to the server's, so this
        // declaration order makes the clients go first on destruction. All clients exist before
        // Init, so the recorder and both queues start with the same message.
        GameServer server(&setup);
        TableClient table(&server);
        QAIClient computer(&server);
        MatchRecorder recorder(&server);
        server.Init(static_cast<unsigned short>(players));

        // Poll like the board: one message for each client per frame, snapshots at turn boundaries.
        std::map<unsigned, Snapshot> tableSeen;
        // Keyed by message index, which pairs the two clients' snapshots although they are taken
        // in different polls.
        std::map<unsigned, Snapshot> computerSeen;
        unsigned tablePolled = 0;
        unsigned computerPolled = 0;
        for (unsigned frame = 0; frame < 50000; ++frame) {
            const bool tableMoved = table.PollNextMessage();
            if (tableMoved && IsSettledTurn(recorder, tablePolled, table.GetClientID()))
                tableSeen[tablePolled] = Take(table.GetGameData());
            // Raised only after the snapshot, so the key is the index of the message just handled.
            if (tableMoved) ++tablePolled;
            const bool computerMoved = computer.PollNextMessage();
            if (computerMoved && IsSettledTurn(recorder, computerPolled, table.GetClientID()))
                computerSeen[computerPolled] = Take(computer.GetGameData());
            if (computerMoved) ++computerPolled;
            // A frame in which neither client had a message means nothing is left to react to. The
            // match is then over or stuck, and the assertion on IsGameOver tells which; the frame
            // limit stops one that goes on forever.
            if (!tableMoved && !computerMoved) break;
        }
        ASSERT_TRUE(table.IsGameOver()) << players;
        ASSERT_EQ(tablePolled, recorder.ids.size());
        ASSERT_EQ(computerPolled, recorder.ids.size());
        // Both clients handled every recorded message and used the same test for settled turns, so
        // their keys agree and the lookup in computerSeen below finds an existing entry.
        ASSERT_EQ(tableSeen.size(), computerSeen.size());
        // Keeps the comparison loop from passing merely because it had next to nothing to compare.
        ASSERT_GT(tableSeen.size(), 40u);

        unsigned mismatches = 0;
        for (const auto& entry : tableSeen) {
            const unsigned index = entry.first;
            const Snapshot& t = entry.second;
            const Snapshot& c = computerSeen[index];
            const std::string where = std::to_string(players) + " players, message " + std::to_string(index) + " (id " +
                                      std::to_string(recorder.ids[index]) + ")";
            // Compares with the server's state when the message was sent, since the server may
            // have moved on before a client polls it. Zoos are compared between the two clients
            // only. The condition exists to count differing turns: the loop stops after the
            // fourth, which keeps a broken match from flooding the output.
            if (t.trucks != recorder.serverTrucks[index] || c.trucks != t.trucks || c.zoos != t.zoos ||
                t.padsLeft != recorder.serverPadsLeft[index]) {
                ++mismatches;
                EXPECT_EQ(t.trucks, recorder.serverTrucks[index]) << where;
                EXPECT_EQ(c.trucks, t.trucks) << where;
                EXPECT_EQ(c.zoos, t.zoos) << where;
                EXPECT_EQ(t.padsLeft, recorder.serverPadsLeft[index]) << where;
            }
            EXPECT_EQ(t.current, recorder.serverCurrent[index]) << where;
            EXPECT_EQ(c.current, t.current) << where;
            if (mismatches > 3) break;
        }
        // Messages after the last settled turn have no snapshot of their own, so the final states
        // are compared here.
        const Snapshot tableEnd = Take(table.GetGameData());
        const Snapshot computerEnd = Take(computer.GetGameData());
        EXPECT_EQ(computerEnd.zoos, tableEnd.zoos) << players << " players at the end";
        EXPECT_EQ(computerEnd.trucks, tableEnd.trucks) << players << " players at the end";
        // Only the births of the last truck may still follow the game over.
        auto over = std::find(recorder.ids.begin(), recorder.ids.end(), static_cast<unsigned>(GameMessageID::GameOver));
        // Must be fatal, as stepping past the end iterator in the loop below would be undefined.
        ASSERT_NE(over, recorder.ids.end());
        for (auto after = over + 1; after != recorder.ids.end(); ++after)
            EXPECT_TRUE(*after == GameMessageID::ChildBorn || *after == GameMessageID::ChildPlaced) << *after;
    }
}
