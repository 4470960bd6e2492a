/*
 * Runs the bar that shows the pads of a taken truck and lets them be dragged out. Fill loads the
 * three slots from the truck and slides the bar in; Update waits for the slide to end, sends the
 * coins off and, if nothing else is left, counts down to Hide. Hide slides the bar out and tells
 * the drop targets. The disabled flag doubles as the closed state that Update and Hide go by, and
 * a slot's visibility and its drag object are two separate states.
 */
#include "board/trucks/SelectedTruck.h"

#include "board/trucks/DropTargets.h"
#include "rules/GameData.h"
#include "gfx/KEOColor.h"
#include "ui/KEODragObject.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidget.h"
#include "scene/SceneAssets.h"
#include "rules/Player.h"
#include "scene/ResHelperFuctions.h"
#include "scene/UIEventCoinsToPlayer.h"
#include "scene/UIEventManager.h"

namespace {

const int SLOT_X[SelectedTruck::SLOT_COUNT] = {43, 88, 133};
const int SLOT_Y = 5;
const int SLOT_W = 41;
const int SLOT_H = 42;
// The coin and the frame of the dragged slot stand a little up and left of the slot.
const int MARK_OFFSET = 4;

KEOSurface* GenderMark(ANIMAL_GENDER gender) {
    if (gender == ANIMAL_GENDER_MALE) return SceneAssets::Image("icon_male");
    if (gender == ANIMAL_GENDER_FEMALE) return SceneAssets::Image("icon_female");
    return nullptr;
}

TKEOPoint<float> At(int x, int y) { return TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y)); }

}  // namespace

// The bar is its own button listener, and ButtonPress takes no press.
SelectedTruck::SelectedTruck(UIEventManager* eventManager)
    : KEOWidgetButton(ID, this),
      events(eventManager),
      dropTargets(nullptr),
      neverShown(true),
      hideCountdown(0),
      draggingSlot(-1),
      coinPlayer(-1),
      coinsAtTake(0) {
    imageNormal = SceneAssets::Image("big_wagon1");
    imagePressed = imageNormal;
    imageDisabled = imageNormal;
    Resize(BAR_X, SHOWN_Y, 207, 51);
    for (unsigned s = 0; s < SLOT_COUNT; ++s) {
        coinFlags[s] = false;
        slotPictures[s] = nullptr;
        KEOWidget* slot = KEONEW KEOWidget(SLOT_WIDGET_ID);
        slot->Resize(SLOT_X[s], SLOT_Y, SLOT_W, SLOT_H);
        slot->SetVisible(false);
        AddWidget(slot, "Big truck button " + std::to_string(s));
        slotWidgets[s] = slot;
    }
    // Closed until a truck is taken: nothing reaches a bar that was never shown.
    SetDisabled(true);
}

// The slot pictures come from the renderer and go back to it; they live as long as the bar, not as
// long as one truck.
SelectedTruck::~SelectedTruck() {
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    for (KEOSurface*& picture : slotPictures) {
        if (picture && renderer) renderer->FreeSurface(picture);
        picture = nullptr;
    }
}

bool SelectedTruck::ButtonPress(unsigned) { return false; }

// The id alone is ambiguous: truck 1 slot 1 and truck 2 slot 0 both have DRAG_ID_FIRST + 2. The
// truck must therefore be the one given to Fill; for truck 2, an offset of 3 gives slot 1.
int SelectedTruck::SlotOfDragID(unsigned dragId, short truck) {
    if (dragId < DRAG_ID_FIRST || dragId > DRAG_ID_LAST || truck < 0) return -1;
    return static_cast<int>((dragId - static_cast<unsigned>(truck) - DRAG_ID_FIRST) % SLOT_COUNT);
}

// Works from SHOWN_Y, so the answer is the resting place even while the bar slides. Slot 0 has its
// centre at 43 + 20 = 63 and 5 + 21 = 26 from the bar's corner; a slot out of range is answered as
// slot 0.
TKEOPoint<int> SelectedTruck::SlotScreenCentre(unsigned slot) {
    const unsigned s = slot < SLOT_COUNT ? slot : 0;
    return TKEOPoint<int>(BAR_X + SLOT_X[s] + SLOT_W / 2, SHOWN_Y + SLOT_Y + SLOT_H / 2);
}

// Coins are passed over, so a truck holding only coins gives -1.
int SelectedTruck::NextSlotToPlace(const GameData& data) {
    if (data.selectedTruck < 0) return -1;
    for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
        const PAD_TYPE kind = data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), s).type;
        if (kind == PAD_TYPE_ANIMAL || kind == PAD_TYPE_MARKETPLACE) return s;
    }
    return -1;
}

void SelectedTruck::Fill(const GameData& data, short truck, bool draggable) {
    if (truck < 0 || static_cast<size_t>(truck) >= data.trucks.size()) return;
    const Truck* taken = &data.trucks[static_cast<size_t>(truck)];
    // The loop below skips empty and coin slots, so a pad of the last truck would stay visible and
    // draggable there without this.
    for (unsigned s = 0; s < SLOT_COUNT; ++s) DisableSlot(s);
    ClearCoins();
    hideCountdown = 0;
    draggingSlot = -1;
    // Player and coin figure are kept now, because the coins fly only after the slide, when the
    // data may have moved on.
    coinPlayer = data.currentPlayer;
    const Player* taker = data.GetCurrentPlayer();
    coinsAtTake = taker ? taker->coins : 0;
    for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
        const Pad* pad = taken->GetPad(s);
        if (!pad || pad->IsNone()) continue;
        if (pad->IsCoin()) {
            AddCoinAtPosition(s);
            continue;
        }
        SetPadImage(s, *pad);
        // Without a drag object the pad is only shown, and FieldTaps takes it for a placement on
        // its way, so taps place nothing.
        if (draggable) AddButton(s, *pad, DRAG_ID_FIRST + static_cast<unsigned>(truck) + s);
    }
    Display();
}

void SelectedTruck::AddButton(unsigned slot, const Pad& pad, unsigned dragId) {
    if (slot >= SLOT_COUNT || pad.IsNone()) return;
    SetPadImage(slot, pad);
    KEOWidget* widget = slotWidgets[slot];
    auto* object = KEONEW KEODragObject(static_cast<unsigned short>(dragId), nullptr);
    // The drag object borrows the slot's picture, so SetPadImage has to come first: it creates the
    // surface on the slot's first use.
    object->surface = slotPictures[slot];
    object->startCallback = [this](unsigned id) {
        if (id >= DRAG_ID_FIRST && id <= DRAG_ID_LAST && pickUp) pickUp(id);
    };
    object->endCallback = [this](unsigned id) {
        if (id >= DRAG_ID_FIRST && id <= DRAG_ID_LAST) PadDragEnded();
    };
    object->drawCallback = [](KEODragObject* dragged, TKEOPoint<int>& point, KEOGraphics* g) {
        if (dragged && g && dragged->surface) g->DrawImage(dragged->surface, point);
    };
    widget->SetDragObject(object);
}

// Runs for a pad let go anywhere. It puts out the fields and the frame but leaves the slot as it
// is.
void SelectedTruck::PadDragEnded() {
    if (dropTargets) dropTargets->HideAvailableEnclosures();
    SetDraggingSlotID(-1);
}

void SelectedTruck::AddCoinAtPosition(unsigned slot) {
    if (slot < SLOT_COUNT) coinFlags[slot] = true;
}

void SelectedTruck::ClearCoins() {
    for (bool& flag : coinFlags) flag = false;
}

void SelectedTruck::SetPadImage(unsigned slot, const Pad& pad) {
    if (slot >= SLOT_COUNT) return;
    KEOWidget* widget = slotWidgets[slot];
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    // Made once per slot and drawn over for later pads.
    if (!slotPictures[slot] && renderer) slotPictures[slot] = renderer->CreateSurface(SLOT_W, SLOT_H, 32, true);
    KEOSurface* picture = slotPictures[slot];
    KEOGraphics* g = picture ? picture->GetGraphics() : nullptr;
    if (g) {
        // The slot is reused for the pads of every truck: nothing of the last one may show through.
        if (g->GetRenderer()) g->GetRenderer()->Clear(KEOColor(0, 0, 0, 0));
        Pad copy = pad;
        g->DrawImage(GetMediumSurface(copy), 0, 0);
        if (KEOSurface* mark = GenderMark(pad.animalGender)) g->DrawImage(mark, 0, 0);
        delete g;
    }
    widget->SetVisible(true);
}

// The picture is kept for the next pad; only the drag object and the visibility go.
void SelectedTruck::DisableSlot(unsigned slot) {
    if (slot >= SLOT_COUNT) return;
    if (slotWidgets[slot]->dragObject) slotWidgets[slot]->SetDragObject(nullptr);
    slotWidgets[slot]->SetVisible(false);
}

// Only hides: a shown slot whose pad has left the truck data goes dark, but no slot is shown again
// here.
void SelectedTruck::SyncWithTruck(const GameData& data) {
    if (data.selectedTruck < 0) return;
    for (unsigned short s = 0; s < SLOT_COUNT; ++s) {
        if (!IsSlotShown(s)) continue;
        if (data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), s).IsNone()) DisableSlot(s);
    }
}

bool SelectedTruck::IsSlotShown(unsigned slot) const { return slot < SLOT_COUNT && slotWidgets[slot]->IsVisible(); }

bool SelectedTruck::IsSlotDragSource(unsigned slot) const {
    return slot < SLOT_COUNT && slotWidgets[slot]->dragObject != nullptr;
}

// Coins count until SendCoins clears their flags, so the answer can change within one Update.
bool SelectedTruck::HasPadsToSelect() const {
    for (unsigned s = 0; s < SLOT_COUNT; ++s) {
        if (coinFlags[s] || IsSlotShown(s)) return true;
    }
    return false;
}

KEOSurface* SelectedTruck::GetSlotSurface(unsigned slot) const {
    return slot < SLOT_COUNT ? slotPictures[slot] : nullptr;
}

void SelectedTruck::Display() {
    neverShown = false;
    SetDisabled(false);
    Move(BAR_X, HIDDEN_Y);
    DoMove(At(BAR_X, HIDDEN_Y), At(BAR_X, SHOWN_Y), SLIDE_MS, 0, 0, 0);
}

void SelectedTruck::Hide() {
    // A second call ends here, so the drop targets hear of each closing once.
    if (GetDisabled()) return;
    for (unsigned s = 0; s < SLOT_COUNT; ++s) DisableSlot(s);
    // Starts from the present position, so closing during the slide in makes no jump.
    DoMove(At(x, y), At(BAR_X, HIDDEN_Y), SLIDE_MS, 0, 0, 0);
    SetDisabled(true);
    hideCountdown = 0;
    draggingSlot = -1;
    if (dropTargets) dropTargets->TruckBarClosed();
}

void SelectedTruck::Update() {
    KEOWidgetButton::Update();
    bool coins = false;
    for (bool flag : coinFlags) coins = coins || flag;
    // Waiting for the slide to end lets the coins start from where the bar rests.
    if (!IsMoving() && coins && !GetDisabled()) {
        SendCoins();
        // The countdown is lowered in this same update: from 3 it would go to 2 now, and Hide
        // would come in the second update after this one.
        if (!HasPadsToSelect()) hideCountdown = HIDE_COUNTDOWN_UPDATES;
    }
    if (hideCountdown > 0 && --hideCountdown == 0) Hide();
}

// All coins of the truck fly in one event, from the figure the player held when the truck was
// taken: the credits of the coins may already have been applied by now, one by one.
void SelectedTruck::SendCoins() {
    TKEOPoint<int> from[SLOT_COUNT];
    unsigned count = 0;
    const TKEOPoint<int> bar = GetPosAbs();
    for (unsigned s = 0; s < SLOT_COUNT; ++s) {
        if (!coinFlags[s]) continue;
        // Stored by slot, not by count: with coins in slots 0 and 2, from[1] keeps its default
        // point.
        from[s] = TKEOPoint<int>(bar.x + SLOT_X[s], bar.y + SLOT_Y);
        ++count;
    }
    // Cleared before the checks below, so that Update doesn't try again when no event can be sent.
    ClearCoins();
    if (!events || count == 0 || coinPlayer < 0) return;
    // A player who held 4 coins and took two more gets a flight from 4 to 6.
    events->AddEvent(
        KEONEW UIEventCoinsToPlayer(coinPlayer, coinsAtTake, coinsAtTake + count, false, from[0], from[1], from[2]),
        static_cast<int>(COIN_FLIGHT_DELAY_MS));
}

void SelectedTruck::Draw(KEOGraphics* g) {
    if (!g || neverShown) return;
    g->DrawImage(imageNormal, 0, 0);
    for (unsigned s = 0; s < SLOT_COUNT; ++s) {
        if (slotWidgets[s]->IsVisible() && slotPictures[s]) g->DrawImage(slotPictures[s], SLOT_X[s], SLOT_Y);
    }
    KEOSurface* coin = SceneAssets::Image("icon_coin");
    for (unsigned s = 0; s < SLOT_COUNT; ++s) {
        // Coin slots have no visible widget, so their coins are drawn from the flags.
        if (coinFlags[s]) g->DrawImage(coin, SLOT_X[s] - MARK_OFFSET, SLOT_Y - MARK_OFFSET);
    }
    // The frame goes with the slot: once the slot is hidden, it isn't drawn even if draggingSlot
    // is still set.
    if (draggingSlot >= 0 && draggingSlot < static_cast<int>(SLOT_COUNT) && IsSlotShown(draggingSlot))
        g->DrawImage(SceneAssets::Image("icon_selected"), SLOT_X[draggingSlot] - MARK_OFFSET, SLOT_Y - MARK_OFFSET);
}
