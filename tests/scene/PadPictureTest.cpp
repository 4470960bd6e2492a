/*
 * Checks what GetPadDescription and GetMediumSurface return for the same pad: its text, and either
 * a picture from the catalogue or null with one printed line. The fixture fills the shared
 * resource manager with stub pictures before the test and deletes the manager afterwards. A table
 * of pads then goes through both functions, with standard output captured only around the picture
 * lookup.
 */
#include "scene/ResHelperFuctions.h"

#include <gtest/gtest.h>

#include <string>

#include "StubPicture.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"

namespace {

// A catalogue of every medium pad icon but the young camel's; the functions only hand out the
// catalogue's objects.
class PadPictureTest : public testing::Test {
protected:
    // Registers 20 ids: 8 grown animals, 7 young ones, 4 stalls and the coin.
    void SetUp() override {
        const char* species[] = {"flamingo", "camel",      "leopard", "elephant",
                                 "panda",    "chimpanzee", "zebra",   "kangaroo"};
        for (const char* s : species) {
            Add(std::string("icon_") + s);
            // The std::string makes this a comparison of text; two plain char pointers would be
            // compared by address.
            if (std::string(s) != "camel") Add(std::string("icon_") + s + "_child");
        }
        for (int kind = 1; kind <= 4; ++kind) Add("stand_icon" + std::to_string(kind));
        Add("icon_coin");
    }
    // The manager is shared by the whole process, so its entries would otherwise still be there
    // for the next test.
    void TearDown() override { KEOResourceManager::DeleteResourceManager(); }

    static void Add(const std::string& id) {
        KEOResourceManager::SharedResourceManager()->AddResource(id, KEONEW StubPicture(id));
    }
    static KEOSurface* Catalogue(const std::string& id) {
        return dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
    }
};

// Sets the raw kind on a default pad, which allows values such as 7 that the Pad factory functions
// used below do not make.
Pad WithKind(int kind) {
    Pad pad;
    pad.type = static_cast<PAD_TYPE>(kind);
    return pad;
}

// The description is used twice: as the expected text of the pad and, in rows without an icon, as
// the end of the printed line.
struct PadCase {
    const char* name;
    Pad pad;
    const char* icon;  // null: no picture, and the missing-picture line
    const char* description;
};

TEST_F(PadPictureTest, EveryPadHasItsIconAndDescriptionOrSaysWhichIsMissing) {
    const PadCase cases[] = {
        {"young zebra", Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE, true), "icon_zebra_child",
         "PAD_TYPE_ANIMAL-zebra_child"},
        {"male flamingo", Pad::Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_MALE), "icon_flamingo",
         "PAD_TYPE_ANIMAL-flamingo"},
        {"female flamingo", Pad::Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_FEMALE), "icon_flamingo",
         "PAD_TYPE_ANIMAL-flamingo"},
        {"grown kangaroo", Pad::Animal(ANIMAL_TYPE_KANGAROO, ANIMAL_GENDER_MALE), "icon_kangaroo",
         "PAD_TYPE_ANIMAL-kangaroo"},
        {"stall 4", Pad::Marketplace(MARKETPLACE_TYPE_4), "stand_icon4", "PAD_TYPE_MARKETPLACE-stand4"},
        {"coin", Pad::Coin(), "icon_coin", "PAD_TYPE_COIN"},
        {"no pad", Pad(), nullptr, "PAD_TYPE_NONE"},
        {"species 0", Pad::Animal(ANIMAL_TYPE_NONE, ANIMAL_GENDER_MALE), nullptr,
         "PAD_TYPE_ANIMAL-unknown animal type"},
        {"species 9, young", Pad::Animal(static_cast<ANIMAL_TYPE>(9), ANIMAL_GENDER_NONE, true), nullptr,
         "PAD_TYPE_ANIMAL-unknown animal type"},
        {"stall kind 0", Pad::Marketplace(MARKETPLACE_TYPE_NONE), nullptr,
         "PAD_TYPE_MARKETPLACE-error getting MARKETPLACE_TYPE"},
        {"kind 7", WithKind(7), nullptr, "error getting padtype"},
        {"young camel, not in the catalogue", Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE, true), nullptr,
         "PAD_TYPE_ANIMAL-camel_child"},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pad pad = c.pad;
        EXPECT_EQ(c.description, GetPadDescription(pad));
        // The capture starts after the description was fetched, so the output compared below comes
        // from the picture lookup alone.
        testing::internal::CaptureStdout();
        KEOSurface* icon = GetMediumSurface(pad);
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.icon) {
            EXPECT_EQ(Catalogue(c.icon), icon);
            // Catalogue gives null for an id it can't find as a surface, and two nulls would pass
            // the comparison above.
            EXPECT_NE(nullptr, icon);
            EXPECT_EQ("", out);
        } else {
            EXPECT_EQ(nullptr, icon);
            // The whole output is compared, so a second line would fail too. The pad of kind 7
            // must print "Failed to find medium surface for: error getting padtype".
            EXPECT_EQ(std::string("Failed to find medium surface for: ") + c.description + "\n", out);
        }
    }
    // The grown camel is unaffected by its young one's missing icon.
    Pad camel = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
    EXPECT_EQ(Catalogue("icon_camel"), GetMediumSurface(camel));
}

}  // namespace
