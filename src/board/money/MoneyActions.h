#ifndef MONEYACTIONS_H
#define MONEYACTIONS_H

#include "rules/MoneyActionType.h"
#include "rules/Pad.h"

class Board;
class BarnPickButton;
class Barn;
class GMMASwap;
class WidgetZoo;
class Player;
class ZooData;

// The owner's side of the five money actions: which of them the player on turn can offer, the
// interaction of each (client state, notices, the fields offered, hints, confirmation, the barn
// pick) and the final message. What may be done is asked of ZooLegality; the echoes are applied to
// the game data by the rules, and this class only ends the interaction when they arrive.
class MoneyActions {
public:
    // The chosen pad of a buy and where it goes.
    struct BuyChoice {
        short playerID = -1;
        short barnItemID = -1;
        short destEncID = -1;
        short destSlotID = -1;
        Pad pad;
    };
    // A barn animal into an enclosure, or a stall from one enclosure to another.
    struct MoveChoice {
        bool moveMarketWithinZoo = false;
        short selectedEnc1 = -1;
        short selectedEnc2 = -1;
        bool moveFromBarn = false;
        Pad pad;
        short barnItemID = -1;
        short destEncID = -1;
        short destSlotID = -1;
    };

    MoneyActions();
    ~MoneyActions();

    void SetBoardHandle(Board* owner) { board = owner; }
    int GetCurrentActionType() const { return currentActionType; }

    bool ActionExpandAvailable(Player* player) const;
    bool ActionMoveAvailable(Player* player) const;
    bool ActionSwapAvailable(Player* player) const;
    bool ActionBuyAvailable(Player* player) const;
    bool ActionReleaseAvailable(Player* player) const;
    bool AnyMoneyActionAvailable(Player* player) const;
    bool ActionAvailable(Player* player, MONEY_ACTION_TYPE action) const;

    // On the zoo of the player on turn.
    bool SwapHelper_SwapPossible(unsigned enclosure) const;
    bool SwapHelper_BarnSwapPossible(unsigned enclosure) const;
    bool SwapHelper_AnimalTypeSwapPossible(unsigned enclosure, ANIMAL_TYPE species) const;

    void StartActionExpand(Player* player);
    void StartAction(MONEY_ACTION_TYPE action, Player* player);

    void StartActionSwap(Player* player);
    void Swap_SelectEnclosure(unsigned short enclosure);
    void Swap_SelectBarn(ANIMAL_TYPE species);
    int Swap_GetSelectedEnclosure() const;
    void Swap_CheckForExecuteDlg();
    void Swap_Execute();
    void Swap_Cancel();
    void Swap_Reset();
    // The echo of a swap of any seat has been applied to the game data: the animals fly to their
    // new places and an own swap ends.
    // barnBefore: the current player's barn as it was before the swap was applied.
    void Swap_DoExecute(const GMMASwap& swap, const Barn& barnBefore);

    void StartActionBuy(Player* player);
    void Buy_SelectPadFromBarn(unsigned short player, unsigned short barnIndex);
    Pad Buy_GetSelectedBarnPickPad() const { return buy.pad; }
    void Buy_SetDestinationEnc(unsigned short enclosure, unsigned short slot);
    void Buy_Execute();
    void Buy_RemoveBarnPick();
    void Buy_Cancel();

    void StartActionRelease(Player* player);
    bool Release_SelectPadFromBarn(unsigned short barnIndex);
    void Release_Execute();
    void Release_Cancel();
    void Release_Reset() { releaseBarnItemID = -1; }

    void StartActionMove(Player* player);
    void Move_SelectBarn(unsigned short barnIndex);
    void Move_SelectEnclosure(unsigned short enclosure);
    Pad Move_GetSelectedBarnPickPad() const { return move.pad; }
    void Move_SetDestinationEnc(unsigned short enclosure, unsigned short slot);
    void Move_Execute();
    void Move_Cancel();
    void Move_RemoveBarnPick();
    // The echo of a stall move of any seat has been applied to the game data: the stall flies to
    // its new place and an own move ends.
    void Move_MarketExecute(short from, short to);
    void Move_Reset();
    bool Move_HelperAnimalMovePossible(Player* player) const;
    bool Move_HelperMarketMovePossible(Player* player, unsigned short enclosure) const;

    // The pad of the barn pick is being dragged: the owner's zoo comes on screen with the fields
    // that take it.
    void BarnPickDragStarted();
    // The dragged pad of the barn pick was released over a field of the board; a fitting enclosure
    // field places it. The drop is never consumed.
    bool BarnPickDropped(unsigned targetId);

    // The barn panel has closed: a swap or move that is still choosing shows its hint again,
    // which stands aside while the panel is open (it would cover the panel's close button).
    void BarnPanelClosed();

    // The board's buttons while an action runs: the fields, the barn field and the pick's close
    // button. True when the press belonged to the action.
    bool ButtonPress(unsigned id);
    // Whether the fields belong to a running action rather than to the unloading of a truck.
    bool OwnsFields() const;
    // Shows exactly the fields the running action offers now.
    void UpdateFields();

    const BuyChoice& GetBuyChoice() const { return buy; }
    const MoveChoice& GetMoveChoice() const { return move; }
    short GetSwapSelectedEnc1() const { return swapSelectedEnc1; }
    short GetSwapSelectedEnc2() const { return swapSelectedEnc2; }
    bool IsSwapWithBarn() const { return swapWithBarn; }
    short GetReleaseBarnItemID() const { return releaseBarnItemID; }
    BarnPickButton* GetBarnPick() const { return barnPick; }
    int GetHintEventID() const { return hintEventID; }

private:
    Player* Current() const;
    ZooData* CurrentZoo() const;
    void SetState(int state);
    void Send(unsigned notice);
    void ShowHint(const char* key);
    void KillHint();
    void AskConfirmation(const char* key);
    void ShowBarnPick(const Pad& pad, int sellerCharacter);
    void RemoveBarnPick();
    void CoverPauseButton(bool covered);
    // The free slot an enclosure field drop of the pick goes into; -1 when the pad does not fit.
    short DropSlot(unsigned short enclosure, const Pad& pad) const;
    void HideFields();
    WidgetZoo* CurrentPage() const;
    // The pick's pad into that enclosure, when the running buy or move has one and it fits there.
    bool PlacePick(unsigned short enclosure);
    bool SwapFieldOffered(unsigned short enclosure) const;
    bool StallFieldOffered(unsigned short enclosure) const;
    bool EnclosureFieldOffered(unsigned short enclosure) const;

    int currentActionType;
    short swapSelectedEnc1;
    short swapSelectedEnc2;
    bool swapWithBarn;
    ANIMAL_TYPE swapBarnAnimalType;
    BuyChoice buy;
    short releaseBarnItemID;
    MoveChoice move;
    Board* board;
    BarnPickButton* barnPick;
    int hintEventID;
};

#endif
