#ifndef CLIENTLINK_H
#define CLIENTLINK_H

#include "scene/ClientState.h"

class GameMessage;

// The human seats' client as the parts that only send see it: the state of the owner's turn and
// the messages that go out. The client implements it; the parts below it on the board need no
// more of the client than this.
class ClientLink {
public:
    virtual ~ClientLink() = default;

    virtual CLIENT_STATE GetState() const = 0;
    // Every state but "not started" refreshes the board's controls.
    virtual void SetState(CLIENT_STATE value) = 0;
    virtual void SendMsg(unsigned id) = 0;
    // Takes the message and deletes it after sending; null is ignored.
    virtual void SendMsg(GameMessage* message) = 0;
    // The bar of the taken truck has closed: the truck is emptied and reported once its echoes
    // are in.
    virtual void TruckBarClosed() = 0;
};

#endif
