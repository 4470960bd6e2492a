#ifndef OBSERVEDAICLIENT_H
#define OBSERVEDAICLIENT_H

#include "net/KEOPacket.h"
#include "ai/QAIClient.h"

// The computer players' client with a look at the next packet it will handle: the simulation
// checks every message against the client's game data before the client applies it.
class ObservedAIClient : public QAIClient {
public:
    explicit ObservedAIClient(GameServer* server) : QAIClient(server) {}

    // Null when the inbox is empty.
    const KEOPacket* PeekPacket() const { return inbox.empty() ? nullptr : &inbox.front(); }
    unsigned QueuedPackets() const { return static_cast<unsigned>(inbox.size()); }
};

#endif
