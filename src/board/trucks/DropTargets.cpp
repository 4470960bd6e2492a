/*
 * Lights the fields that take a pad and turns drops on them into placements. Install hooks the
 * fields and the bar to this object; ShowAvailableEnclosures then offers fields according to the
 * zoo's rules, and Drop sorts what lands on them by its drag id. A barn pick goes to the money
 * actions, a truck pad through DropTruckPad to the owner's moves. After a truck pad's drop the bar
 * is checked and closed when it has nothing left to give.
 */
#include "board/trucks/DropTargets.h"

#include "board/trucks/TruckFields.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/seat/ClientLink.h"
#include "rules/GameData.h"
#include "ui/KEOWidgetManager.h"
#include "board/trucks/FieldsOwner.h"
#include "board/trucks/DragIDs.h"
#include "board/trucks/MarketSelectionButton.h"
#include "board/trucks/SelectedTruck.h"
#include "board/trucks/UnloadHost.h"
#include "rules/ZooData.h"
#include "scene/SceneHost.h"
#include "rules/ZooLegality.h"

namespace {

// The barn buttons of the zoo pages.
const unsigned BARN_BUTTON_ID = 2;
const int ENCLOSURES = 4;

// Hidden and disabled go together, so a field that is not offered neither shows nor reacts. A null
// field is skipped, which lets callers pass a field that may not exist.
void Offer(KEOWidgetButton* field, bool offered) {
    if (!field) return;
    field->SetVisible(offered);
    field->SetDisabled(!offered);
}

}  // namespace

// The barn is left out on purpose of the count: the result tells whether the pad fits anywhere
// else.
bool DropTargets::Offer::AnyField() const {
    for (int e = 0; e < ENCLOSURES; ++e) {
        if (enclosure[e] || stall[e]) return true;
    }
    return false;
}

// Works from its arguments alone and touches no widget. A pad that is neither animal nor stall
// gets the offer as constructed.
DropTargets::Offer DropTargets::OfferFor(const ZooData& zoo, const Pad& pad, bool barnAnimalActionRuns) {
    DropTargets::Offer offer;
    if (pad.IsAnimal()) {
        // A purchase or move in progress withholds the barn from an animal; a stall keeps it.
        offer.barn = !barnAnimalActionRuns;
        for (int e = 0; e < ENCLOSURES; ++e)
            offer.enclosure[e] = ZooLegality::TakesPad(zoo, pad, static_cast<short>(e));
    } else if (pad.IsMarketplace()) {
        offer.barn = true;
        for (int e = 0; e < ENCLOSURES; ++e) offer.stall[e] = ZooLegality::TakesPad(zoo, pad, static_cast<short>(e));
    }
    return offer;
}

DropTargets::DropTargets(TruckFields& boardFields, GameData& gameData, ClientLink& gameClient,
                         SelectedTruck& selectedTruck, FieldsOwner& actions, UnloadHost& ownerMoves,
                         SceneHost& sceneHost)
    : fields(boardFields),
      data(gameData),
      client(gameClient),
      bar(selectedTruck),
      moneyActions(actions),
      moves(ownerMoves),
      screenHost(sceneHost),
      desiredSlot(NO_SLOT) {}

void DropTargets::Install() {
    // The callback holds this object by pointer, so the object must outlive the fields' use of it.
    // Only fields that exist at this call are hooked.
    auto drop = [this](unsigned target, unsigned object) { return Drop(target, object); };
    if (fields.GetBarnField()) fields.GetBarnField()->dropCallback = drop;
    for (auto* field : fields.GetEnclosureFields()) field->dropCallback = drop;
    for (auto* field : fields.GetStallFields()) field->dropCallback = drop;
    bar.SetDropTargets(this);
}

// False means that no enclosure or stall field takes the pad, or that nobody is on turn;
// TruckPadDrag answers it by offering the barn explanation.
bool DropTargets::ShowAvailableEnclosures(const Pad& pad) {
    Player* current = data.GetCurrentPlayer();
    if (!current) return false;
    // The zoo pages' barn button takes no mouse while fields are offered. HideAvailableEnclosures
    // gives it back, so each showing needs a hiding later.
    if (KEOWidgetManager* widgets = screenHost.GetWidgetManager())
        widgets->SetWidgetsMouseVisible(BARN_BUTTON_ID, false);
    for (auto* field : fields.GetEnclosureFields()) field->SetSlotsDrawEnabled(true);
    const int action = moneyActions.GetCurrentActionType();
    const DropTargets::Offer offer =
        OfferFor(current->zooData, pad, action == MONEY_ACTION_BUY || action == MONEY_ACTION_MOVE);
    ::Offer(fields.GetBarnField(), offer.barn);
    // Bounded by both the fields present and the four entries of the offer, so a shorter list is
    // not overrun.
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

// Prefers the slot the finger points at and falls back to the next free one. With desiredSlot 2 in
// an enclosure of 5 slots the result is 2 if that slot is unused, otherwise whatever
// GetNextFreeAnimalSlotID gives. An index past the last enclosure, no current player or no
// enclosure gives -1.
int DropTargets::GetCheckedDesiredSlotIDforAnimalPlacement(unsigned enclosureIndex) const {
    if (enclosureIndex >= ENCLOSURES) return -1;
    Player* current = data.GetCurrentPlayer();
    const Enclosure* enclosure = current ? current->zooData.GetEnclosure(static_cast<int>(enclosureIndex)) : nullptr;
    if (!enclosure) return -1;
    // A desired slot at or past the count, for instance one left from a larger enclosure, is
    // passed over without being looked up.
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
    const int slot = SelectedTruck::SlotOfDragID(object, data.selectedTruck);
    // A negative slot means the id matches no slot of the selected truck; the placement is then
    // not tried.
    const bool taken = slot >= 0 && DropTruckPad(target, static_cast<unsigned short>(slot));
    // Asked after the drop, since a placement that was sent has disabled its slot in the bar. It
    // runs after a refused drop too.
    UpdateSelectedTruckStatus();
    return taken;
}

void DropTargets::TruckBarClosed() {
    HideAvailableEnclosures();
    client.TruckBarClosed();
    fields.RefreshTrucks(data);
}

// Closes the bar once no pad in it can be picked. A bar that is already closing by itself is left
// alone, so it is not hidden a second time.
void DropTargets::UpdateSelectedTruckStatus() {
    if (data.selectedTruck < 0 || !bar.IsOpen()) return;
    if (bar.HasPadsToSelect() || bar.IsClosingByItself()) return;
    HideAvailableEnclosures();
    bar.Hide();
}

// Translates the field's id into an enclosure index by taking off the first id of its range: the
// third enclosure field and the third stall field both give 2. The barn field becomes -1, and an
// id outside these ranges is refused.
bool DropTargets::DropTruckPad(unsigned target, unsigned short truckSlot) {
    if (target == TruckFields::ID_BARN_FIELD) return moves.PlaceTruckPad(truckSlot, -1, 0);
    const bool enclosureField =
        target >= TruckFields::ID_ENCLOSURE_FIELD_FIRST && target < TruckFields::ID_ENCLOSURE_FIELD_FIRST + ENCLOSURES;
    const bool stallField =
        target >= TruckFields::ID_STALL_FIELD_FIRST && target < TruckFields::ID_STALL_FIELD_FIRST + ENCLOSURES;
    if (!enclosureField && !stallField) return false;
    const short enclosure = static_cast<short>(
        target - (enclosureField ? TruckFields::ID_ENCLOSURE_FIELD_FIRST : TruckFields::ID_STALL_FIELD_FIRST));
    // An animal goes only onto its enclosure field, into the free slot nearest the finger; a stall
    // onto the stall place or the enclosure.
    const Pad pad = data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), truckSlot);
    if (pad.IsAnimal() && !enclosureField) return false;
    const int slot = pad.IsAnimal() ? GetCheckedDesiredSlotIDforAnimalPlacement(static_cast<unsigned>(enclosure)) : 0;
    // Without a usable slot 0 is sent, because a negative value would wrap to a huge unsigned one.
    // PlacePadMove does not check the slot; it is settled when the placement is applied.
    return moves.PlaceTruckPad(truckSlot, enclosure, static_cast<unsigned short>(slot < 0 ? 0 : slot));
}
