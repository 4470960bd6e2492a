/*
 * Walks depth first through the placements of a queue of pads. Run loads the queue and the working
 * copy, Search takes the front pad and hands it to a placing method, and that method changes the
 * zoo, calls Search for the rest and then undoes its change. An empty queue leads to Leaf, which
 * reports the placement to the record. The queue, the placings and the seat are shared by all
 * levels, so each method must leave them as it found them.
 */
#include "ai/QAIPlacingSearch.h"

#include <algorithm>

#include "rules/GameData.h"
#include "core/KEOLogger.h"
#include "ai/QAI.h"
#include "ai/QAIHelper.h"
#include "ai/QAIPlayer.h"
#include "rules/ZooRules.h"

// The front of the queue is the end of the array, so pushing and popping move no other pad.
bool QAIPlacingSearch::Queue::PushFront(const QAIPad& pad) {
    if (count == CAPACITY) return false;
    pads[count++] = pad;
    return true;
}

bool QAIPlacingSearch::Placings::Append(const QAIPadPlacing& placing) {
    if (count == CAPACITY) return false;
    entries[count++] = placing;
    return true;
}

QAIPlacingSearch::QAIPlacingSearch(QAI& searchEngine, QAIPlayer& seatRecord, std::vector<QAIGoal*>& standingGoals,
                                   GameData& base, GameData& scratch, short evaluatedTruck)
    : engine(searchEngine),
      record(seatRecord),
      goals(standingGoals),
      before(base),
      work(scratch),
      seat(nullptr),
      truck(evaluatedTruck),
      seatIndex(seatRecord.GetPlayerID()) {}

void QAIPlacingSearch::Run(GameData& data, const std::deque<QAIPad>& start, const std::vector<QAIPadPlacing>& placed) {
    if (!data.GetPlayer(seatIndex)) return;
    pads = Queue();
    // Filled from the back so that the order survives: for A, B, C the pushes are C, B, A and A is
    // at the front. A ninth pad is refused, and the search ends before anything is recorded.
    for (std::deque<QAIPad>::const_reverse_iterator pad = start.rbegin(); pad != start.rend(); ++pad) {
        if (!pads.PushFront(*pad)) {
            KEO_LOG_ERROR("Too many pads to search (%u); the truck is not evaluated.",
                          static_cast<unsigned>(start.size()));
            return;
        }
    }
    placings = Placings();
    for (const QAIPadPlacing& placing : placed) placings.Append(placing);
    work = data;
    // The seat is looked up after the assignment, since copying into work may move its players.
    seat = work.GetPlayer(seatIndex);
    Search();
}

void QAIPlacingSearch::Leaf() {
    const float value = engine.EvaluateDelta(goals, &record, before, work);
    leafPlacings.assign(placings.entries, placings.entries + placings.count);
    record.UpdateTruckEvaluation(truck, value, leafPlacings);
}

void QAIPlacingSearch::Search() {
    if (pads.Empty()) {
        Leaf();
        return;
    }
    const Pad pad = pads.Front().pad;
    const short enclosures = static_cast<short>(seat->zooData.enclosures.size());
    bool placed = false;
    if (pad.IsAnimal()) {
        // An enclosure found for the species is the only one tried; with -1 every enclosure gets
        // its own branch.
        const short target = QAIHelper::ZOO_FindEnclosureForAnimal(seat->zooData, pad.animalType);
        if (target == -1) {
            for (short i = 0; i < enclosures; ++i) PlaceAnimal(i, false, placed);
        } else {
            PlaceAnimal(target, true, placed);
        }
    } else if (pad.IsMarketplace()) {
        for (short i = 0; i < enclosures; ++i) PlaceMarketplace(i);
    } else if (pad.IsCoin()) {
        CollectCoin();
        return;
    }
    // The barn is a further choice for a stall, whose placing never sets the flag. For an animal
    // it is tried when no enclosure took it, or when it only went into empty ones.
    if ((pad.IsAnimal() || pad.IsMarketplace()) && !placed) PlaceInBarn();
}

// Notes the first male and first female before they are sterilized, because their genders cannot
// be read back afterwards. Unbreed restores just these two slots, so ENC_SterilizeCouple has to
// change the same ones.
bool QAIPlacingSearch::Breed(Enclosure& enclosure, const Pad& parent, short& male, short& female) {
    male = -1;
    female = -1;
    for (short s = 0; s < enclosure.GetAnimalSlotsCount(); ++s) {
        const EnclosureSlot& slot = enclosure.animalSlots[static_cast<unsigned>(s)];
        if (!slot.IsUsed() || !slot.GetPad()->IsAnimal()) continue;
        if (male == -1 && slot.GetPad()->animalGender == ANIMAL_GENDER_MALE) male = s;
        if (female == -1 && slot.GetPad()->animalGender == ANIMAL_GENDER_FEMALE) female = s;
    }
    if (male == -1 || female == -1) return false;
    // Pushed before the couple is changed, so a full queue returns false with nothing to undo.
    if (!pads.PushFront(QAIPad(ZooRules::MakeYoung(parent.animalType), QAIPad::BORN))) return false;
    QAIHelper::ENC_SterilizeCouple(enclosure);
    return true;
}

void QAIPlacingSearch::Unbreed(Enclosure& enclosure, short male, short female) {
    enclosure.animalSlots[static_cast<unsigned>(male)].GetPad()->animalGender = ANIMAL_GENDER_MALE;
    enclosure.animalSlots[static_cast<unsigned>(female)].GetPad()->animalGender = ANIMAL_GENDER_FEMALE;
}

void QAIPlacingSearch::PlaceAnimal(short index, bool alwaysPlaced, bool& placed) {
    Enclosure& enclosure = seat->zooData.enclosures[static_cast<unsigned>(index)];
    const QAIPad front = pads.Front();
    Pad pad = front.pad;
    const short slot = QAIHelper::ENC_AddAnimal(enclosure, pad, -1);
    if (slot == -1) return;
    // A count of 1 means the enclosure was empty before; the flag then stays as it is, so that
    // keeping the animal in the barn is also explored.
    if (alwaysPlaced || enclosure.GetAnimalCount() > 1) placed = true;

    // The parent must be off the queue before Breed puts the young in front, so that the young is
    // placed next.
    pads.PopFront();
    // Young animals came from no truck slot and get no placing. The flag also covers a full list,
    // so that only an entry really added is removed later.
    const bool recorded =
        !pad.animalChild && placings.Append(QAIPadPlacing(static_cast<uint16_t>(front.truckSlot), index, slot));
    short male = -1;
    short female = -1;
    const bool born = QAIHelper::ENC_CheckForChild(enclosure) && Breed(enclosure, pad, male, female);

    Search();

    // Search has restored the queue, so the young is in front again. The genders are reset before
    // the slot is cleared, since the animal just added may be one of the couple.
    if (born) {
        pads.PopFront();
        Unbreed(enclosure, male, female);
    }
    if (recorded) placings.RemoveLast();
    pads.PushFront(front);
    enclosure.animalSlots[static_cast<unsigned>(slot)].Clear();
}

void QAIPlacingSearch::PlaceMarketplace(short index) {
    Enclosure& enclosure = seat->zooData.enclosures[static_cast<unsigned>(index)];
    const QAIPad front = pads.Front();
    Pad pad = front.pad;
    const short slot = QAIHelper::ENC_AddMarketplace(enclosure, pad);
    if (slot == -1) return;
    pads.PopFront();
    const bool recorded = placings.Append(QAIPadPlacing(static_cast<uint16_t>(front.truckSlot), index, slot));

    Search();

    if (recorded) placings.RemoveLast();
    pads.PushFront(front);
    enclosure.marketplaceSlots[static_cast<unsigned>(slot)].Clear();
}

// Places the pad in the barn, recorded as enclosure and slot -1, and takes the same steps back
// after the search.
void QAIPlacingSearch::PlaceInBarn() {
    const QAIPad front = pads.Front();
    Barn& barn = seat->zooData.barn;
    barn.AddPad(front.pad);
    pads.PopFront();
    const bool recorded =
        !front.pad.animalChild && placings.Append(QAIPadPlacing(static_cast<uint16_t>(front.truckSlot), -1, -1));

    Search();

    if (recorded) placings.RemoveLast();
    pads.PushFront(front);
    // Equal pads are identical, so taking out any one of them restores the barn exactly.
    barn.pads.erase(std::find(barn.pads.begin(), barn.pads.end(), front.pad));
}

// A coin offers no choice, so there is one branch and no placing; the coin gained is paid back
// afterwards.
void QAIPlacingSearch::CollectCoin() {
    const QAIPad front = pads.Front();
    ZooRules::GainCoins(*seat, 1);
    pads.PopFront();

    Search();

    pads.PushFront(front);
    ZooRules::PayCoins(*seat, 1);
}
