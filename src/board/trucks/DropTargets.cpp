#include "board/trucks/DropTargets.h"

#include <cstdio>

#include "board/BoardGates.h"
#include "board/trucks/TruckFields.h"
#include "board/trucks/FieldSelectionButton.h"
#include "rules/GMTruckSlotPlaced.h"
#include "board/ClientLink.h"
#include "rules/GameData.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "ui/KEOWidgetManager.h"
#include "board/trucks/FieldsOwner.h"
#include "board/trucks/DragIDs.h"
#include "board/trucks/MarketSelectionButton.h"
#include "scene/ResHelperFuctions.h"
#include "board/trucks/SelectedTruck.h"
#include "board/SeatTurn.h"
#include "rules/ZooData.h"
#include "scene/SceneHost.h"
#include "rules/ZooLegality.h"

namespace {

// The barn buttons of the zoo pages.
const unsigned BARN_BUTTON_ID = 2;
const int ENCLOSURES = 4;

void Offer(KEOWidgetButton* field, bool offered) {
    if (!field) return;
    field->SetVisible(offered);
    field->SetDisabled(!offered);
}

}  // namespace

bool DropTargets::Offer::AnyField() const {
    for (int e = 0; e < ENCLOSURES; ++e) {
        if (enclosure[e] || stall[e]) return true;
    }
    return false;
}

DropTargets::Offer DropTargets::OfferFor(const ZooData& zoo, const Pad& pad, bool barnAnimalActionRuns) {
    DropTargets::Offer offer;
    if (pad.IsAnimal()) {
        offer.barn = !barnAnimalActionRuns;
        for (int e = 0; e < ENCLOSURES; ++e)
            offer.enclosure[e] = ZooLegality::TakesPad(zoo, pad, static_cast<short>(e));
    } else if (pad.IsMarketplace()) {
        offer.barn = true;
        for (int e = 0; e < ENCLOSURES; ++e) offer.stall[e] = ZooLegality::TakesPad(zoo, pad, static_cast<short>(e));
    }
    return offer;
}

DropTargets::DropTargets(const BoardGates& boardGates, const SeatTurn& seatTurn, TruckFields& boardFields,
                         GameData& gameData, ClientLink& gameClient, SelectedTruck& selectedTruck, FieldsOwner& actions,
                         SceneHost& sceneHost)
    : gates(boardGates),
      seats(seatTurn),
      fields(boardFields),
      data(gameData),
      client(gameClient),
      bar(selectedTruck),
      moneyActions(actions),
      screenHost(sceneHost),
      desiredSlot(NO_SLOT) {}

void DropTargets::Install() {
    auto drop = [this](unsigned target, unsigned object) { return Drop(target, object); };
    if (fields.GetBarnField()) fields.GetBarnField()->dropCallback = drop;
    for (auto* field : fields.GetEnclosureFields()) field->dropCallback = drop;
    for (auto* field : fields.GetStallFields()) field->dropCallback = drop;
    bar.SetDropTargets(this);
}

bool DropTargets::ShowAvailableEnclosures(const Pad& pad) {
    Player* current = data.GetCurrentPlayer();
    if (!current) return false;
    if (KEOWidgetManager* widgets = screenHost.GetWidgetManager())
        widgets->SetWidgetsMouseVisible(BARN_BUTTON_ID, false);
    for (auto* field : fields.GetEnclosureFields()) field->SetSlotsDrawEnabled(true);
    const int action = moneyActions.GetCurrentActionType();
    const DropTargets::Offer offer =
        OfferFor(current->zooData, pad, action == MONEY_ACTION_BUY || action == MONEY_ACTION_MOVE);
    ::Offer(fields.GetBarnField(), offer.barn);
    for (unsigned e = 0; e < fields.GetEnclosureFields().size() && e < ENCLOSURES; ++e)
        ::Offer(fields.GetEnclosureFields()[e], offer.enclosure[e]);
    for (unsigned e = 0; e < fields.GetStallFields().size() && e < ENCLOSURES; ++e)
        ::Offer(fields.GetStallFields()[e], offer.stall[e]);
    return offer.AnyField();
}

void DropTargets::HideAvailableEnclosures() {
    ::Offer(fields.GetBarnField(), false);
    for (auto* field : fields.GetEnclosureFields()) ::Offer(field, false);
    for (auto* field : fields.GetStallFields()) ::Offer(field, false);
    if (KEOWidgetManager* widgets = screenHost.GetWidgetManager())
        widgets->SetWidgetsMouseVisible(BARN_BUTTON_ID, true);
}

int DropTargets::GetCheckedDesiredSlotIDforAnimalPlacement(unsigned enclosureIndex) const {
    if (enclosureIndex >= ENCLOSURES) return -1;
    Player* current = data.GetCurrentPlayer();
    const Enclosure* enclosure = current ? current->zooData.GetEnclosure(static_cast<int>(enclosureIndex)) : nullptr;
    if (!enclosure) return -1;
    if (desiredSlot < static_cast<unsigned>(enclosure->GetAnimalSlotsCount())) {
        const EnclosureSlot* slot = enclosure->GetAnimalSlot(static_cast<short>(desiredSlot));
        if (slot && !slot->IsUsed()) return static_cast<int>(desiredSlot);
    }
    return enclosure->GetNextFreeAnimalSlotID();
}

bool DropTargets::Drop(unsigned target, unsigned object) {
    if (object == DragIDs::BARN_PICK) {
        // The pad picked from a barn during a purchase or a move: that action takes the field.
        return moneyActions.BarnPickDropped(target);
    }
    // Only the pads of the taken truck are placed here; the drawn card or anything else dropped
    // over a field is no placement and must not touch the taken truck.
    if (!DragIDs::IsTruckPad(object)) return false;
    bool taken = false;
    if (seats.IsOwnerTurn() && client.GetState() == CLIENT_STATE_TRUCK_TAKEN) {
        const int slot = SelectedTruck::SlotOfDragID(object, data.selectedTruck);
        // A slot already sent has lost its drag object: the same pad never goes twice.
        if (slot >= 0 && bar.IsSlotDragSource(static_cast<unsigned>(slot))) {
            const Pad pad = data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck),
                                                 static_cast<unsigned short>(slot));
            taken = DropTruckPad(target, static_cast<unsigned short>(slot), pad);
        }
    }
    UpdateSelectedTruckStatus();
    return taken;
}

void DropTargets::TruckBarClosed() {
    HideAvailableEnclosures();
    client.TruckBarClosed();
    fields.RefreshTrucks(data);
}

void DropTargets::UpdateSelectedTruckStatus() {
    if (data.selectedTruck < 0 || !bar.IsOpen()) return;
    if (bar.HasPadsToSelect() || bar.IsClosingByItself()) return;
    HideAvailableEnclosures();
    bar.Hide();
}

bool DropTargets::DropTruckPad(unsigned target, unsigned short truckSlot, const Pad& pad) {
    Player* current = data.GetCurrentPlayer();
    if (!current || !(pad.IsAnimal() || pad.IsMarketplace())) return false;
    if (target == TruckFields::ID_BARN_FIELD) {
        if (!gates.Placement(pad, -1)) return false;
        // Reported once, after the send, like every other drop: one drop advances a step once.
        SendPlacement(truckSlot, -1, 0, pad, "barn");
        gates.ReportDropPad(-1, PAD_TYPE_NONE);
        return true;
    }
    const bool enclosureField =
        target >= TruckFields::ID_ENCLOSURE_FIELD_FIRST && target < TruckFields::ID_ENCLOSURE_FIELD_FIRST + ENCLOSURES;
    const bool stallField =
        target >= TruckFields::ID_STALL_FIELD_FIRST && target < TruckFields::ID_STALL_FIELD_FIRST + ENCLOSURES;
    if (!enclosureField && !stallField) return false;
    const short enclosure = static_cast<short>(
        target - (enclosureField ? TruckFields::ID_ENCLOSURE_FIELD_FIRST : TruckFields::ID_STALL_FIELD_FIRST));
    // An animal goes only onto its enclosure field; a stall onto the stall place or the enclosure.
    if (pad.IsAnimal() && !enclosureField) return false;
    if (!ZooLegality::TakesPad(current->zooData, pad, enclosure) || !gates.Placement(pad, enclosure)) return false;
    char where[16];
    std::snprintf(where, sizeof(where), "%s:%d", pad.IsAnimal() ? "encl" : "market", enclosure);
    const short slot =
        pad.IsAnimal() ? static_cast<short>(GetCheckedDesiredSlotIDforAnimalPlacement(static_cast<unsigned>(enclosure)))
                       : 0;
    SendPlacement(truckSlot, enclosure, slot < 0 ? 0 : slot, pad, where);
    gates.ReportDropPad(enclosure, pad.IsAnimal() ? PAD_TYPE_ANIMAL : PAD_TYPE_MARKETPLACE);
    return true;
}

void DropTargets::SendPlacement(unsigned short truckSlot, short enclosure, short slot, const Pad& pad,
                                const char* where) {
    Pad described = pad;
    KEO_LOG_DEBUG("placing %s in %s from truck:%d truckslot:%d ", GetPadDescription(described).c_str(), where,
                  data.selectedTruck, truckSlot);
    client.SendMsg(KEONEW GMTruckSlotPlaced(truckSlot, enclosure, static_cast<unsigned short>(slot)));
    bar.DisableSlot(truckSlot);
}
