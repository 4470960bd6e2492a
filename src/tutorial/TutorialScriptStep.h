#ifndef TUTORIALSCRIPTSTEP_H
#define TUTORIALSCRIPTSTEP_H

#include <string>
#include <vector>

#include "rules/Pad.h"

#include "tutorial/TutorialBase.h"

class KEOSurface;
class SceneHost;
class TutorialManager;
class TutorialMatch;

// The common ground of the scripted steps: the manager that owns them and the match it acts on,
// the texts they show in the box or as floating hints, and the moves of the seats that only the
// script plays. The match is looked up when it is used, so a step whose match has gone does
// nothing to it.
class TutorialScriptStep : public TutorialBase {
public:
    static const int NO_EVENT = -1;
    // Where a floating hint stands on the board.
    static const int FLOATING_TEXT_X = 50;
    static const int FLOATING_TEXT_Y = 200;

    // The manager owns the step and outlives it.
    TutorialScriptStep(TutorialManager& owner, TUTORIAL_TYPE_ID id, std::string name)
        : TutorialBase(id, std::move(name)), owner(owner) {}

protected:
    TutorialManager& Manager() const { return owner; }
    TutorialMatch* Match() const;
    // The application that runs the match.
    SceneHost& Host() const;
    static std::string Text(const char* key);
    static KEOSurface* Picture(const char* id);
    // Game time, which stands still while the game is paused.
    unsigned Now() const;

    // A floating hint with the text of the key that stays until it is ended; its event id.
    int ShowFloatingText(const char* key) const;
    // Ends an event the step started; an id that has ended already (or -1) does nothing.
    void EndEvent(int eventId) const;

    void ShowBox(const char* key, bool withContinue) const;
    void ShowBoxWithPicture(const char* key, const char* picture, bool withContinue) const;
    void HideBox() const;
    // The box just shown disappears and comes back after the delay.
    void ShowBoxAfter(unsigned delayMs) const;

    // The moves of the scripted seats: each goes to the server at once.
    void SendNextPlayer(short seat) const;
    // A scripted draw. The board's count of pads left follows when it plays the draw back: counted
    // as the request goes, two draws sent at once would make the pile dip and grow again.
    void SendDraw() const;
    void SendPadOntoTruck(unsigned short truck) const;
    void SendTakeTruck(unsigned short truck) const;
    void SendTruckSlotPlaced(unsigned short truckSlot, short enclosure, unsigned short slot) const;
    void SendTruckEmpty() const;
    // Lays the pads on top of the server's pile, the first of them to be drawn first, and counts
    // them into the board's pads left as the server does.
    void LayOnPile(const std::vector<Pad>& draws) const;

    // Whether the met condition is a Continue press of the box.
    static bool IsContinue(const TutorialCondition* met);

private:
    TutorialManager& owner;
};

#endif
