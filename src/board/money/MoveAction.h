#ifndef MOVEACTION_H
#define MOVEACTION_H

#include "board/money/MoneyActionFrame.h"
#include "rules/Pad.h"

// Moving inside the own zoo: a barn animal, chosen in the barn panel, waits on the barn pick and
// is dragged onto an enclosure that takes it; or a stall goes from one enclosure to a free stall
// place of another once the confirmation says yes.
class MoveAction {
public:
    // A barn animal into an enclosure, or a stall from one enclosure to another.
    struct Choice {
        bool moveMarketWithinZoo = false;
        short selectedEnc1 = -1;
        short selectedEnc2 = -1;
        bool moveFromBarn = false;
        Pad pad;
        short barnItemID = -1;
        short destEncID = -1;
        short destSlotID = -1;
    };

    explicit MoveAction(MoneyActionFrame& frame);

    void Start(Player* player);
    void SelectBarn(unsigned short barnIndex);
    void SelectEnclosure(unsigned short enclosure);
    void SetDestinationEnc(unsigned short enclosure, unsigned short slot);
    void Execute();
    void Cancel();
    void RemoveBarnPick();
    // The echo of a stall move of any seat has been applied to the game data: the stall flies to
    // its new place and an own move ends.
    void MarketExecute(short from, short to);
    void Reset();
    // The pick's pad into that enclosure, when a chosen barn animal waits and fits there.
    bool PlacePick(unsigned short enclosure);

    static bool AnimalMovePossible(Player* player);
    static bool MarketMovePossible(Player* player, unsigned short enclosure);

    MoneyActionFrame::FieldOffers Offers() const;
    // The hint that stands aside while the barn panel is open; null when none belongs.
    const char* ChoosingHint() const;
    const Choice& GetChoice() const { return choice; }

private:
    bool StallFieldOffered(unsigned short enclosure) const;
    bool Waiting() const;

    MoneyActionFrame& frame;
    Choice choice;
};

#endif
