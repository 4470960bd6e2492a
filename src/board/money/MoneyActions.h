#ifndef MONEYACTIONS_H
#define MONEYACTIONS_H

#include "board/money/BuyAction.h"
#include "board/money/ExpandAction.h"
#include "board/money/MoneyActionFrame.h"
#include "board/money/MoveAction.h"
#include "board/money/ReleaseAction.h"
#include "board/money/SwapAction.h"
#include "board/trucks/FieldsOwner.h"
#include "rules/MoneyActionType.h"
#include "rules/Pad.h"
#include "scene/MoneyChoices.h"

class Barn;
class BarnPickButton;
class GMMASwap;
class Player;

// The owner's side of the five money actions: which of them the player on turn can offer, and
// the board's, the panels' and the client's way into each action. Every action is a class of its
// own sharing one frame (client state, notices, hint, fields, barn pick); this class starts them
// and routes the board's buttons, the pick's drag and drop and the echoes to the running one.
// What may be done is asked of ZooLegality; the echoes are applied to the game data by the rules,
// and the actions only end the interaction when they arrive.
class MoneyActions : public FieldsOwner, public MoneyChoices {
public:
    explicit MoneyActions(const MoneyActionFrame::Wiring& wiring);
    ~MoneyActions() override;

    MoneyActions(const MoneyActions&) = delete;
    MoneyActions& operator=(const MoneyActions&) = delete;

    int GetCurrentActionType() const override { return frame.GetActionType(); }

    bool ActionExpandAvailable(Player* player) const;
    bool ActionMoveAvailable(Player* player) const;
    bool ActionSwapAvailable(Player* player) const;
    bool ActionBuyAvailable(Player* player) const;
    bool ActionReleaseAvailable(Player* player) const;
    bool AnyMoneyActionAvailable(Player* player) const;
    bool ActionAvailable(Player* player, MONEY_ACTION_TYPE action) const;

    // On the zoo of the player on turn.
    bool SwapHelper_SwapPossible(unsigned enclosure) const { return swap.SwapPossible(enclosure); }
    bool SwapHelper_BarnSwapPossible(unsigned enclosure) const { return swap.BarnSwapPossible(enclosure); }
    bool SwapHelper_AnimalTypeSwapPossible(unsigned enclosure, ANIMAL_TYPE species) const {
        return swap.AnimalTypeSwapPossible(enclosure, species);
    }

    void StartAction(MONEY_ACTION_TYPE action, Player* player);
    void StartActionExpand(Player*) { expand.Start(); }

    void StartActionSwap(Player*) { swap.Start(); }
    void Swap_SelectEnclosure(unsigned short enclosure) { swap.SelectEnclosure(enclosure); }
    void Swap_SelectBarn(ANIMAL_TYPE species) { swap.SelectBarn(species); }
    int Swap_GetSelectedEnclosure() const { return swap.GetSelectedEnclosure(); }
    void Swap_CheckForExecuteDlg() { swap.CheckForExecuteDlg(); }
    void Swap_Execute() override { swap.Execute(); }
    void Swap_Cancel() override { swap.Cancel(); }
    void Swap_Reset() { swap.Reset(); }
    // The echo of a swap of any seat has been applied to the game data: the animals fly to their
    // new places and an own swap ends.
    // barnBefore: the current player's barn as it was before the swap was applied.
    void Swap_DoExecute(const GMMASwap& message, const Barn& barnBefore) { swap.DoExecute(message, barnBefore); }

    void StartActionBuy(Player*) { buy.Start(); }
    void Buy_SelectPadFromBarn(unsigned short player, unsigned short barnIndex) override {
        buy.SelectPadFromBarn(player, barnIndex);
    }
    Pad Buy_GetSelectedBarnPickPad() const { return buy.GetChoice().pad; }
    void Buy_SetDestinationEnc(unsigned short enclosure, unsigned short slot) {
        buy.SetDestinationEnc(enclosure, slot);
    }
    void Buy_Execute() { buy.Execute(); }
    void Buy_RemoveBarnPick() { buy.RemoveBarnPick(); }
    void Buy_Cancel() override { buy.Cancel(); }

    void StartActionRelease(Player*) { release.Start(); }
    bool Release_SelectPadFromBarn(unsigned short barnIndex) { return release.SelectPadFromBarn(barnIndex); }
    void Release_Execute() override { release.Execute(); }
    void Release_Cancel() override { release.Cancel(); }
    void Release_Reset() { release.Reset(); }

    void StartActionMove(Player* player) { move.Start(player); }
    void Move_SelectBarn(unsigned short barnIndex) { move.SelectBarn(barnIndex); }
    void Move_SelectEnclosure(unsigned short enclosure) { move.SelectEnclosure(enclosure); }
    Pad Move_GetSelectedBarnPickPad() const { return move.GetChoice().pad; }
    void Move_SetDestinationEnc(unsigned short enclosure, unsigned short slot) {
        move.SetDestinationEnc(enclosure, slot);
    }
    void Move_Execute() override { move.Execute(); }
    void Move_Cancel() override { move.Cancel(); }
    void Move_RemoveBarnPick() { move.RemoveBarnPick(); }
    // The echo of a stall move of any seat has been applied to the game data: the stall flies to
    // its new place and an own move ends.
    void Move_MarketExecute(short from, short to) { move.MarketExecute(from, to); }
    void Move_Reset() { move.Reset(); }
    bool Move_HelperAnimalMovePossible(Player* player) const { return MoveAction::AnimalMovePossible(player); }
    bool Move_HelperMarketMovePossible(Player* player, unsigned short enclosure) const {
        return MoveAction::MarketMovePossible(player, enclosure);
    }

    // The dragged pad of the barn pick was released over a field of the board; a fitting enclosure
    // field places it. The drop is never consumed.
    bool BarnPickDropped(unsigned targetId) override;

    // The barn panel has closed: a swap or move that is still choosing shows its hint again,
    // which stands aside while the panel is open (it would cover the panel's close button).
    void BarnPanelClosed();

    // The board's buttons while an action runs: the fields, the barn field and the pick's close
    // button. True when the press belonged to the action.
    bool ButtonPress(unsigned id);
    // Whether the fields belong to a running action rather than to the unloading of a truck.
    bool OwnsFields() const override;
    // Shows exactly the fields the running action offers now.
    void UpdateFields() override;

    // What the actions have chosen so far, read where each keeps it.
    const SwapAction& GetSwap() const { return swap; }
    const BuyAction& GetBuy() const { return buy; }
    const ReleaseAction& GetRelease() const { return release; }
    const MoveAction& GetMove() const { return move; }
    BarnPickButton* GetBarnPick() const { return frame.Pick().Get(); }
    int GetHintEventID() const { return frame.GetHintEventID(); }

private:
    // The pad of the barn pick is being dragged: the owner's zoo comes on screen with the fields
    // that take it.
    void BarnPickDragStarted();
    // The pick's pad into that enclosure, when the running buy or move has one and it fits there.
    bool PlacePick(unsigned short enclosure);
    // A press on an enclosure or stall field while an action runs; true when it is taken.
    bool PressField(unsigned id, CLIENT_STATE state);

    MoneyActionFrame frame;
    ExpandAction expand;
    SwapAction swap;
    BuyAction buy;
    ReleaseAction release;
    MoveAction move;
    SceneHost& screen;
};

#endif
