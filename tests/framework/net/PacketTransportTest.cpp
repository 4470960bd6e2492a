/*
 * Exercises the in-process packet path: a client's SendPacket hands the packet to the server,
 * which passes it to the registered clients, and each inbox keeps its copy until PollPacket takes
 * it. Delivery happens inside the send call, so the tests look at the results at once, without
 * waiting. RecordingClient logs who was handed a packet and in which order, while AnsweringServer
 * replaces the plain echo with replies. A server is declared before its clients, because a client
 * unregisters itself when destroyed and needs the server to be alive then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "net/KEOLocalClient.h"
#include "net/KEOPacket.h"
#include "net/KEOSerializable.h"
#include "net/KEOServer.h"

namespace {

std::string PayloadOf(const KEOPacket& packet) {
    return std::string(reinterpret_cast<const char*>(packet.GetData()), packet.GetSize());
}

// The originator stays at -1 here; the server stamps the real one when the packet goes out.
KEOPacket MakePacket(unsigned id, const std::string& payload) {
    KEOPacket packet(id, -1);
    packet.SetPacketData(reinterpret_cast<const unsigned char*>(payload.data()), static_cast<unsigned>(payload.size()));
    return packet;
}

class TextMessage : public KEOSerializable {
public:
    explicit TextMessage(const std::string& text, bool writable = true) : text(text), writable(writable) {}
    // The malloc buffer passes to the caller and is not freed here. An object that is not writable
    // returns with both outputs untouched, which the caller has to take as no payload.
    void Serialize(unsigned char** data, unsigned* size) const override {
        if (!writable) return;
        *data = static_cast<unsigned char*>(std::malloc(text.size()));
        std::memcpy(*data, text.data(), text.size());
        *size = static_cast<unsigned>(text.size());
    }
    void Deserialize(const unsigned char* data, unsigned size) override {
        text.assign(reinterpret_cast<const char*>(data), size);
    }
    std::string text;
    bool writable;
};

// Records the order in which clients are handed packets.
class RecordingClient : public KEOLocalClient {
public:
    // The 0 is not the final id. Registration with a server hands out the next free number, so
    // three clients built this way get 0, 1 and 2.
    RecordingClient(KEOServer* server, std::vector<int>* deliveries)
        : KEOLocalClient(0, server), deliveries(deliveries) {}
    // Notes the id and then lets the base class fill the inbox. Without the base call the order
    // would be logged but polling would find nothing.
    void ReceivePacket(KEOPacket packet) override {
        deliveries->push_back(GetClientID());
        KEOLocalClient::ReceivePacket(packet);
    }
    size_t Queued() const { return inbox.size(); }
    std::vector<int>* deliveries;
};

// Answers every packet with two of its own, the way the match server does.
class AnsweringServer : public KEOServer {
public:
    // The originator must be stored before the answers go out, because SendPacket stamps each
    // packet with lastOriginator. Packet 2 from client 1 thus yields 102 and then 202, both
    // carrying 1.
    void ReceivePacket(KEOPacket packet) override {
        lastOriginator = packet.GetOriginatorID();
        SendPacket(MakePacket(packet.GetID() + 100, "first"));
        SendPacket(MakePacket(packet.GetID() + 200, "second"));
    }
    // Sends a packet that no client caused, so the stored originator is reset first. The 7 must
    // not survive: SendPacket overwrites it with -1.
    void Announce(unsigned id) {
        lastOriginator = -1;
        SendPacket(KEOPacket(id, 7));
    }
};

// Polls until the inbox is empty. The same packet object receives each result, so the vector has
// to hold real copies, not shared payloads.
std::vector<KEOPacket> Drain(KEOClient& client) {
    std::vector<KEOPacket> packets;
    KEOPacket packet(0, -1);
    while (client.PollPacket(&packet)) packets.push_back(packet);
    return packets;
}

TEST(PacketTransport, EchoReachesEveryClientInRegistryOrderBeforeSendReturns) {
    KEOServer server;
    std::vector<int> deliveries;
    RecordingClient a(&server, &deliveries), b(&server, &deliveries), c(&server, &deliveries);
    EXPECT_EQ(a.GetClientID(), 0);
    EXPECT_EQ(b.GetClientID(), 1);
    EXPECT_EQ(c.GetClientID(), 2);

    // The middle client sends, so the expected originator 1 differs both from the first client's 0
    // and from the unset -1. It also shows that the sender gets no precedence in the delivery
    // order.
    b.SendPacket(MakePacket(4, "<message id=\"4\"/>"));
    EXPECT_EQ(deliveries, (std::vector<int>{0, 1, 2}));
    for (RecordingClient* client : {&a, &b, &c}) {
        std::vector<KEOPacket> got = Drain(*client);
        ASSERT_EQ(got.size(), 1u) << "the sender gets its own copy too";
        EXPECT_EQ(got[0].GetID(), 4u);
        EXPECT_EQ(got[0].GetOriginatorID(), 1);
        EXPECT_EQ(PayloadOf(got[0]), "<message id=\"4\"/>");
        EXPECT_TRUE(client->IsFinished());
    }
}

TEST(PacketTransport, AnswersKeepTheirOrderAndCarryTheOriginator) {
    AnsweringServer server;
    std::vector<int> deliveries;
    RecordingClient human(&server, &deliveries), computer(&server, &deliveries);

    server.Announce(1);
    computer.SendPacket(KEOPacket(2, -1));
    human.SendPacket(KEOPacket(5, -1));
    // Follows an answer to client 0, so its expected -1 proves that the reset in Announce takes
    // effect.
    server.Announce(27);

    struct Expected {
        unsigned id;
        int originator;
    } expected[] = {{1, -1}, {102, 1}, {202, 1}, {105, 0}, {205, 0}, {27, -1}};
    for (RecordingClient* client : {&human, &computer}) {
        std::vector<KEOPacket> got = Drain(*client);
        ASSERT_EQ(got.size(), 6u);
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].GetID(), expected[i].id) << i;
            EXPECT_EQ(got[i].GetOriginatorID(), expected[i].originator) << i;
        }
    }
}

TEST(PacketTransport, ServerPacketsCarryTheLastOriginator) {
    KEOServer server;
    KEOLocalClient a(0, &server), b(0, &server);
    // The 5 given here is replaced by the server's initial -1. After client b, with id 1, has sent
    // packet 2, packet 3 goes out with 1 although it was built with -1.
    server.SendPacket(KEOPacket(1, 5));
    b.SendPacket(KEOPacket(2, -1));
    server.SendPacket(KEOPacket(3, -1));
    std::vector<KEOPacket> got = Drain(a);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].GetOriginatorID(), -1) << "nothing received yet";
    EXPECT_EQ(got[1].GetOriginatorID(), 1);
    EXPECT_EQ(got[2].GetOriginatorID(), 1) << "until a subclass resets it";
}

TEST(PacketTransport, EveryInboxHoldsItsOwnPayload) {
    KEOServer server;
    std::unique_ptr<KEOLocalClient> a(new KEOLocalClient(0, &server));
    KEOLocalClient b(0, &server);
    KEOPacket original = MakePacket(3, "pad");
    a->SendPacket(original);
    // Changing the original after the send must not reach the inboxes, which still have to hold
    // "pad".
    original.SetPacketData(reinterpret_cast<const unsigned char*>("xyz"), 3);

    KEOPacket fromA(0, -1), fromB(0, -1);
    ASSERT_TRUE(a->PollPacket(&fromA));
    ASSERT_TRUE(b.PollPacket(&fromB));
    EXPECT_NE(fromA.GetData(), fromB.GetData());
    // Drops one payload and then destroys its client before the other payload is read. If the two
    // packets shared a buffer, fromB would now point at freed memory.
    fromA.SetPacketData(nullptr, 0);
    a.reset();
    EXPECT_EQ(PayloadOf(fromB), "pad");
}

TEST(PacketTransport, PollTakesOnePacketOldestFirst) {
    KEOServer server;
    KEOLocalClient client(0, &server);
    KEOPacket out(0, -1);
    EXPECT_TRUE(client.IsFinished());
    // A poll on an empty inbox returns false and leaves the output packet as it was built.
    EXPECT_FALSE(client.PollPacket(&out));
    EXPECT_EQ(out.GetID(), 0u);
    EXPECT_EQ(out.GetOriginatorID(), -1);
    EXPECT_EQ(out.GetSize(), 0u);

    client.SendPacket(MakePacket(1, "a"));
    client.SendPacket(MakePacket(2, "b"));
    ASSERT_TRUE(client.PollPacket(&out));
    EXPECT_EQ(out.GetID(), 1u);
    EXPECT_FALSE(client.IsFinished());
    ASSERT_TRUE(client.PollPacket(&out));
    EXPECT_EQ(PayloadOf(out), "b");
    EXPECT_TRUE(client.IsFinished());
}

TEST(PacketTransport, UnregisteringInEveryOrderLeavesNoClientBehind) {
    // Must start sorted: next_permutation walks upwards and returns false after the last order, so
    // only a sorted start covers all six.
    std::vector<int> order = {0, 1, 2};
    do {
        // Server and clients are rebuilt for each order, because ids are not reused and the checks
        // below need index and id to be the same number.
        KEOServer server;
        std::vector<int> deliveries;
        std::vector<std::unique_ptr<RecordingClient>> clients;
        for (int i = 0; i < 3; ++i) clients.emplace_back(new RecordingClient(&server, &deliveries));

        int alive = 3;
        for (int gone : order) {
            clients[gone].reset();
            --alive;
            EXPECT_EQ(server.GetClientCount(), alive);
            EXPECT_EQ(server.GetClient(gone), nullptr);
            // Cleared before each send, so the comparison sees this delivery alone. For the order
            // 1, 0, 2 the lists are {0, 2}, then {2}, then an empty one.
            deliveries.clear();
            // A send after a client went away must reach exactly the others, under their own ids.
            server.SendPacket(KEOPacket(9, -1));
            std::vector<int> expected;
            for (int i = 0; i < 3; ++i) {
                if (clients[i]) {
                    expected.push_back(i);
                    EXPECT_EQ(clients[i]->GetClientID(), i);
                    EXPECT_EQ(server.GetClient(i), clients[i].get());
                }
            }
            EXPECT_EQ(deliveries, expected);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(PacketTransport, RegistryRefusesNullAndIgnoresUnknownIds) {
    KEOServer server;
    KEOLocalClient a(0, &server), b(0, &server);
    EXPECT_EQ(server.RegisterClient(nullptr), -1);
    EXPECT_EQ(server.GetClientCount(), 2);
    // With ids 0 and 1 in use, -1 and 2 lie just outside either end of the range.
    server.UnregisterClient(-1);
    server.UnregisterClient(2);
    server.UnregisterClient(static_cast<KEOClient*>(nullptr));
    EXPECT_EQ(server.GetClientCount(), 2);

    server.UnregisterClient(0);
    EXPECT_EQ(server.GetClient(1), &b) << "the other client keeps its place";
    // Registered while id 0 is vacant, which tells a running counter from a search for the first
    // gap.
    KEOLocalClient late(0, &server);
    EXPECT_EQ(late.GetClientID(), 2) << "an id is never handed out twice";

    // A client deleted through its base unregisters itself.
    KEOClient* temporary = new KEOLocalClient(0, &server);
    EXPECT_EQ(server.GetClientCount(), 3);
    delete temporary;
    EXPECT_EQ(server.GetClientCount(), 2);
}

TEST(PacketTransport, ClientWithoutServerKeepsItsIdAndDropsPackets) {
    // With no server to assign an id, the 7 passed in is the one that stays.
    KEOLocalClient alone(7, nullptr);
    EXPECT_EQ(alone.GetClientID(), 7);
    alone.SendPacket(MakePacket(1, "lost"));
    EXPECT_TRUE(alone.IsFinished());
}

// The board deletes its computer client and the game's own client through KEOClient pointers.
TEST(PacketTransport, ClientDeletedThroughItsBaseRunsItsOwnDestructor) {
    struct ObservedClient : KEOLocalClient {
        explicit ObservedClient(bool* gone) : KEOLocalClient(0, nullptr), gone(gone) {}
        ~ObservedClient() override { *gone = true; }
        // Points at a flag outside the object, so it can still be read after the delete.
        bool* gone;
    };
    bool gone = false;
    KEOClient* client = new ObservedClient(&gone);
    delete client;
    EXPECT_TRUE(gone);
}

TEST(Packet, PayloadCopiesAndReplacement) {
    KEOPacket empty(3, 2);
    EXPECT_EQ(empty.GetSize(), 0u);
    KEOPacket emptyCopy(empty);
    EXPECT_EQ(emptyCopy.GetSize(), 0u);
    EXPECT_EQ(emptyCopy.GetID(), 3u);
    EXPECT_EQ(emptyCopy.GetOriginatorID(), 2);

    KEOPacket full = MakePacket(5, "long payload");
    KEOPacket target = MakePacket(6, "old");
    target = full;
    EXPECT_EQ(target.GetID(), 5u);
    EXPECT_EQ(PayloadOf(target), "long payload");
    EXPECT_NE(target.GetData(), full.GetData());
    // An empty source must also clear the data pointer, not just the size, or the old payload
    // would linger behind a size of 0.
    target = empty;
    EXPECT_EQ(target.GetSize(), 0u);
    EXPECT_EQ(target.GetData(), nullptr);
    // An assignment that freed its old payload before copying would lose the text here. Going
    // through a reference keeps compilers from warning about the self-assignment.
    KEOPacket& same = full;
    full = same;
    EXPECT_EQ(PayloadOf(full), "long payload") << "assigning a packet to itself keeps its payload";
}

TEST(Packet, SerializableHandsOverItsBuffer) {
    KEOPacket packet = MakePacket(1, "previous");
    // The message is a temporary that is gone after this statement, so the packet must own the
    // payload that replaces "previous".
    packet.SetPacketData(TextMessage("<message id=\"3\"/>"));
    EXPECT_EQ(PayloadOf(packet), "<message id=\"3\"/>");

    TextMessage back("");
    back.Deserialize(packet.GetData(), packet.GetSize());
    EXPECT_EQ(back.text, "<message id=\"3\"/>");

    packet.SetPacketData(TextMessage("unwritable", false));
    EXPECT_EQ(packet.GetSize(), 0u) << "an object that writes nothing leaves no payload";
    EXPECT_EQ(packet.GetData(), nullptr);
}

}  // namespace
