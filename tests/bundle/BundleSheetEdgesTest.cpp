// The animals' sprite sheets have clean edges: where an animal's outline fades into the
// transparent cell, its pixels keep the colours of the animal next to them. An edge pixel whose
// colour is far from every colour of the animal around it (the green fringe that a glyph's edge
// colour leaves when colour and coverage are mixed up) shows as a coloured halo on the board.

#include "BundleCatalogue.h"
#include "BundlePicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int CELL = 58;
const int CELLS_PER_ROW = 16;
// Partly covered pixels carry their colour in few bits: below this coverage the colour says
// little, and the eye hardly sees it.
const int EDGE_MIN_ALPHA = 48;
// Pixels at least this opaque are the animal's body, not its edge.
const int BODY_MIN_ALPHA = 224;
// How far (in any channel) an edge pixel may be from the nearest body colour around it.
const int EDGE_COLOUR_DISTANCE = 96;
// From this row of a cell down lies the animal's ground shadow, translucent by design, whose
// edge pixels blend the shadow's colour with the feet; the outline above it is judged.
const int GROUND_ROW = 44;

using Sheet = BundlePicture;

int Distance(const unsigned char* a, const unsigned char* b) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a[c] - b[c]));
    return d;
}

// Edge pixels of one cell above the ground whose colour is far from every colour of the figure
// in that cell (its pixels that are at least body-opaque): colour that is not in the animal.
std::vector<std::string> StrayEdgePixels(const Sheet& sheet, int cellX, int cellY) {
    std::vector<const unsigned char*> body;
    for (int y = cellY; y < cellY + CELL; ++y)
        for (int x = cellX; x < cellX + CELL; ++x)
            if (sheet.At(x, y)[3] >= BODY_MIN_ALPHA) body.push_back(sheet.At(x, y));
    std::vector<std::string> stray;
    if (body.empty()) return stray;
    for (int y = cellY; y < cellY + GROUND_ROW; ++y)
        for (int x = cellX; x < cellX + CELL; ++x) {
            const unsigned char* p = sheet.At(x, y);
            if (p[3] < EDGE_MIN_ALPHA || p[3] >= BODY_MIN_ALPHA) continue;
            int nearest = 256;
            for (const unsigned char* b : body) nearest = std::min(nearest, Distance(p, b));
            if (nearest > EDGE_COLOUR_DISTANCE) {
                std::ostringstream where;
                where << "(" << x << "," << y << ") rgba " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]) << ","
                      << int(p[3]);
                stray.push_back(where.str());
            }
        }
    return stray;
}

TEST(BundleSheetEdgesTest, NoCellHasAnEdgePixelFarFromTheAnimalsColours) {
    BundleCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")));
    std::set<std::string> sheets;
    for (const BundleResource* animation : catalogue.OfKind("animation")) sheets.insert(animation->filename);
    ASSERT_FALSE(sheets.empty());
    for (const std::string& file : sheets) {
        SCOPED_TRACE(file);
        Sheet sheet;
        // An animation names its sheet by the sheet's image id.
        const BundleResource* image = catalogue.Find(file);
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(
            BundlePicture::Read(BundleCatalogue::ReadFile(BundleCatalogue::BundlePath(image->filename)), &sheet));
        ASSERT_EQ(0, sheet.width % CELL);
        size_t count = 0;
        std::string examples;
        for (int cellY = 0; cellY + CELL <= sheet.height; cellY += CELL)
            for (int cellX = 0; cellX + CELL <= sheet.width && cellX < CELL * CELLS_PER_ROW; cellX += CELL)
                for (const std::string& pixel : StrayEdgePixels(sheet, cellX, cellY)) {
                    if (count++ < 5) examples += " " + pixel;
                }
        EXPECT_EQ(0u, count) << "stray edge pixels, among them:" << examples;
    }
}

}  // namespace
