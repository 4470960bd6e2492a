#include "board/trucks/FieldTaps.h"

#include <cstdlib>

#include "board/BoardGates.h"
#include "board/trucks/TruckFields.h"
#include "board/ClientLink.h"
#include "board/trucks/FieldsOwner.h"
#include "board/trucks/DropTargets.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/trucks/MarketSelectionButton.h"
#include "board/trucks/SelectedTruck.h"
#include "board/trucks/UnloadHost.h"
#include "board/SeatTurn.h"
#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "rules/Player.h"
#include "rules/ZooRules.h"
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

FieldTaps::FieldTaps(UnloadHost& unloadHost, const BoardGates& boardGates, const SeatTurn& seatTurn,
                     const TruckFields& boardFields, GameData& gameData, ClientLink& gameClient,
                     SelectedTruck& selectedTruck, DropTargets& dropTargets, FieldsOwner& actions, SceneHost& sceneHost)
    : host(unloadHost),
      gates(boardGates),
      seats(seatTurn),
      fields(boardFields),
      data(gameData),
      client(gameClient),
      bar(selectedTruck),
      targets(dropTargets),
      moneyActions(actions),
      screenHost(sceneHost),
      placedSlot(-1),
      tappedField(0) {}

bool FieldTaps::IsPlacementField(unsigned id) {
    return id == TruckFields::ID_BARN_FIELD ||
           (id >= TruckFields::ID_ENCLOSURE_FIELD_FIRST && id < TruckFields::ID_ENCLOSURE_FIELD_FIRST + FIELDS) ||
           (id >= TruckFields::ID_STALL_FIELD_FIRST && id < TruckFields::ID_STALL_FIELD_FIRST + FIELDS);
}

bool FieldTaps::Begin(unsigned field) {
    if (!IsPlacementField(field)) return false;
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

// While a tutorial step runs, a tap on a field places a pad of the taken truck that the field takes: on an enclosure's
// field the first animal that fits there, on its stall field the first stall, on the barn the
// next pad in the truck's order.
int FieldTaps::PadForField(short enclosure, PAD_TYPE kind) const {
    if (data.selectedTruck < 0) return -1;
    if (enclosure < 0) return SelectedTruck::NextSlotToPlace(data);
    Player* current = data.GetCurrentPlayer();
    Enclosure* target = current ? current->zooData.GetEnclosure(enclosure) : nullptr;
    if (!target || !target->IsActive()) return -1;
    for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
        const Pad pad = data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), s);
        if (pad.type != kind) continue;
        if (kind == PAD_TYPE_ANIMAL && ZooRules::TakesAnimal(*target, pad)) return s;
        if (kind == PAD_TYPE_MARKETPLACE && !target->MarketplaceSlotsFull()) return s;
    }
    return -1;
}

bool FieldTaps::IsPlacementAllowed(short enclosure, PAD_TYPE kind) const {
    Pad probe;
    probe.type = kind;
    return gates.Placement(probe, enclosure);
}

bool FieldTaps::PlaceOnField(short enclosure, PAD_TYPE kind) {
    if (!seats.IsOwnerTurn() || data.selectedTruck < 0) return false;
    // One pad at a time: a second tap before the echo would send the same pad again.
    if (placedSlot >= 0 &&
        data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), static_cast<unsigned short>(placedSlot))
                .type != PAD_TYPE_NONE) {
        return false;
    }
    const int truckSlot = PadForField(enclosure, kind);
    if (truckSlot < 0) return false;
    const Pad pad =
        data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), static_cast<unsigned short>(truckSlot));
    short slot = 0;
    if (enclosure >= 0 && pad.type == PAD_TYPE_ANIMAL)
        slot = data.GetCurrentPlayer()->zooData.GetEnclosure(enclosure)->GetNextFreeAnimalSlotID();
    if (!host.PlaceTruckPad(static_cast<unsigned short>(truckSlot), enclosure,
                            static_cast<unsigned short>(slot < 0 ? 0 : slot))) {
        return false;
    }
    placedSlot = truckSlot;
    return true;
}

// Outside the money actions and the tutorial the fields are offered only while a truck pad is
// dragged.
void FieldTaps::ShowPlacementTargets() {
    if (moneyActions.OwnsFields()) {
        moneyActions.UpdateFields();
        return;
    }
    const bool unloading = client.GetState() == CLIENT_STATE_TRUCK_TAKEN && seats.IsOwnerTurn() &&
                           SelectedTruck::NextSlotToPlace(data) >= 0;
    if (bar.GetDraggingSlotID() >= 0) return;
    if (!gates.StepRuns()) {
        targets.HideAvailableEnclosures();
        return;
    }
    for (unsigned e = 0; e < fields.GetEnclosureFields().size(); ++e) {
        const short enclosure = static_cast<short>(e);
        const bool animal = unloading && PadForField(enclosure, PAD_TYPE_ANIMAL) >= 0;
        const bool stall = unloading && PadForField(enclosure, PAD_TYPE_MARKETPLACE) >= 0;
        const bool animalOffered = animal && IsPlacementAllowed(enclosure, PAD_TYPE_ANIMAL);
        const bool stallOffered = stall && IsPlacementAllowed(enclosure, PAD_TYPE_MARKETPLACE);
        fields.GetEnclosureFields()[e]->SetVisible(animalOffered);
        fields.GetEnclosureFields()[e]->SetDisabled(!animalOffered);
        fields.GetStallFields()[e]->SetVisible(stallOffered);
        fields.GetStallFields()[e]->SetDisabled(!stallOffered);
    }
    const bool barnOffered = unloading && IsPlacementAllowed(-1, PAD_TYPE_NONE);
    fields.GetBarnField()->SetVisible(barnOffered);
    fields.GetBarnField()->SetDisabled(!barnOffered);
}
