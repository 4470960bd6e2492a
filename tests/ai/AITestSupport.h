#ifndef AITESTSUPPORT_H
#define AITESTSUPPORT_H

#include <memory>
#include <vector>

#include "rules/GMFactory.h"
#include "rules/GameData.h"
#include "rules/GameMessage.h"
#include "rules/GameServer.h"
#include "net/KEOPacket.h"
#include "rules/Pad.h"
#include "ai/QAIStatistics.h"

namespace aitest {

inline Pad Animal(ANIMAL_TYPE species, ANIMAL_GENDER gender = ANIMAL_GENDER_NONE) {
    return Pad::Animal(species, gender);
}

// A match as the computer players' client knows it after StartGame: every seat a computer seat
// with a new zoo, one empty truck per seat and a full deck.
inline GameData MakeGame(unsigned short players) {
    GameData data;
    data.started = true;
    data.playerCount = players;
    data.padsLeft = static_cast<int16_t>(11 * (players + 3) + 24);
    for (unsigned short i = 0; i < players; ++i) {
        Player player;
        player.name = "Seat " + std::to_string(i + 1);
        player.cpu = true;
        player.character = static_cast<CHARACTER>(i + 2);
        player.zooData.CreateEnclosures();
        data.players.push_back(player);
    }
    data.CreateTrucks();
    return data;
}

// Puts animals into the first free animal slots of an enclosure.
inline void PutAnimals(GameData& data, unsigned short seat, int enclosure, ANIMAL_TYPE species, int count,
                       ANIMAL_GENDER gender = ANIMAL_GENDER_NONE) {
    Enclosure& target = data.players[seat].zooData.enclosures[static_cast<unsigned>(enclosure)];
    for (EnclosureSlot& slot : target.animalSlots) {
        if (count == 0) break;
        if (slot.IsUsed()) continue;
        slot.SetUp(Animal(species, gender), nullptr);
        --count;
    }
}

inline void PutOnTruck(GameData& data, unsigned short truck, const std::vector<Pad>& pads) {
    for (const Pad& pad : pads) data.trucks[truck].AddPad(pad);
}

// The deck model learns that every gender-less animal has been drawn: no species is left to hope
// for, so drawing is never worth more than what a seat can do now.
inline void ExhaustHopes(unsigned short players) {
    QAIStatistics* statistics = QAIStatistics::SharedStatistics();
    for (int species = 1; species <= players + 3; ++species) {
        for (int i = 0; i < 7; ++i) statistics->AddDrawnPad(Animal(static_cast<ANIMAL_TYPE>(species)));
    }
}

// A server that keeps what it is sent instead of handling it, so a test sees exactly the
// messages of a move.
class RecordingServer : public GameServer {
public:
    RecordingServer() : GameServer(nullptr) {}
    void ReceivePacket(KEOPacket packet) override { received.push_back(packet); }

    std::vector<unsigned> Ids() const {
        std::vector<unsigned> ids;
        for (const KEOPacket& packet : received) ids.push_back(packet.GetID());
        return ids;
    }
    template <typename T>
    std::unique_ptr<T> Message(unsigned index) const {
        const KEOPacket& packet = received.at(index);
        GameMessage* message = GMFactory::CreateGameMessage(packet.GetID());
        message->Deserialize(packet.GetData(), packet.GetSize());
        return std::unique_ptr<T>(static_cast<T*>(message));
    }

    std::vector<KEOPacket> received;
};

}  // namespace aitest

#endif
