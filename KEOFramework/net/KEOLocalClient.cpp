/*
 * Links a client to its server by direct calls; whatever the server sends back waits in the inbox
 * for PollPacket.
 */
#include "net/KEOLocalClient.h"

#include "net/KEOServer.h"

KEOLocalClient::KEOLocalClient(int id, KEOServer* server) : KEOClient(static_cast<unsigned>(id)), server(server) {
    // The slot number replaces the id the base constructor stored, so clients made with equal ids
    // still differ.
    if (server) clientID = server->RegisterClient(this);
}

KEOLocalClient::~KEOLocalClient() {
    if (server) server->UnregisterClient(this);
}

void KEOLocalClient::SendPacket(KEOPacket packet) {
    if (!server) return;
    packet.SetOriginatorID(clientID);
    server->ReceivePacket(packet);
}

void KEOLocalClient::ReceivePacket(KEOPacket packet) { inbox.push_back(packet); }
