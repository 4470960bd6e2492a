#ifndef BUYACTION_H
#define BUYACTION_H

#include "board/money/MoneyActionFrame.h"
#include "rules/Pad.h"

// Buying a pad from another player's barn: the buy panel offers the pads, the chosen one waits on
// the barn pick and is dragged onto an enclosure of the own zoo that takes it.
class BuyAction {
public:
    // The chosen pad and where it goes.
    struct Choice {
        short playerID = -1;
        short barnItemID = -1;
        short destEncID = -1;
        short destSlotID = -1;
        Pad pad;
    };

    explicit BuyAction(MoneyActionFrame& frame);

    void Start();
    void SelectPadFromBarn(unsigned short player, unsigned short barnIndex);
    void SetDestinationEnc(unsigned short enclosure, unsigned short slot);
    void Execute();
    void RemoveBarnPick();
    void Cancel();
    // The pick's pad into that enclosure, when a chosen pad waits and fits there.
    bool PlacePick(unsigned short enclosure);

    MoneyActionFrame::FieldOffers Offers() const;
    const Choice& GetChoice() const { return choice; }

private:
    bool Waiting() const;

    MoneyActionFrame& frame;
    Choice choice;
};

#endif
