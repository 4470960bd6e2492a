#include "board/trucks/FieldTaps.h"

#include <cstdlib>

#include "board/seat/BoardGates.h"
#include "board/trucks/TruckFields.h"
#include "board/trucks/FieldsOwner.h"
#include "board/trucks/DropTargets.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/trucks/MarketSelectionButton.h"
#include "board/trucks/SelectedTruck.h"
#include "board/trucks/UnloadHost.h"
#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "rules/Player.h"
#include "scene/SceneHost.h"
#include "ui/KEOWidgetManager.h"

namespace {

const unsigned FIELDS = 4;

TKEOPoint<int> TouchPoint(const SceneHost& host) {
    const KEOWidgetManager* widgets = host.GetWidgetManager();
    if (!widgets) return TKEOPoint<int>();
    return TKEOPoint<int>(static_cast<int>(widgets->eventX), static_cast<int>(widgets->eventY));
}

}  // namespace

FieldTaps::FieldTaps(UnloadHost& ownerMoves, const BoardGates& boardGates, const TruckFields& boardFields,
                     GameData& gameData, SelectedTruck& selectedTruck, DropTargets& dropTargets, FieldsOwner& actions,
                     SceneHost& sceneHost)
    : moves(ownerMoves),
      gates(boardGates),
      fields(boardFields),
      data(gameData),
      bar(selectedTruck),
      targets(dropTargets),
      moneyActions(actions),
      screenHost(sceneHost),
      tappedField(0) {}

bool FieldTaps::IsPlacementField(unsigned id) {
    return id == TruckFields::ID_BARN_FIELD ||
           (id >= TruckFields::ID_ENCLOSURE_FIELD_FIRST && id < TruckFields::ID_ENCLOSURE_FIELD_FIRST + FIELDS) ||
           (id >= TruckFields::ID_STALL_FIELD_FIRST && id < TruckFields::ID_STALL_FIELD_FIRST + FIELDS);
}

bool FieldTaps::Begin(unsigned field) {
    // While a money action runs the fields are its own: a touch that it leaves (the barn pick is
    // placed only by a drop) is no placement of a truck pad either.
    if (!IsPlacementField(field) || moneyActions.OwnsFields()) return false;
    tappedField = field;
    tapStart = TouchPoint(screenHost);
    return true;
}

bool FieldTaps::StillClean(unsigned field) const {
    const TKEOPoint<int> now = TouchPoint(screenHost);
    return tappedField == field && std::abs(now.x - tapStart.x) <= TAP_DISTANCE &&
           std::abs(now.y - tapStart.y) <= TAP_DISTANCE;
}

void FieldTaps::Left(unsigned field) {
    if (IsPlacementField(field) && !StillClean(field)) tappedField = 0;
}

bool FieldTaps::End(unsigned field) {
    if (!IsPlacementField(field)) return false;
    const bool clean = StillClean(field);
    tappedField = 0;
    if (!clean) return true;
    if (field == TruckFields::ID_BARN_FIELD) return PlaceOnField(-1, PAD_TYPE_NONE);
    if (field >= TruckFields::ID_STALL_FIELD_FIRST)
        return PlaceOnField(static_cast<short>(field - TruckFields::ID_STALL_FIELD_FIRST), PAD_TYPE_MARKETPLACE);
    return PlaceOnField(static_cast<short>(field - TruckFields::ID_ENCLOSURE_FIELD_FIRST), PAD_TYPE_ANIMAL);
}

// While a tutorial step runs, a tap on a field places a pad of the taken truck that the field
// takes: on an enclosure's field the first animal that fits there, on its stall field the first
// stall, on the barn the next pad in the truck's order.
int FieldTaps::PadForField(short enclosure, PAD_TYPE kind) const {
    if (data.selectedTruck < 0) return -1;
    if (enclosure < 0) {
        const int next = SelectedTruck::NextSlotToPlace(data);
        return next >= 0 && moves.MayPlaceTruckPad(static_cast<unsigned short>(next), -1) ? next : -1;
    }
    for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
        if (data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), s).type != kind) continue;
        if (moves.MayPlaceTruckPad(s, enclosure)) return s;
    }
    return -1;
}

bool FieldTaps::PlacementOnItsWay() const {
    for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
        const Pad pad = data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), s);
        if ((pad.IsAnimal() || pad.IsMarketplace()) && !bar.IsSlotDragSource(s)) return true;
    }
    return false;
}

bool FieldTaps::PlaceOnField(short enclosure, PAD_TYPE kind) {
    // One pad at a time: the next tap waits until the last placement's echo is in.
    if (data.selectedTruck < 0 || PlacementOnItsWay()) return false;
    const int truckSlot = PadForField(enclosure, kind);
    if (truckSlot < 0) return false;
    const Pad pad =
        data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), static_cast<unsigned short>(truckSlot));
    short slot = 0;
    if (enclosure >= 0 && pad.type == PAD_TYPE_ANIMAL)
        slot = data.GetCurrentPlayer()->zooData.GetEnclosure(enclosure)->GetNextFreeAnimalSlotID();
    return moves.PlaceTruckPad(static_cast<unsigned short>(truckSlot), enclosure,
                               static_cast<unsigned short>(slot < 0 ? 0 : slot));
}

// Outside the money actions and the tutorial the fields are offered only while a truck pad is
// dragged.
void FieldTaps::ShowPlacementTargets() {
    if (moneyActions.OwnsFields()) {
        moneyActions.UpdateFields();
        return;
    }
    if (bar.GetDraggingSlotID() >= 0) return;
    if (!gates.StepRuns()) {
        targets.HideAvailableEnclosures();
        return;
    }
    for (unsigned e = 0; e < fields.GetEnclosureFields().size(); ++e) {
        const short enclosure = static_cast<short>(e);
        const bool animalOffered = PadForField(enclosure, PAD_TYPE_ANIMAL) >= 0;
        const bool stallOffered = PadForField(enclosure, PAD_TYPE_MARKETPLACE) >= 0;
        fields.GetEnclosureFields()[e]->SetVisible(animalOffered);
        fields.GetEnclosureFields()[e]->SetDisabled(!animalOffered);
        fields.GetStallFields()[e]->SetVisible(stallOffered);
        fields.GetStallFields()[e]->SetDisabled(!stallOffered);
    }
    const bool barnOffered = PadForField(-1, PAD_TYPE_NONE) >= 0;
    fields.GetBarnField()->SetVisible(barnOffered);
    fields.GetBarnField()->SetDisabled(!barnOffered);
}
