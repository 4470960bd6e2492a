#ifndef MENUBARN_H
#define MENUBARN_H

#include <vector>

#include "ui/KEOMenuBase.h"

class ClientLink;
class GameData;
class KEOGraphics;
class MoneyActions;
class MoneyBoard;
class Pad;
class SceneHost;
class TruckSlotButton;

// The barn panel "Barn": the pads of one barn as a grid, four to a row, with a close button. It
// only shows a barn unless a money action asks for a choice: release (any pad), move (an animal)
// or swap (an animal that fits the chosen enclosure); the choice goes to the money actions.
class MenuBarn : public KEOMenuBase {
public:
    static constexpr unsigned ID_CLOSE = 82;
    static constexpr unsigned ID_FIRST_SLOT = 83;
    // Only the first slots answer a tap; the rest of a larger barn is only shown.
    static constexpr unsigned TAPPABLE_SLOTS = 20;
    static constexpr unsigned CLOSE_MS = 400;

    // Shows the barns of data, asks the client for the running choice and hands it to actions.
    MenuBarn(GameData& data, const ClientLink& client, MoneyActions& actions, MoneyBoard& board, SceneHost& host);
    ~MenuBarn() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    bool ButtonPress(unsigned id) override;

    const std::vector<TruckSlotButton*>& GetSlots() const { return slots; }
    unsigned short GetShownPlayer() const { return shownPlayer; }

private:
    bool Choosable(const Pad& pad, int state) const;

    GameData& data;
    const ClientLink& client;
    MoneyActions& actions;
    MoneyBoard& board;
    SceneHost& host;
    std::vector<TruckSlotButton*> slots;
    unsigned short shownPlayer;
};

#endif
