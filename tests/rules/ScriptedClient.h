#ifndef SCRIPTEDCLIENT_H
#define SCRIPTEDCLIENT_H

#include <string>
#include <vector>

#include "rules/GMFactory.h"
#include "rules/GameMessage.h"
#include "net/KEOLocalClient.h"
#include "net/KEOPacket.h"

// A client that sends what a test tells it to and records everything the server sends, as
// "id@originator" entries in arrival order.
class ScriptedClient : public KEOLocalClient {
public:
    explicit ScriptedClient(KEOServer* server) : KEOLocalClient(-1, server) {}

    void Send(GameMessage* message) {
        KEOPacket packet(message->GetID(), GetClientID());
        packet.SetPacketData(*message);
        SendPacket(packet);
        delete message;
    }
    void Send(unsigned id) { Send(GMFactory::CreateGameMessage(id)); }

    void ReceivePacket(KEOPacket packet) override {
        log.push_back(std::to_string(packet.GetID()) + "@" + std::to_string(packet.GetOriginatorID()));
        packets.push_back(packet);
        KEOLocalClient::ReceivePacket(packet);
    }

    // The entries recorded since the last call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    std::vector<KEOPacket> packets;

private:
    std::vector<std::string> log;
};

#endif
