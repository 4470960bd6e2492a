#ifndef CONTROLSHOST_H
#define CONTROLSHOST_H

#include "scene/ClientState.h"

// What the big button, the coin button and the player strip tell the board, and the little they
// ask of it: the board implements it and hands itself to the controls it builds. The strip turns
// the zoo pages itself.
class ControlsHost {
public:
    virtual ~ControlsHost() = default;

    // The drawn card has turned over on the big button: the owner may pick it up now.
    virtual void DrawnCardTurned() = 0;
    // The card is under the finger, on its way to a truck.
    virtual bool IsCardDragged() const = 0;
    virtual void UpdateGameUI() = 0;
    virtual CLIENT_STATE GetClientState() = 0;
};

#endif
