/*
 * Measures how near one enclosure is to being full. The constructor used decides whether it is
 * looked up by kind or by index, and the number of free animal slots then selects one of three
 * formulas.
 */
#include "ai/QAIFillEnclosureGoal.h"

#include <algorithm>

#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "ai/QAIStatistics.h"

QAIFillEnclosureGoal::QAIFillEnclosureGoal(ENC_TYPE type, float goalPriority)
    : QAIGoal(goalPriority), enclosureType(type), enclosureIndex(-1) {}

QAIFillEnclosureGoal::QAIFillEnclosureGoal(short index, float goalPriority)
    : QAIGoal(goalPriority), enclosureType(ENC_TYPE_BY_INDEX), enclosureIndex(index) {}

Enclosure* QAIFillEnclosureGoal::FindEnclosure(Player& seat) const {
    if (enclosureType != ENC_TYPE_BY_INDEX) return QAIHelper::ZOO_EnclosureByType(seat, enclosureType);
    return seat.zooData.GetEnclosure(enclosureIndex);
}

bool QAIFillEnclosureGoal::Evaluate(QAI*, QAIPlayer* record, GameData& data) {
    Player* seat = SeatOf(record, data);
    Enclosure* enclosure = seat ? FindEnclosure(*seat) : nullptr;
    if (!enclosure || !enclosure->IsActive()) return false;

    const short animals = enclosure->GetAnimalCount();
    const short freeSlots = static_cast<short>(enclosure->GetAnimalSlotsCount() - animals);
    if (freeSlots <= 0) {
        // The coins count only until they are given: 10 points with 2 coins score 12 before the
        // payout and 10 after it.
        score = static_cast<float>(enclosure->fullPoints + (enclosure->coinsGiven ? 0 : enclosure->coinsWhenFull));
    } else if (freeSlots == 1) {
        score = static_cast<float>(enclosure->oneShortPoints);
    } else {
        const Pad species = Pad::Animal(enclosure->GetAnimalType(), ANIMAL_GENDER_NONE);
        const unsigned short left = QAIStatistics::SharedStatistics()->GetDeckCount(species);
        const float chance = static_cast<float>(left) / static_cast<float>(freeSlots);
        // The factor is capped at 1. With 3 animals, 4 free slots and 2 of the species left, the
        // score is 3 * 0.5 = 1.5.
        score = static_cast<float>(animals * std::min(1.0, static_cast<double>(chance)));
    }
    return true;
}
