/*
 * Passes packets between clients through a registry of slots that it does not own. ReceivePacket
 * remembers who spoke, and SendPacket puts that id on whatever goes out, so an answer names the
 * client that caused it.
 */
#include "net/KEOServer.h"

#include "net/KEOClient.h"

KEOServer::KEOServer() : lastOriginator(-1) {}

KEOServer::~KEOServer() {}

void KEOServer::ReceivePacket(KEOPacket packet) {
    lastOriginator = packet.GetOriginatorID();
    SendPacket(packet);
}

void KEOServer::SendPacket(KEOPacket packet) {
    // Replaces any originator the caller set; before the first receive it is -1.
    packet.SetOriginatorID(lastOriginator);
    // The size is read again on every step: a client may register while the packet goes out.
    for (std::vector<KEOClient*>::size_type i = 0; i < registry.size(); ++i) {
        if (registry[i]) registry[i]->ReceivePacket(packet);
    }
}

int KEOServer::RegisterClient(KEOClient* client) {
    if (!client) return -1;
    registry.push_back(client);
    // The first client gets 0 and the second 1.
    return static_cast<int>(registry.size()) - 1;
}

void KEOServer::UnregisterClient(int id) {
    if (id < 0 || static_cast<unsigned>(id) >= registry.size()) return;
    registry[static_cast<unsigned>(id)] = nullptr;
}

void KEOServer::UnregisterClient(KEOClient* client) {
    if (!client) return;
    for (KEOClient*& slot : registry) {
        if (slot == client) slot = nullptr;
    }
}

int KEOServer::GetClientCount() const {
    // Empty slots do not count: after three registrations and one removal the result is 2, though
    // ids still reach 2.
    int count = 0;
    for (const KEOClient* client : registry) {
        if (client) ++count;
    }
    return count;
}

KEOClient* KEOServer::GetClient(int id) const {
    if (id < 0 || static_cast<unsigned>(id) >= registry.size()) return nullptr;
    return registry[static_cast<unsigned>(id)];
}
