/*
 * Checks the baked resources.xml against what the game relies on: unique ids, files that exist,
 * the expected groups, the expected kinds and animations that fit their sheets. The fixture loads
 * the catalogue anew for each test, and a failed load stops the test before its body runs.
 * Pictures are decoded only to measure the animation sheets.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BundleCatalogue.h"
#include "BundlePicture.h"

namespace {

class BundleCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")))
            << "the baked resources.xml is missing or not well-formed XML";
    }
    BundleCatalogue catalogue;
};

TEST_F(BundleCatalogueTest, IdsAreUniqueAndEveryFileIsInTheBundle) {
    std::set<std::string> ids;
    for (const BundleResource& r : catalogue.GetResources()) {
        EXPECT_FALSE(r.id.empty());
        EXPECT_TRUE(ids.insert(r.id).second) << "id declared twice: " << r.id;
        if (r.kind == "animation") {
            // For an animation the filename is looked up as a resource id, and it must lead to an
            // image.
            const BundleResource* sheet = catalogue.Find(r.filename);
            ASSERT_NE(sheet, nullptr) << r.id << " plays the unknown sheet " << r.filename;
            EXPECT_EQ(sheet->kind, "image") << r.id;
        } else {
            // ReadFile returns nothing for a missing file and for an empty one, so both fail here.
            EXPECT_FALSE(BundleCatalogue::ReadFile(BundleCatalogue::BundlePath(r.filename)).empty())
                << r.id << " names a missing file: " << r.filename;
        }
        if (r.kind == "audio") {
            EXPECT_EQ(r.filename.substr(r.filename.size() - 4), ".ogg") << r.id;
        }
    }
}

TEST_F(BundleCatalogueTest, GroupsAreThoseTheApplicationLoadsPerPhase) {
    const std::vector<std::string> names = catalogue.GetGroupNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"startup", "menu", "animations", "audio", "game", "game_over"}));
    // The set above hides repeats, so the plain count is what shows a name used twice.
    EXPECT_EQ(names.size(), 6u) << "a group name is used twice";

    const BundleResource* logo = catalogue.Find("PublisherLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->group, "startup");
    for (const BundleResource* r : catalogue.OfKind("audio")) {
        EXPECT_EQ(r->group, "audio") << r->id << " would decode during play instead of ahead";
    }
    for (const BundleResource* r : catalogue.OfKind("animation")) {
        EXPECT_EQ(r->group, "animations") << r->id;
    }
    // Released or fetched one by one by the application: never freed with a phase's group.
    for (const char* single : {"startscreen.png", "game_font", "default_font", "MusicMenu"}) {
        const BundleResource* r = catalogue.Find(single);
        ASSERT_NE(r, nullptr) << single;
        EXPECT_EQ(r->group, "") << single;
    }
}

TEST_F(BundleCatalogueTest, EveryResourceTheGameAsksForIsThereWithTheKindItExpects) {
    std::ifstream list(std::string(KEO_TEST_FIXTURES) + "/expected_resources.txt");
    ASSERT_TRUE(list.good());
    std::string line;
    int checked = 0;
    // Problems are gathered and reported together, so one run lists every missing or mistyped
    // resource.
    std::vector<std::string> problems;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string kind, id;
        // The kind comes first, then the id, separated by blanks; the rest of the line is ignored.
        fields >> kind >> id;
        const BundleResource* r = catalogue.Find(id);
        if (r == nullptr) {
            problems.push_back("missing: " + id);
        } else if (r->kind != kind) {
            problems.push_back(id + " is " + r->kind + ", expected " + kind);
        }
        ++checked;
    }
    // Guards against a shortened list, which would otherwise pass with little checked. Missing
    // resources are counted too.
    EXPECT_GT(checked, 300);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// The sheet of an animation as its animated surface reads it: 58 x 58 cells, 16 per row.
struct Sheet {
    int width = 0;
    int height = 0;
    // Whole cells only: a sheet of 928 x 116 has 16 * 2 = 32, and a partial row or column adds
    // none.
    int Cells() const { return (width / 58) * (height / 58); }
};

Sheet ReadSheet(const std::string& file) {
    Sheet sheet;
    BundlePicture picture;
    // An unreadable picture yields a sheet of size zero, which the width and height checks of the
    // caller then report.
    if (!BundlePicture::Read(BundleCatalogue::ReadFile(BundleCatalogue::BundlePath(file)), &picture)) return Sheet{};
    sheet.width = picture.width;
    sheet.height = picture.height;
    return sheet;
}

// The fallback stands in for an absent attribute only; std::stoi throws on a value that doesn't
// start with a number.
int IntAttribute(const BundleResource& r, const std::string& name, int fallback) {
    auto found = r.attributes.find(name);
    return found == r.attributes.end() ? fallback : std::stoi(found->second);
}

TEST_F(BundleCatalogueTest, AnimationsPlayWholeCellsOfTheirSheetsAndOnlyIdlesLoop) {
    const std::vector<const BundleResource*> animations = catalogue.OfKind("animation");
    ASSERT_EQ(animations.size(), 56u);
    for (const BundleResource* a : animations) {
        const BundleResource* image = catalogue.Find(a->filename);
        ASSERT_NE(image, nullptr) << a->id;
        const Sheet sheet = ReadSheet(image->filename);
        EXPECT_EQ(sheet.width, 928) << image->id << ": 16 cells of 58 pixels per row";
        // Needed beside the next check, because a height of 0 also divides by 58 without
        // remainder.
        EXPECT_GT(sheet.height, 0) << image->id;
        EXPECT_EQ(sheet.height % 58, 0) << image->id << " has a partial row of cells";

        const int frames = IntAttribute(*a, "framecount", 1);
        const int offset = IntAttribute(*a, "frameoffset", 0);
        EXPECT_GE(frames, 2) << a->id << " does not move";
        EXPECT_GE(offset, 0) << a->id;
        EXPECT_GE(IntAttribute(*a, "delay", 100), 1) << a->id;
        // Offset and count are in cells. With 32 cells, 16 frames from offset 16 end exactly at
        // the last cell, while offset 17 would need a 33rd.
        EXPECT_LE(offset + frames, sheet.Cells()) << a->id << " runs past the end of its sheet";

        // The length is tested first because the unsigned subtraction would wrap on a shorter id
        // and compare would throw.
        const bool idle = a->id.size() > 5 && a->id.compare(a->id.size() - 5, 5, "_idle") == 0;
        auto loop = a->attributes.find("loop");
        if (idle) {
            // Has to stop the test, since the next line reads through the iterator.
            ASSERT_NE(loop, a->attributes.end()) << a->id;
            EXPECT_EQ(loop->second, "loop") << a->id;
        } else {
            // A sprite returns to its idle only once an extra has finished, which a loop never does.
            EXPECT_TRUE(loop == a->attributes.end() || (loop->second != "loop" && loop->second != "pingpong")) << a->id;
        }
    }
}

}  // namespace
