/*
 * Compares where the animal sprites of each zoo page stand with the places the match data gives
 * their slots. CheckAnimalPlaces pairs the page at each index with the zoo of the seat of that
 * number and hands both to CheckPage, which goes through the enclosures and their animal slots.
 * The first mismatch is put into words there, and that text ends the search and is returned
 * unchanged.
 */
#include "ZooPageChecker.h"

#include "board/Board.h"
#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "rules/GameData.h"
#include "scene/SpriteBase.h"
#include "board/zoo/WidgetZoo.h"
#include "rules/ZooData.h"

#include <cmath>
#include <vector>

namespace {

// An animal on its way (a swap, a barn swap, a flight in) is judged once it has landed.
std::string CheckPage(const WidgetZoo& page, const ZooData& zoo, size_t seat) {
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        const Enclosure* enclosure = zoo.GetEnclosure(e);
        for (short s = 0; enclosure && s < enclosure->GetAnimalSlotsCount(); ++s) {
            const SpriteBase* animal = page.GetShownSprite(e, s, false);
            const EnclosureSlot* slot = enclosure->GetAnimalSlot(s);
            if (!animal || !slot || animal->IsMoving()) continue;
            // The sprite's position is rounded before the offset is added, so one at 99.6 counts
            // as 100; from there the match must be exact.
            const long x = std::lround(animal->GetPosX()) + WidgetZoo::ANIMAL_OFFSET_X;
            const long y = std::lround(animal->GetPosY()) + WidgetZoo::ANIMAL_OFFSET_Y;
            if (x == slot->GetPosX() && y == slot->GetPosY()) continue;
            return "the animal of seat " + std::to_string(seat) + ", enclosure " + std::to_string(e) + ", slot " +
                   std::to_string(s) + " stands at (" + std::to_string(x) + ", " + std::to_string(y) +
                   ") instead of its place (" + std::to_string(slot->GetPosX()) + ", " +
                   std::to_string(slot->GetPosY()) + ")";
        }
    }
    return std::string();
}

}  // namespace

std::string ZooPageChecker::CheckAnimalPlaces(Board& board) {
    GameData* data = board.GetGameData();
    const std::vector<WidgetZoo*>& pages = board.GetZooPages();
    // Without match data the loop does not run, and the result is the same empty text as for a
    // board in order.
    for (size_t seat = 0; data && seat < pages.size(); ++seat) {
        const ZooData* zoo = data->GetPlayersZooData(static_cast<unsigned short>(seat));
        if (!pages[seat] || !zoo) continue;
        const std::string breach = CheckPage(*pages[seat], *zoo, seat);
        if (!breach.empty()) return breach;
    }
    return std::string();
}
