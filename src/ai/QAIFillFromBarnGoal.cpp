/*
 * Scores an enclosure at its full points when the barn alone can complete it with animals of its
 * species.
 */
#include "ai/QAIFillFromBarnGoal.h"

#include "rules/Enclosure.h"
#include "rules/GameData.h"

QAIFillFromBarnGoal::QAIFillFromBarnGoal(short enclosureIndex) : QAIGoal(1.0f), enclosure(enclosureIndex) {}

bool QAIFillFromBarnGoal::Evaluate(QAI* engine, QAIPlayer* record, GameData& data) {
    Player* seat = SeatOf(record, data);
    if (!engine || !seat || enclosure < 0) return false;
    const Enclosure* target = seat->zooData.GetEnclosure(enclosure);
    if (!target || target->AnimalSlotsFull()) return false;
    const ANIMAL_TYPE species = target->GetAnimalType();
    const Barn& barn = seat->zooData.barn;
    const int freeSlots = target->GetAnimalSlotsCount() - target->GetAnimalCount();
    // It is all or nothing: with 3 free slots, 3 matching animals in the barn qualify and 2 make
    // the goal not apply.
    if (!barn.HasAnimalType(species) || barn.GetAnimalCount(species) < freeSlots) return false;
    score = static_cast<float>(target->fullPoints);
    return true;
}
