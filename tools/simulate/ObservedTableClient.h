#ifndef OBSERVEDTABLECLIENT_H
#define OBSERVEDTABLECLIENT_H

#include "net/KEOPacket.h"
#include "rules/TableClient.h"

// The table client with a look at the next packet it will handle, so the simulation knows where
// a turn ends without changing how the client plays.
class ObservedTableClient : public TableClient {
public:
    explicit ObservedTableClient(GameServer* server) : TableClient(server) {}

    // Null when the inbox is empty.
    const KEOPacket* PeekPacket() const { return inbox.empty() ? nullptr : &inbox.front(); }
};

#endif
