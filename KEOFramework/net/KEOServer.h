#ifndef KEOSERVER_H
#define KEOSERVER_H

#include <cstdint>
#include <vector>

#include "net/KEOPacket.h"

class KEOClient;

// The hub of the in-process transport. The base echoes every packet it receives to all clients;
// subclasses handle packets and send their answers with SendPacket.
//
// A client's id is its slot in the registry. Unregistering empties the slot instead of closing
// the gap, so the ids that the other clients hold stay valid and are never handed out twice.
class KEOServer {
public:
    KEOServer();
    // The clients are neither deleted nor told; they must be gone before the server.
    virtual ~KEOServer();

    // Records the sender as the last originator and echoes the packet to every client.
    virtual void ReceivePacket(KEOPacket packet);
    // Stamps the packet with the last originator and queues a copy in every registered client,
    // the sender included, in registration order.
    virtual void SendPacket(KEOPacket packet);

    // Returns the client's id, or -1 for a null client.
    int RegisterClient(KEOClient* client);
    // Empties the slot of that id; -1 and ids that were never handed out change nothing.
    void UnregisterClient(int id);
    // Empties the slot that holds this client, wherever it is.
    void UnregisterClient(KEOClient* client);

    // The number of clients registered now.
    int GetClientCount() const;
    // The client registered under the id, null for an empty slot or an unknown id.
    KEOClient* GetClient(int id) const;

protected:
    std::vector<KEOClient*> registry;
    int32_t lastOriginator;
};

#endif
