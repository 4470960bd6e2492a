/*
 * Serves as the part common to clients: subclasses fill the inbox, PollPacket empties it.
 */
#include "net/KEOClient.h"

KEOClient::KEOClient(unsigned id) : clientID(static_cast<int32_t>(id)) {}

KEOClient::~KEOClient() {}

bool KEOClient::PollPacket(KEOPacket* out) {
    if (inbox.empty()) return false;
    // A null out still removes the oldest packet, which is then lost.
    if (out) *out = inbox.front();
    inbox.pop_front();
    return true;
}
