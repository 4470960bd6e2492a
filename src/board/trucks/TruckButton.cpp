/*
 * Shows one truck as a wagon button with child slots and takes the drawn card dropped on it. A
 * drop is merely passed on: the host decides on the move and its answer is returned, while the
 * pads shown change when Refresh is given the truck. CreateSlots has to run before Refresh or
 * SetSelected can reach a slot, since both walk the list it fills.
 */
#include "board/trucks/TruckButton.h"

#include "board/trucks/DragIDs.h"
#include "board/trucks/UnloadHost.h"
#include "core/KEOMemory.h"
#include "scene/SceneAssets.h"
#include "scene/ResHelperFuctions.h"
#include "rules/Truck.h"
#include "board/trucks/TruckSlotButton.h"

namespace {

const int SLOT_X[] = {35, 65, 95};
const int SLOT_Y = 2;
const int SLOT_W = 41;
const int SLOT_H = 42;

}  // namespace

TruckButton::TruckButton(unsigned id, KEOButtonListener* owner, unsigned short index, UnloadHost& unloadHost)
    : KEOWidgetButton(id, owner),
      truckIndex(index),
      selected(false),
      selectedSurface(SceneAssets::Image("wagon_norm")),
      unselectedSurface(SceneAssets::Image("wagon_norm")),
      host(unloadHost) {
    KEOSurface* wagon = unselectedSurface;
    imageNormal = wagon;
    imagePressed = wagon;
    imageDisabled = wagon;
}

TruckButton::~TruckButton() {}

bool TruckButton::ObjectDropped(unsigned short objectId) {
    if (objectId != DragIDs::CARD) return false;
    return host.PutDrawnPadOnTruck(truckIndex);
}

void TruckButton::SetSelected(bool value) {
    if (value == selected) return;
    selected = value;
    imageNormal = selected ? selectedSurface : unselectedSurface;
    for (TruckSlotButton* slot : slotButtons) slot->TruckUpdated(value);
    MarkDirty();
}

// Meant to run once: a second call would append another set of children under the same ids.
void TruckButton::CreateSlots() {
    for (unsigned s = 0; s < Truck::SLOT_COUNT; ++s) {
        TruckSlotButton* slot = KEONEW TruckSlotButton(SLOT_ID_FIRST + s, nullptr);
        slot->Resize(SLOT_X[s], SLOT_Y, SLOT_W, SLOT_H);
        slot->selectedImage = SceneAssets::Image("icon_selected");
        slot->SetVisible(false);
        AddWidget(slot);
        slotButtons.push_back(slot);
    }
}

void TruckButton::Refresh(const Truck& truck) {
    for (unsigned s = 0; s < slotButtons.size(); ++s) {
        const Pad* pad = truck.GetPad(static_cast<unsigned short>(s));
        const bool used = pad && pad->type != PAD_TYPE_NONE;
        slotButtons[s]->SetVisible(used);
        // An emptied slot is hidden with its last picture still in it; the pass that shows the
        // slot again composes the new one.
        if (!used) continue;
        Pad copy = *pad;
        slotButtons[s]->SetPadImage(GetMediumSurface(copy), copy.animalGender);
        slotButtons[s]->MarkDirty();
    }
}
