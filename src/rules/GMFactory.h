#ifndef GMFACTORY_H
#define GMFACTORY_H

class GameMessage;
class GameMessageHandler;

class GMFactory {
public:
    // A new message of the class for the id, a bare GameMessage for ids without one; never null.
    // The caller owns it.
    static GameMessage* CreateGameMessage(unsigned id);
    // Calls the handler's function for the message's id with the message as the class that the
    // factory makes for that id. An unknown id, or a message of another class than its id's, is
    // logged and goes to OnUnknown; false then.
    static bool Dispatch(const GameMessage& message, GameMessageHandler& handler);
};

#endif
