#ifndef TUTORIALSCRIPTSTEP_H
#define TUTORIALSCRIPTSTEP_H

#include <string>
#include <vector>

#include "rules/Pad.h"

#include "tutorial/TutorialBase.h"

class KEOSurface;
class TutorialManager;
class TutorialMatch;

// The common ground of the scripted steps: the manager and the match they act on, the texts
// they show in the box or as floating hints, and the moves of the seats that only the script
// plays. Everything is looked up when it is used, so a step that outlives its match does nothing.
class TutorialScriptStep : public TutorialBase {
public:
    static const int NO_EVENT = -1;
    // Where a floating hint stands on the board.
    static const int FLOATING_TEXT_X = 50;
    static const int FLOATING_TEXT_Y = 200;

    TutorialScriptStep(TUTORIAL_TYPE_ID id, std::string name) : TutorialBase(id, std::move(name)) {}

protected:
    static TutorialManager* Manager();
    static TutorialMatch* Match();
    static std::string Text(const char* key);
    static KEOSurface* Picture(const char* id);
    // Game time, which stands still while the game is paused.
    static unsigned Now();

    // A floating hint with the text of the key that stays until it is ended; its event id.
    static int ShowFloatingText(const char* key);
    // Ends an event the step started; an id that has ended already (or -1) does nothing.
    static void EndEvent(int eventId);

    static void ShowBox(const char* key, bool withContinue);
    static void ShowBoxWithPicture(const char* key, const char* picture, bool withContinue);
    static void HideBox();
    // The box just shown disappears and comes back after the delay.
    static void ShowBoxAfter(unsigned delayMs);

    // The moves of the scripted seats: each goes to the server at once.
    static void SendNextPlayer(short seat);
    // A scripted draw. The board's count of pads left follows when it plays the draw back: counted
    // as the request goes, two draws sent at once would make the pile dip and grow again.
    static void SendDraw();
    static void SendPadOntoTruck(unsigned short truck);
    static void SendTakeTruck(unsigned short truck);
    static void SendTruckSlotPlaced(unsigned short truckSlot, short enclosure, unsigned short slot);
    static void SendTruckEmpty();
    // Lays the pads on top of the server's pile, the first of them to be drawn first, and counts
    // them into the board's pads left as the server does.
    static void LayOnPile(const std::vector<Pad>& draws);

    // Whether the met condition is a Continue press of the box.
    static bool IsContinue(const TutorialCondition* met);
};

#endif
