#ifndef TUTORIALMATCH_H
#define TUTORIALMATCH_H

#include "scene/QUIEvent.h"

class Deck;
class GameData;
class GameMessage;

// What the tutorial's steps need of the running match, which the board provides: its own copy
// of the game data, the server's deck to rig, the seats that only the script moves, the views and
// the board's own animations. The steps reach the board through this and nothing else.
class TutorialMatch {
public:
    virtual ~TutorialMatch() = default;

    // The game data the board shows (not the server's and not the computer client's copy).
    virtual GameData* GetGameData() = 0;
    // The server's main deck; its front is drawn next.
    virtual Deck* GetServerDeck() = 0;
    // The eight pads the tutorial game leaves out go from the server's deck to a deck of their
    // own, from which nothing draws.
    virtual void SetTutorialPadsAside() = 0;

    // Sends a message of a scripted seat to the server, which handles it before this returns;
    // the message is taken and deleted. The board's client plays the broadcasts back afterwards.
    virtual void SendAsScriptedSeat(GameMessage* message) = 0;
    virtual void SendAsScriptedSeat(unsigned messageId) = 0;

    // Shows the seat's zoo; forced, at once and whatever holds view changes back.
    virtual void ViewZoo(unsigned short seat, bool force) = 0;
    virtual void UpdateGameUI() = 0;
    // The owner's turn begins: the draw button takes a press (and has the focus).
    virtual void LetOwnerDraw() = 0;

    // The board's animations, each added to the application's event manager; the results are
    // event ids, -1 when nothing was shown.
    // A card flies from the draw button onto the truck.
    virtual int ShowCardFlight(unsigned short truck) = 0;
    // The picture of the taken truck's pad flies to a slot of the current player's enclosure; the
    // pad itself stays on the truck.
    virtual int ShowTruckUnload(unsigned short truckSlot, short enclosure, unsigned short slot) = 0;
    // The visitor overlay of a seat's enclosure, kept on screen until released.
    virtual int ShowKeptVisitorOverlay(unsigned short seat, short enclosure) = 0;
    // The overlay ends once its own time is over; an id that names no overlay does nothing.
    virtual void ReleaseVisitorOverlay(int eventId) = 0;
    // A pause of the match that shows nothing and counts as a running animation; it ends after
    // `ms` (never by itself for FOREVER) and then calls `ended` (none for null).
    virtual int HoldMatch(int ms, QUIEvent::EndedCallback ended) = 0;

    static const int FOREVER = -1;
};

#endif
