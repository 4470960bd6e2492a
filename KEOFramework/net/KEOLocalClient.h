#ifndef KEOLOCALCLIENT_H
#define KEOLOCALCLIENT_H

#include "net/KEOClient.h"

class KEOServer;

// A client that lives in the same process as its server: sending is a synchronous call into the
// server, receiving only queues.
class KEOLocalClient : public KEOClient {
public:
    // Registers with the server at once and takes the id that the server hands out; with a null
    // server the given id stays and the client is not connected.
    KEOLocalClient(int id, KEOServer* server);
    // Unregisters from the server, which must still be alive.
    ~KEOLocalClient() override;

    // Stamps the packet with this client's id and returns once the server has handled it, so
    // every answer is already queued in every client's inbox. Without a server the packet is
    // dropped.
    void SendPacket(KEOPacket packet) override;
    // Only queues a copy: no client logic runs inside the server's call.
    void ReceivePacket(KEOPacket packet) override;

    KEOServer* GetServer() const { return server; }

private:
    KEOServer* server;
};

#endif
