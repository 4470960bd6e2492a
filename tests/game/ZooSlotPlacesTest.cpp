/*
 * Checks that every animal slot of the owner's zoo lies at its fixed place and that the page draws
 * the animal there. The fixture starts a match and waits for the owner's turn to be idle. The test
 * then fills the zoo data directly, brings the page in line with it and compares both the slots
 * and the shown sprites with one table of places.
 */
#include <gtest/gtest.h>

#include <string>

#include "Enclosure.h"
#include "EnclosureSlot.h"
#include "InGameFixture.h"
#include "SpriteBase.h"
#include "WidgetZoo.h"
#include "ZooData.h"

namespace {

const unsigned short OWNER = 0;

// Every slot of the owner's zoo holds an animal of one species, the extra enclosure included.
class ZooSlotPlacesTest : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        // A fatal failure inside a helper only returns from that helper; the macro makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(StartMatch(2));
        ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); }));
    }
    ZooData& OwnersZoo() const { return *TheBoard()->GetGameData()->GetPlayersZooData(OWNER); }
    WidgetZoo* OwnersPage() const { return TheBoard()->GetZooPages()[OWNER]; }
    void FillEveryAnimalSlot(ANIMAL_TYPE species) {
        // The extra enclosure has to be added before the loop, so that its slots are filled along
        // with the others.
        OwnersZoo().AddExtraEnclosure();
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            Enclosure* enclosure = OwnersZoo().GetEnclosure(e);
            for (short s = 0; s < enclosure->GetAnimalSlotsCount(); ++s)
                enclosure->GetAnimalSlot(s)->SetUp(Pad::Animal(species, ANIMAL_GENDER_MALE), nullptr);
        }
        // The animals were written straight into the zoo data, so the page has to be told: first
        // to unlock its extra enclosure, then to take over the new contents.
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
    {0, 0, 318, 71},  {0, 1, 337, 85},  {0, 2, 272, 88},  {0, 3, 301, 91},  {1, 0, 194, 87},  {1, 1, 179, 113},
    {1, 2, 149, 128}, {1, 3, 185, 145}, {1, 4, 169, 163}, {2, 0, 292, 141}, {2, 1, 324, 157}, {2, 2, 273, 168},
    {2, 3, 341, 184}, {2, 4, 302, 191}, {2, 5, 284, 223}, {3, 0, 91, 86},   {3, 1, 60, 106},  {3, 2, 92, 126},
    {3, 3, 56, 136},  {3, 4, 84, 163},
};

TEST_F(ZooSlotPlacesTest, EveryAnimalStandsAtItsOwnSlot) {
    ASSERT_NO_FATAL_FAILURE(FillEveryAnimalSlot(ANIMAL_TYPE_CAMEL));
    ASSERT_NO_FATAL_FAILURE(TheBoard()->ViewZoo(OWNER, true));
    harness->StepFrames(2);
    Capture("zoo-every-slot.png");
    // The table holds 4, 5, 6 and 5 slots for enclosures 0 to 3, 20 places in all.
    for (const SlotPlace& place : SLOT_PLACES) {
        SCOPED_TRACE("enclosure " + std::to_string(place.enclosure) + " slot " + std::to_string(place.slot));
        const EnclosureSlot* slot = OwnersZoo().GetEnclosure(place.enclosure)->GetAnimalSlot(place.slot);
        ASSERT_NE(nullptr, slot);
        EXPECT_EQ(place.x, slot->GetPosX());
        EXPECT_EQ(place.y, slot->GetPosY());
        SpriteBase* sprite = OwnersPage()->GetShownSprite(place.enclosure, place.slot, false);
        ASSERT_NE(nullptr, sprite);
        // A sprite is placed at its slot less a fixed offset, the same for all slots. For slot 0
        // of enclosure 0 that is 318 - ANIMAL_OFFSET_X. The cast compares whole pixels.
        EXPECT_EQ(place.x - WidgetZoo::ANIMAL_OFFSET_X, static_cast<int>(sprite->GetPosX()));
        EXPECT_EQ(place.y - WidgetZoo::ANIMAL_OFFSET_Y, static_cast<int>(sprite->GetPosY()));
    }
}

}  // namespace
