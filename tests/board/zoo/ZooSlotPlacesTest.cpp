/*
 * Fills every animal and marketplace slot of the owner's zoo, then compares where things appear
 * with two tables of pixel places. The rules data is written first and the zoo page is brought in
 * line with it afterwards, since the page's sprites and the composed overview items are both
 * checked against that data. One test follows each animal from its slot to its sprite on the page.
 * The other checks the pad items composed for the overview, marketplace stalls included. Both save
 * a picture at the end of their setup or checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "InGameFixture.h"
#include "scene/SpriteBase.h"
#include "board/zoo/WidgetZoo.h"
#include "rules/ZooData.h"
#include "board/zoo/ZooOverview.h"
#include "board/zoo/ZooOverviewContainer.h"

namespace {

const unsigned short OWNER = 0;

// Every slot of the owner's zoo holds an animal of one species, the extra enclosure included.
class ZooSlotPlacesTest : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        // A fatal failure inside a helper only leaves that helper, so the wrapper is what stops
        // the set-up here instead of going on without a match.
        ASSERT_NO_FATAL_FAILURE(StartMatch(2));
        ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); }));
    }
    ZooData& OwnersZoo() const { return *TheBoard()->GetGameData()->GetPlayersZooData(OWNER); }
    WidgetZoo* OwnersPage() const { return TheBoard()->GetZooPages()[OWNER]; }
    // Writes the pads straight into the rules data, with no moves played. The extra enclosure is
    // added before the loops, which run over all ENCLOSURE_COUNT enclosures and so fill it too.
    // The page is unlocked and synced only once the data is complete.
    void FillEveryAnimalSlot(ANIMAL_TYPE species) {
        OwnersZoo().AddExtraEnclosure();
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            Enclosure* enclosure = OwnersZoo().GetEnclosure(e);
            for (short s = 0; s < enclosure->GetAnimalSlotsCount(); ++s)
                enclosure->GetAnimalSlot(s)->SetUp(Pad::Animal(species, ANIMAL_GENDER_MALE), nullptr);
        }
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            Enclosure* enclosure = OwnersZoo().GetEnclosure(e);
            for (unsigned short s = 0; s < enclosure->GetMarketplaceSlotsCount(); ++s)
                enclosure->GetMarketplaceSlot(s)->SetUp(Pad::Marketplace(MARKETPLACE_TYPE_2), nullptr);
        }
        OwnersPage()->DoExtraEnclosureUnlock(0);
        OwnersPage()->SyncWithZoo();
        // The extra enclosure fades in for half a second; its animals come with its end.
        harness->Wait(700);
    }
};

struct SlotPlace {
    int enclosure;
    short slot;
    int x, y;
};

// The slot places of every zoo page.
const SlotPlace SLOT_PLACES[] = {
    {0, 0, 318, 71},  {0, 1, 337, 85},  {0, 2, 272, 88},  {0, 3, 301, 91},  {1, 0, 194, 87},
    {1, 1, 179, 113}, {1, 2, 149, 128}, {1, 3, 185, 145}, {1, 4, 169, 163}, {2, 0, 292, 141},
    {2, 1, 324, 157}, {2, 2, 273, 168}, {2, 3, 341, 184}, {2, 4, 302, 191}, {2, 5, 284, 223},
    {3, 0, 91, 86},   {3, 1, 60, 106},  {3, 2, 92, 126},  {3, 3, 56, 136},  {3, 4, 84, 163},
};

TEST_F(ZooSlotPlacesTest, EveryAnimalStandsAtItsOwnSlot) {
    ASSERT_NO_FATAL_FAILURE(FillEveryAnimalSlot(ANIMAL_TYPE_CAMEL));
    ASSERT_NO_FATAL_FAILURE(TheBoard()->ViewZoo(OWNER, true));
    harness->StepFrames(2);
    Capture("zoo-every-slot.png");
    for (const SlotPlace& place : SLOT_PLACES) {
        SCOPED_TRACE("enclosure " + std::to_string(place.enclosure) + " slot " + std::to_string(place.slot));
        const EnclosureSlot* slot = OwnersZoo().GetEnclosure(place.enclosure)->GetAnimalSlot(place.slot);
        ASSERT_NE(nullptr, slot);
        EXPECT_EQ(place.x, slot->GetPosX());
        EXPECT_EQ(place.y, slot->GetPosY());
        SpriteBase* sprite = OwnersPage()->GetShownSprite(place.enclosure, place.slot, false);
        ASSERT_NE(nullptr, sprite);
        // The sprite's place is the slot's place less a fixed offset. The cast drops any fraction
        // of a pixel before the comparison.
        EXPECT_EQ(place.x - WidgetZoo::ANIMAL_OFFSET_X, static_cast<int>(sprite->GetPosX()));
        EXPECT_EQ(place.y - WidgetZoo::ANIMAL_OFFSET_Y, static_cast<int>(sprite->GetPosY()));
    }
}

// The small places of the owner's zoo in the overview, from the first seat's zoo origin (21, 9).
struct OverviewPlace {
    int enclosure;
    short slot;
    bool stall;
    // Compared with an item's x and y as they stand, with no origin added. Enclosure, slot and
    // stall only label the place in a failure's trace.
    int x, y;
};

// Twenty animal slots (4 + 5 + 6 + 5) and five stalls, two of them in enclosure 0, make 25 places,
// no two alike.
const OverviewPlace OVERVIEW_PLACES[] = {
    {0, 0, false, 124, 9},  {0, 1, false, 82, 29},  {0, 2, false, 103, 29}, {0, 3, false, 124, 29},
    {0, 0, true, 82, 9},    {0, 1, true, 103, 9},   {1, 0, false, 51, 29},  {1, 1, false, 51, 49},
    {1, 2, false, 51, 69},  {1, 3, false, 51, 89},  {1, 4, false, 51, 109}, {1, 0, true, 51, 9},
    {2, 0, false, 82, 59},  {2, 1, false, 101, 59}, {2, 2, false, 124, 59}, {2, 3, false, 82, 79},
    {2, 4, false, 103, 79}, {2, 5, false, 124, 79}, {2, 0, true, 82, 99},   {3, 0, false, 20, 9},
    {3, 1, false, 20, 29},  {3, 2, false, 20, 49},  {3, 3, false, 20, 69},  {3, 4, false, 20, 89},
    {3, 0, true, 20, 110},
};

TEST_F(ZooSlotPlacesTest, TheOverviewShowsEveryPadOfAZooAtItsOwnPlace) {
    ASSERT_NO_FATAL_FAILURE(FillEveryAnimalSlot(ANIMAL_TYPE_ZEBRA));
    std::vector<OverviewItem> icons;
    // Keeps only the pads in the top left corner, below 160 in both directions. The farthest
    // places in the table are x 124 and y 110, so none of them is cut off.
    for (const OverviewItem& item : ZooOverview::Compose(*TheBoard()->GetGameData(), false, false))
        if (item.kind == OverviewItem::PAD && item.x < 160 && item.y < 160) icons.push_back(item);
    // Equal counts here and exactly one hit per place below together pair icons and places one to
    // one: a stray, missing or doubled icon fails the test.
    ASSERT_EQ(sizeof(OVERVIEW_PLACES) / sizeof(OVERVIEW_PLACES[0]), icons.size());
    for (const OverviewPlace& place : OVERVIEW_PLACES) {
        SCOPED_TRACE("enclosure " + std::to_string(place.enclosure) + (place.stall ? " stall " : " slot ") +
                     std::to_string(place.slot));
        int found = 0;
        for (const OverviewItem& icon : icons) found += icon.x == place.x && icon.y == place.y ? 1 : 0;
        EXPECT_EQ(1, found);
    }
    TheBoard()->GetZooOverview()->Show();
    harness->Wait(700);
    Capture("zoo-overview-every-place.png");
}

}  // namespace
