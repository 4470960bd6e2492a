#ifndef CLIENTLISTENER_H
#define CLIENTLISTENER_H

#include "rules/Pad.h"

class BoardLayout;
class MoneyActions;
class SelectedTruck;
class ZooPager;

// What the human seats' client tells the board as it shows and applies the match's messages, and
// the board's parts that the animations of other participants' moves start from. The board
// implements it and hands itself to its client.
class ClientListener {
public:
    virtual ~ClientListener() = default;

    // The game setup has been applied: the pages, the sprite layer and the controls.
    virtual void StartGame() = 0;
    virtual void GameOver() = 0;
    // Every message applied: the views follow the game data.
    virtual void MessageApplied(unsigned messageId) = 0;
    virtual void UpdateGameUI() = 0;

    virtual void UncoverPad(const Pad& pad) = 0;
    // The echo of a drawn pad put onto that truck has been applied; landed: the pad went on.
    virtual void TruckAddPad(unsigned short truck, bool landed) = 0;
    // A truck has been taken, before its coins leave it.
    virtual void SelectTruckID(short truck) = 0;
    virtual void ResetTruckButtons() = 0;
    // A released pad's card flies out of the barn.
    virtual void BarnShowRemovePad(Pad pad) = 0;

    // A next player has been announced: the answer NextPlayer is owed.
    virtual void RaiseNextPlayerMessageFlag(short seat) = 0;
    // The turn has passed to the seat.
    virtual void SwitchPlayer(short seat) = 0;
    // In the tutorial game every seat but the owner's is moved by the script alone.
    virtual bool IsScriptedSeat(unsigned short seat) const = 0;

    virtual void ViewZoo(unsigned short player, bool force) = 0;
    virtual unsigned short GetViewedZoo() const = 0;
    virtual ZooPager& GetZooPager() = 0;

    virtual MoneyActions& GetMoneyActions() = 0;
    virtual BoardLayout* GetLayout() const = 0;
    virtual SelectedTruck* GetSelectedTruck() const = 0;
};

#endif
