/*
 * Adapts a Board to the TutorialMatch interface, so code that drives a tutorial can work through
 * that interface without depending on the Board class. The adapter's own state is just a reference
 * to the board it was built with.
 */
#ifndef BOARDTUTORIAL_H
#define BOARDTUTORIAL_H

#include "tutorial/TutorialMatch.h"

class Board;

// The board as the tutorial's steps see it: the match they rig and the seats they move.
class BoardTutorial : public TutorialMatch {
public:
    explicit BoardTutorial(Board& board) : board(board) {}

    GameData* GetGameData() override;
    Deck* GetServerDeck() override;
    void SetTutorialPadsAside() override;
    void SendAsScriptedSeat(GameMessage* message) override;
    void SendAsScriptedSeat(unsigned messageId) override;
    void ViewZoo(unsigned short seat, bool force) override;
    void UpdateGameUI() override;
    void LetOwnerDraw() override;
    int ShowCardFlight(unsigned short truck) override;
    int ShowTruckUnload(unsigned short truckSlot, short enclosure, unsigned short slot) override;
    int ShowKeptVisitorOverlay(unsigned short seat, short enclosure) override;
    void ReleaseVisitorOverlay(int eventId) override;
    int HoldMatch(int ms, QUIEvent::EndedCallback ended) override;

private:
    // Not owned, and must outlive this object; Board holds its BoardTutorial in a unique_ptr
    // member.
    Board& board;
};

#endif
