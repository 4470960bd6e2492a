#ifndef AIENGINEFIXTURE_H
#define AIENGINEFIXTURE_H

#include <gtest/gtest.h>

#include "AITestSupport.h"
#include "ai/QAI.h"
#include "ai/QAIClient.h"
#include "ai/QAIPlayer.h"
#include "ai/QAIStatistics.h"

// A three-seat match known to the engine of a computer players' client whose messages are
// recorded, not handled. The engine is started on the fixture's own game data.
class AIEngineFixture : public ::testing::Test {
protected:
    AIEngineFixture() : client(&server), engine(*client.GetEngine()), data(aitest::MakeGame(3)) {
        QAIStatistics::DeleteSharedStatistics();
        engine.Initialize(data);
    }

    QAIPlayer* Record(short seat) { return engine.GetPlayer(seat); }
    Player& Seat(unsigned short seat) { return data.players[seat]; }
    Enclosure& EnclosureOf(unsigned short seat, int index) { return data.players[seat].zooData.enclosures[index]; }
    // Every seat learns the truck as it would when its last pad was put on it.
    void EvaluateTrucks() {
        for (short t = 0; t < static_cast<short>(data.trucks.size()); ++t) engine.EvaluateUpdate(data, t);
    }

    aitest::RecordingServer server;
    QAIClient client;
    QAI& engine;
    GameData data;
};

#endif
