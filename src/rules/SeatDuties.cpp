/*
 * Turns broadcasts already applied to the local game data into the messages the client on turn
 * owes. Each hook checks the data, sends through the one counting Send, and leaves its marks in
 * shared state: births announced and slots promised per enclosure, whether the taken truck was
 * reported, and how many own echoes are outstanding. EchoReceived lowers that last count, and the
 * stored announcement is answered only at zero. The hooks therefore rely on the caller to apply a
 * broadcast first and to report each own echo.
 */
#include "rules/SeatDuties.h"

#include <vector>

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMFactory.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameMessageSender.h"
#include "core/KEOMemory.h"
#include "core/KEORandom.h"
#include "rules/TGMData.h"
#include "rules/ZooRules.h"

// truckReported starts true so that nothing is reported as emptied before TruckTaken has armed the
// check.
SeatDuties::SeatDuties(GameMessageSender& messageSender)
    : sender(messageSender),
      truckReported(true),
      truckReportWaitsForBar(false),
      truckBarClosed(false),
      pendingEchoes(0),
      announcedSeat(-1) {
    for (unsigned short& announced : announcedBirths) announced = 0;
    for (unsigned& promised : promisedSlots) promised = 0;
}

bool SeatDuties::IsSettledByEcho(unsigned id) {
    return id == GameMessageID::CollectedCoin || id == GameMessageID::TruckEmpty || id == GameMessageID::ChildBorn ||
           id == GameMessageID::ChildPlaced;
}

// The id is read before Transmit because the sender may delete the message there, as TableClient
// does.
void SeatDuties::Send(GameMessage* message) {
    if (!message) return;
    if (IsSettledByEcho(message->GetID())) ++pendingEchoes;
    sender.Transmit(message);
}

void SeatDuties::Send(unsigned id) { Send(GMFactory::CreateGameMessage(id)); }

// The check against zero keeps the unsigned count from wrapping, which would hold back the
// NextPlayer answer.
void SeatDuties::EchoReceived(unsigned id) {
    if (IsSettledByEcho(id) && pendingEchoes > 0) --pendingEchoes;
}

unsigned short SeatDuties::GetAnnouncedBirths(short enclosure) const {
    return enclosure >= 0 && enclosure < ZooData::ENCLOSURE_COUNT ? announcedBirths[enclosure] : 0;
}

void SeatDuties::PadPutOnTruck() { Send(GameMessageID::EndTurn); }

// Clearing both flags arms the report for this truck. With coin, animal, coin, two CollectedCoin
// go out and place 1 stays filled, so TruckEmpty waits until that animal is placed.
void SeatDuties::TruckTaken(GameData& data, Truck& truck) {
    truckReported = false;
    truckBarClosed = false;
    for (unsigned short slot = 0; slot < Truck::SLOT_COUNT; ++slot) {
        if (!truck.GetPad(slot)->IsCoin()) continue;
        Send(GameMessageID::CollectedCoin);
        // The coin has to leave the truck here, or the emptiness check below would still count it.
        truck.RemovePad(slot);
    }
    ReportTruckEmptyIfDone(data);
}

void SeatDuties::PadPlaced(GameData& data, short enclosure) { AnnounceBirthIfDue(data, enclosure); }

void SeatDuties::TruckPadPlaced(GameData& data, short enclosure) {
    AnnounceBirthIfDue(data, enclosure);
    ReportTruckEmptyIfDone(data);
}

void SeatDuties::ReportTruckEmptyIfDone(GameData& data) {
    Truck* truck = data.GetTruck(data.selectedTruck);
    if (truckReported || (truckReportWaitsForBar && !truckBarClosed) || !truck || !truck->IsEmpty()) return;
    // Set before sending, so later calls for the same truck return early and TruckEmpty goes out
    // once per taking.
    truckReported = true;
    truck->available = false;
    Send(GameMessageID::TruckEmpty);
}

void SeatDuties::TruckBarClosed(GameData& data) {
    truckBarClosed = true;
    ReportTruckEmptyIfDone(data);
}

void SeatDuties::AnnounceBirthIfDue(GameData& data, short enclosureIndex) {
    Player* current = data.GetCurrentPlayer();
    const Enclosure* enclosure = current ? current->zooData.GetEnclosure(enclosureIndex) : nullptr;
    if (!enclosure) return;
    unsigned short& announced = announcedBirths[enclosureIndex];
    // Couples still waiting for their echo are counted too. With one couple and nothing announced,
    // 1 > 0 sends a birth; another pad landing before the echo finds 1 <= 1 and stays silent.
    if (ZooRules::CouplesCount(*enclosure) <= announced) return;
    ++announced;
    Send(KEONEW GMChildBorn(enclosureIndex));
}

bool SeatDuties::ChildBorn(GameData& data, short enclosureIndex, const Pad* young, short* youngSlot) {
    if (youngSlot) *youngSlot = -1;
    // The announcement is used up even when no young animal came of it, so a later couple here can
    // be announced.
    if (enclosureIndex >= 0 && enclosureIndex < ZooData::ENCLOSURE_COUNT && announcedBirths[enclosureIndex] > 0)
        --announcedBirths[enclosureIndex];
    Player* current = data.GetCurrentPlayer();
    const Enclosure* enclosure = current ? current->zooData.GetEnclosure(enclosureIndex) : nullptr;
    if (!young || !enclosure) return false;
    const short slot = ChooseYoungSlot(*enclosure, enclosureIndex, *young);
    // No slot to give: enclosure -1 sends the young animal to the barn, and no bit is reserved.
    if (slot < 0) {
        Send(KEONEW GMChildPlaced(*young, -1, 0));
        return true;
    }
    // Reserved until YoungPlaced clears the bit, so a second birth in the meantime can't be given
    // the same slot.
    promisedSlots[enclosureIndex] |= 1u << slot;
    if (youngSlot) *youngSlot = slot;
    Send(KEONEW GMChildPlaced(*young, enclosureIndex, static_cast<unsigned short>(slot)));
    return true;
}

short SeatDuties::ChooseYoungSlot(const Enclosure& enclosure, short index, const Pad& young) const {
    if (!ZooRules::TakesAnimal(enclosure, young) || index < 0 || index >= ZooData::ENCLOSURE_COUNT) return -1;
    std::vector<short> candidates;
    for (short slot = 0; slot < enclosure.GetAnimalSlotsCount(); ++slot) {
        // With slots 0 and 2 unused and mask 100 in binary, slot 2 is held and only slot 0 becomes
        // a candidate.
        const bool held = (promisedSlots[index] >> slot) & 1u;
        if (!enclosure.GetAnimalSlot(slot)->IsUsed() && !held) candidates.push_back(slot);
    }
    if (candidates.empty()) return -1;
    return candidates[static_cast<unsigned>(KEO_Random(0, static_cast<int>(candidates.size()) - 1))];
}

void SeatDuties::YoungPlaced(short enclosure, unsigned short slot) {
    // The barn's -1 has no bit to clear, and a shift of 32 or more would be undefined for a 32-bit
    // unsigned.
    if (enclosure >= 0 && enclosure < ZooData::ENCLOSURE_COUNT && slot < 32) promisedSlots[enclosure] &= ~(1u << slot);
}

void SeatDuties::Swapped(GameData& data, short birthEnclosure) {
    AnnounceBirthIfDue(data, birthEnclosure);
    Send(GameMessageID::MoneyActionSwapDone);
}

void SeatDuties::NextPlayerAnnounced(short seat) { announcedSeat = seat; }

// Both tables are indexed by enclosure and not by seat, so leftovers would be charged to the next
// player's enclosures.
void SeatDuties::TurnChanged() {
    for (unsigned short& announced : announcedBirths) announced = 0;
    for (unsigned& promised : promisedSlots) promised = 0;
}

bool SeatDuties::AnswerAnnouncementWhenSettled() {
    if (announcedSeat < 0 || pendingEchoes > 0) return false;
    const short seat = announcedSeat;
    // Cleared before sending, so one announcement gets one answer.
    announcedSeat = -1;
    Send(KEONEW TGMData<short>(GameMessageID::NextPlayer, seat));
    return true;
}
