/*
 * Picks a move by scanning the trucks in index order, without scoring anything. Execute draws if
 * it can and otherwise takes a truck. In that case PlanPlacings first works out a destination for
 * each animal and marketplace pad on a copy of the player, then the take request goes out,
 * followed by one placing message per planned pad.
 */
#include "QAIFallbackMove.h"

#include "GMTruckSlotPlaced.h"
#include "GameData.h"
#include "GameMessageID.h"
#include "KEOLogger.h"
#include "KEOMemory.h"
#include "QAIClient.h"
#include "QAIHelper.h"
#include "TGMData.h"
#include "ZooRules.h"

short QAIFallbackMove::TruckToDrawOnto(const GameData& data) {
    for (unsigned i = 0; i < data.trucks.size(); ++i) {
        if (data.trucks[i].available && !data.trucks[i].IsFull()) return static_cast<short>(i);
    }
    return -1;
}

short QAIFallbackMove::TruckToTake(const GameData& data) {
    for (unsigned i = 0; i < data.trucks.size(); ++i) {
        if (data.trucks[i].available && !data.trucks[i].IsEmpty()) return static_cast<short>(i);
    }
    return -1;
}

namespace {

short EnclosureForAnimal(Player& player, const Pad& pad) {
    // The helper passes over empty enclosures, so a species new to the zoo gets -1 here and falls
    // through to the loop.
    short target = QAIHelper::ZOO_FindEnclosureForAnimal(player.zooData, pad.animalType);
    if (target != -1) return target;
    for (unsigned i = 0; i < player.zooData.enclosures.size(); ++i) {
        const Enclosure& enclosure = player.zooData.enclosures[i];
        if (enclosure.IsActive() && enclosure.AnimalSlotsEmpty()) return static_cast<short>(i);
    }
    return -1;
}

short EnclosureForMarketplace(Player& player) {
    for (unsigned i = 0; i < player.zooData.enclosures.size(); ++i) {
        const Enclosure& enclosure = player.zooData.enclosures[i];
        if (enclosure.IsActive() && !enclosure.MarketplaceSlotsFull()) return static_cast<short>(i);
    }
    return -1;
}

}  // namespace

std::vector<QAIFallbackMove::Placing> QAIFallbackMove::PlanPlacings(const Player& player, const Truck& truck) {
    // Planned on a copy, so that two pads of one truck see each other's places.
    Player planned = player;
    std::vector<Placing> placings;
    for (unsigned short truckSlot = 0; truckSlot < Truck::SLOT_COUNT; ++truckSlot) {
        const Pad& pad = *truck.GetPad(truckSlot);
        // Skipped slots leave gaps in the plan: pads to place in slots 0 and 2 give two entries
        // that keep those slot numbers.
        if (!pad.IsAnimal() && !pad.IsMarketplace()) continue;
        const short enclosure = pad.IsAnimal() ? EnclosureForAnimal(planned, pad) : EnclosureForMarketplace(planned);
        short slot = -1;
        // Slot -1 leaves the choice to the rule, and the slot it returns is recorded for the
        // message.
        if (enclosure != -1) slot = ZooRules::PlaceInEnclosure(planned, pad, enclosure, -1);
        if (slot == -1) planned.zooData.barn.AddPad(pad);
        // When the rule refuses the pad, the chosen enclosure is replaced by -1, so that the entry
        // matches the barn placing planned above.
        placings.push_back(Placing{truckSlot, slot == -1 ? static_cast<short>(-1) : enclosure, slot});
    }
    return placings;
}

bool QAIFallbackMove::Execute(QAIClient* client, unsigned short player, GameData& data) {
    Player* seat = data.GetPlayer(player);
    if (!client || !seat) return false;
    const short drawTruck = TruckToDrawOnto(data);
    if (data.padsLeft > 0 && drawTruck != -1) {
        client->SendMessage(GameMessageID::DrawPadRequest);
        client->SendMessage(KEONEW TGMData<unsigned short>(GameMessageID::PlacePad, static_cast<unsigned short>(drawTruck)));
        return true;
    }
    const short takeTruck = TruckToTake(data);
    if (takeTruck != -1) {
        // The plan reads the truck's pads from data, so it is finished before any message of the
        // move is sent.
        const std::vector<Placing> placings = PlanPlacings(*seat, data.trucks[static_cast<unsigned>(takeTruck)]);
        client->SendMessage(KEONEW TGMData<unsigned short>(GameMessageID::GetTruck, static_cast<unsigned short>(takeTruck)));
        for (const Placing& placing : placings) {
            // The slot is sent unsigned, so -1 becomes 0; enclosure -1 still tells a barn placing
            // from one into slot 0.
            const unsigned short slot = placing.slot < 0 ? 0 : static_cast<unsigned short>(placing.slot);
            client->SendMessage(KEONEW GMTruckSlotPlaced(placing.truckSlot, placing.enclosure, slot));
        }
        return true;
    }
    KEO_LOG_ERROR("Seat %d has no legal move: no pad to draw and no truck to take.", player);
    return false;
}
