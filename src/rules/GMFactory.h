#ifndef GMFACTORY_H
#define GMFACTORY_H

class GameMessage;

class GMFactory {
public:
    // A new message of the class for the id, a bare GameMessage for ids without one; never null.
    // The caller owns it.
    static GameMessage* CreateGameMessage(unsigned id);
};

#endif
