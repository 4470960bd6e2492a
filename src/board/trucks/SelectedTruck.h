#ifndef SELECTEDTRUCK_H
#define SELECTEDTRUCK_H

#include <functional>
#include <utility>

#include "ui/KEOButtonListener.h"
#include "ui/KEOWidgetButton.h"
#include "rules/Pad.h"
#include "core/TKEOPoint.h"

class GameData;
class KEODragObject;
class KEOGraphics;
class KEOSurface;
class KEOWidget;
class UIEventManager;
class DropTargets;

// The taken truck, enlarged in a bar that slides down from the top edge while it is unloaded.
// Each pad of the truck stands in a slot of its own and, on the owner's turn, is dragged from
// there onto a lit field; coins are not dragged but fly to the player. Once nothing is left the
// bar slides back up. The bar is built once and reused for every truck taken in the match.
class SelectedTruck : public KEOWidgetButton, public KEOButtonListener {
public:
    static const unsigned ID = 140;
    static const unsigned SLOT_WIDGET_ID = 141;
    static const unsigned SLOT_COUNT = 3;
    // A truck pad dragged from the bar carries 501 + truck + slot.
    static const unsigned DRAG_ID_FIRST = 501;
    static const unsigned DRAG_ID_LAST = 515;
    static const int BAR_X = 136;
    static const int SHOWN_Y = 2;
    static const int HIDDEN_Y = -55;
    static const unsigned SLIDE_MS = 300;
    // The coins start once the bar has come down, this much later.
    static const unsigned COIN_FLIGHT_DELAY_MS = 500;
    // A truck of coins only closes by itself this many updates after its coins have left.
    static const int HIDE_COUNTDOWN_UPDATES = 200;

    // Told the drag object's id of a pad picked up from the bar.
    typedef std::function<void(unsigned dragId)> PickUpCallback;

    // The coins of a taken truck fly in events (null: they do not fly).
    explicit SelectedTruck(UIEventManager* events);
    ~SelectedTruck() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    // Pressing the bar itself does nothing.
    bool ButtonPress(unsigned id) override;

    // The truck the current player has just taken, before its coins leave it: coins are flagged
    // to fly, the other pads become drag sources when draggable, and the bar slides in.
    void Fill(const GameData& data, short truck, bool draggable);
    // The slot shows the pad and becomes a drag source with that object id.
    void AddButton(unsigned slot, const Pad& pad, unsigned dragId);
    void AddCoinAtPosition(unsigned slot);
    void ClearCoins();
    // Draws the pad, with its gender mark, into the slot's picture, cleared first.
    void SetPadImage(unsigned slot, const Pad& pad);
    // The slot stops being a drag source and is hidden.
    void DisableSlot(unsigned slot);
    // Hides every slot whose pad has left the truck since.
    void SyncWithTruck(const GameData& data);
    bool HasPadsToSelect() const;
    bool IsSlotShown(unsigned slot) const;
    bool IsSlotDragSource(unsigned slot) const;
    bool HasCoinAt(unsigned slot) const { return slot < SLOT_COUNT && coinFlags[slot]; }

    void Display();
    // Slides out and has the drop targets, once set, report the truck emptied; a second call while
    // the bar is closed does nothing.
    void Hide();
    // Shown and not yet closing: placements still reach it.
    bool IsOpen() const { return !neverShown && !GetDisabled(); }
    // A truck of coins only is counting down to its own close.
    bool IsClosingByItself() const { return hideCountdown > 0; }

    // The drop targets, made after the bar, put their fields out when a pad of the bar is let go,
    // and report the truck emptied when the bar closes.
    void SetDropTargets(DropTargets* targets) { dropTargets = targets; }
    // Whoever starts the drag of a pad, made after the bar, hears of every pad picked up.
    void SetPickUpCallback(PickUpCallback callback) { pickUp = std::move(callback); }
    void SetDraggingSlotID(int slot) { draggingSlot = slot; }
    int GetDraggingSlotID() const { return draggingSlot; }
    KEOSurface* GetSlotSurface(unsigned slot) const;
    KEOWidget* GetSlotWidget(unsigned slot) const { return slot < SLOT_COUNT ? slotWidgets[slot] : nullptr; }
    // The centre of a slot on the screen where the bar stands when it is down.
    static TKEOPoint<int> SlotScreenCentre(unsigned slot);
    // The truck slot of a dragged pad of that truck; -1 for an object that is no truck pad.
    static int SlotOfDragID(unsigned dragId, short truck);

    // The slot of the pad to place next, -1 when nothing is left to place.
    static int NextSlotToPlace(const GameData& data);

private:
    void SendCoins();
    // A pad of the bar has been let go, dropped or not: the fields go dark.
    void PadDragEnded();

    PickUpCallback pickUp;
    UIEventManager* events;
    DropTargets* dropTargets;
    bool coinFlags[SLOT_COUNT];
    bool neverShown;
    int hideCountdown;
    KEOWidget* slotWidgets[SLOT_COUNT];
    // Slot k's pad picture, which its drag object carries too; made on first use, freed with the bar.
    KEOSurface* slotPictures[SLOT_COUNT];
    int draggingSlot;
    // The player who took the truck and the coins held then: the coins fly from there on.
    short coinPlayer;
    unsigned coinsAtTake;
};

#endif
