#ifndef BOARDEFFECTS_H
#define BOARDEFFECTS_H

#include "rules/Pad.h"
#include "rules/ZooData.h"
#include "rules/ZooRules.h"

class GameData;
class UIEventManager;
class ZooPager;

// The event animations that show what an applied message changed on the board: a placement's
// pause, clouds, score panels, bonus coins and barn deduction, a young animal sent to the barn,
// and the coins a money action costs. The human client calls these once it has applied the
// message to the board's game data; what they show is read from the data before and after.
class BoardEffects {
public:
    // Every placement holds the next turn back this long, so placements are shown one by one.
    static constexpr int PLACEMENT_PAUSE_MS = 1000;
    // A young animal without room waits for the parents' hearts before it flies to the barn.
    static constexpr int YOUNG_TO_BARN_DELAY_MS = 1500;
    // A young animal with room appears in its slot after the hearts, and holds the turn meanwhile.
    static constexpr int YOUNG_ARRIVES_AFTER_MS = 1550;
    static constexpr int BIRTH_PAUSE_MS = 2000;
    // The young animal's cry, counted from the birth, sounds as it arrives in its slot.
    static constexpr unsigned YOUNG_CRIES_AFTER_MS = 1550;

    // What the player on turn held before a message changed it.
    struct Before {
        int player = -1;
        unsigned coins = 0;
        ZooData zoo;
    };
    static Before Capture(GameData& data);

    // A pad of the player on turn landed (placement.placed) in an enclosure or the barn; the
    // player's page shows the new figure before the placement is reported finished.
    // arrivalDelayMs holds back the clouds until the animal shows up.
    static void ShowPlacement(UIEventManager* events, GameData& data, ZooPager* pages,
                              const ZooRules::Placement& placement, const Pad& pad, const Before& before,
                              int arrivalDelayMs = 0);
    // A young animal placed (ChildPlaced): it arrives in its slot after the parents' hearts, or,
    // when its enclosure had no room, waits over that enclosure and flies to the barn. delayMs
    // holds the whole arrival back (a birth among animals still on their way).
    static void ShowYoungPlaced(UIEventManager* events, GameData& data, ZooPager* pages,
                                const ZooRules::Placement& placement, const Pad& young, const Before& before,
                                int delayMs = 0, short bornIn = -1);
    // The full enclosure of the player on turn that holds the young animal's species; -1 for none.
    static short BirthEnclosure(GameData& data, const Pad& young);
    // Whether the player on turn's enclosure is full of the young animal's species.
    static bool HoldsItsKind(GameData& data, short enclosure, const Pad& young);
    // The price of a money action leaving the card of the player on turn for the bank.
    static void ShowPayment(UIEventManager* events, GameData& data, const Before& before);
    // A buy: one coin to the bank, then one to the seller once it has gone.
    static void ShowPurchase(UIEventManager* events, GameData& data, const Before& buyer, int seller,
                             unsigned sellerCoinsBefore);

    // The barn's deduction before a pad goes in, and what that pad adds to it.
    static int BarnDeduction(const Barn& barn);
    static int BarnDeductionAdded(const Barn& barn, const Pad& pad);
};

#endif
