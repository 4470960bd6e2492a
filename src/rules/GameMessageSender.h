#ifndef GAMEMESSAGESENDER_H
#define GAMEMESSAGESENDER_H

class GameMessage;

// Where a participant's own messages go out: its connection to the server.
class GameMessageSender {
public:
    virtual ~GameMessageSender();
    // Sends the message at once; the sender takes it and deletes it.
    virtual void Transmit(GameMessage* message) = 0;
};

#endif
