#ifndef SWAPACTION_H
#define SWAPACTION_H

#include "board/money/MoneyActionFrame.h"
#include "rules/Pad.h"

class Barn;
class GMMASwap;

// Exchanging the animals of two enclosures, or of one enclosure and one species of the barn:
// the fields offer the enclosures that can take part, the confirmation asks once the choice is
// complete, and the echo flies the animals to their new places.
class SwapAction {
public:
    explicit SwapAction(MoneyActionFrame& frame);

    void Start();
    void SelectEnclosure(unsigned short enclosure);
    void SelectBarn(ANIMAL_TYPE species);
    // The chosen enclosure: the first, else the second; -1 for none.
    int GetSelectedEnclosure() const;
    void CheckForExecuteDlg();
    void Execute();
    void Cancel();
    void Reset();
    // The echo of a swap of any seat has been applied to the game data.
    // barnBefore: the current player's barn as it was before the swap was applied.
    void DoExecute(const GMMASwap& swap, const Barn& barnBefore);

    // On the zoo of the player on turn.
    bool SwapPossible(unsigned enclosure) const;
    bool BarnSwapPossible(unsigned enclosure) const;
    bool AnimalTypeSwapPossible(unsigned enclosure, ANIMAL_TYPE species) const;

    MoneyActionFrame::FieldOffers Offers() const;
    // The hint that stands aside while the barn panel is open; null when none belongs.
    const char* ChoosingHint() const;

    short GetSelectedEnc1() const { return selectedEnc1; }
    short GetSelectedEnc2() const { return selectedEnc2; }
    bool IsWithBarn() const { return withBarn; }
    ANIMAL_TYPE GetBarnAnimalType() const { return barnAnimalType; }

private:
    bool ChoiceComplete() const;
    bool OfferedBeforeEnclosure(unsigned short enclosure) const;
    bool FieldOffered(unsigned short enclosure) const;
    bool BarnFieldOffered() const;

    MoneyActionFrame& frame;
    short selectedEnc1;
    short selectedEnc2;
    bool withBarn;
    // The barn species was chosen before any enclosure: it narrows the enclosures offered.
    bool speciesFirst;
    ANIMAL_TYPE barnAnimalType;
};

#endif
