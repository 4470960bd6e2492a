#ifndef KEOCLIENT_H
#define KEOCLIENT_H

#include <cstdint>
#include <deque>

#include "net/KEOPacket.h"

// The base of every client of a KEOServer: an id and a first-in first-out inbox of packets.
class KEOClient {
public:
    explicit KEOClient(unsigned id);
    virtual ~KEOClient();

    virtual void SendPacket(KEOPacket packet) = 0;
    virtual void ReceivePacket(KEOPacket packet) = 0;

    // Moves the oldest queued packet into out; false (out untouched) when the inbox is empty.
    bool PollPacket(KEOPacket* out);
    bool IsFinished() const { return inbox.empty(); }
    int GetClientID() const { return clientID; }

protected:
    int32_t clientID;
    std::deque<KEOPacket> inbox;
};

#endif
