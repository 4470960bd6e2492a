/*
 * Builds a small picture of the whole match as a flat list of items and draws that list. On each
 * Draw, Compose reads the game data and appends the background, marks, enclosures, trucks,
 * optional barns and player details; DrawItem then paints the items in list order, so later ones
 * lie on top. The two toggle buttons only flip the flags that Draw passes to Compose, so their
 * effect appears with the next drawing. Init has to supply the game data first, as nothing is
 * drawn without it. Closing is left to the parent container, which is asked to hide.
 */
#include "board/zoo/ZooOverview.h"

#include <cstdio>

#include "scene/CharacterPictures.h"
#include "rules/GameData.h"
#include "gfx/KEOGraphics.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneHost.h"
#include "scene/SceneAssets.h"
#include "rules/Player.h"
#include "scene/ResHelperFuctions.h"
#include "rules/Truck.h"
#include "board/zoo/ZooOverviewContainer.h"

namespace {

const char* const CLICK = "SFX_04_Button_Click";
const char* const CLOSE_IMAGE = "dialog_close";

// Positions for one seat, all relative to the overview's origin. Slot offsets are added to zooX
// and zooY, while barn pads are placed from barnX and barnY.
struct SeatPlaces {
    int zooX, zooY;
    int marksX, marksY;
    int avatarX, avatarY;
    int figureX, figureY;
    int barnX, barnY;
};

const SeatPlaces SEATS[] = {
    {21, 9, 52, 9, 107, 107, 86, 125, 0, 0},
    {178, 9, 209, 9, 267, 107, 246, 125, 160, 0},
    {338, 9, 369, 9, 427, 107, 406, 125, 320, 0},
    {21, 170, 52, 170, 107, 267, 86, 285, 0, 160},
    {178, 170, 209, 170, 267, 267, 246, 285, 160, 160},
};
// Derived from the table, so it follows when a row is added; it caps ShownSeats and bounds the
// barn loops.
const unsigned short SEAT_PLACES = sizeof(SEATS) / sizeof(SEATS[0]);

struct Offset {
    int dx, dy;
};

// Places of the slots relative to a seat's zoo origin, per enclosure.
const Offset ANIMALS_0[] = {{103, 0}, {61, 20}, {82, 20}, {103, 20}};
// Seat 1 has its zoo origin at (178, 9), so its second stall in enclosure 0 is drawn at (260, 9).
const Offset STALLS_0[] = {{61, 0}, {82, 0}};
const Offset ANIMALS_1[] = {{30, 20}, {30, 40}, {30, 60}, {30, 80}, {30, 100}};
const Offset STALLS_1[] = {{30, 0}};
const Offset ANIMALS_2[] = {{61, 50}, {80, 50}, {103, 50}, {61, 70}, {82, 70}, {103, 70}};
const Offset STALLS_2[] = {{61, 90}};
// The -1 puts this column one pixel left of the seat's zoo origin.
const Offset ANIMALS_3[] = {{-1, 0}, {-1, 20}, {-1, 40}, {-1, 60}, {-1, 80}};
const Offset STALLS_3[] = {{-1, 101}};

// The counts must not exceed the lengths of the arrays they go with, since the loops in
// ComposeEnclosures index by them without another check.
struct EnclosurePlaces {
    const Offset* animals;
    short animalCount;
    const Offset* stalls;
    unsigned short stallCount;
};

// Indexed by enclosure number, so the order of the rows matters.
const EnclosurePlaces ENCLOSURES[] = {
    {ANIMALS_0, 4, STALLS_0, 2},
    {ANIMALS_1, 5, STALLS_1, 1},
    {ANIMALS_2, 6, STALLS_2, 1},
    {ANIMALS_3, 5, STALLS_3, 1},
};
// Also the last index of ENCLOSURES and the upper bound of the loop over them. This enclosure is
// shown only while it is active.
const int EXTRA_ENCLOSURE = 3;

const int WAGON_X = 387;
const int TRUCK_TOP = 210;
const int TRUCK_ROW = 21;
const int TRUCK_FIRST_PAD_X = 445;
const int TRUCK_PAD_STEP = 20;

OverviewItem Image(const char* id, int x, int y) { return OverviewItem{OverviewItem::IMAGE, id, Pad(), x, y}; }

OverviewItem PadIcon(const Pad& pad, int x, int y) { return OverviewItem{OverviewItem::PAD, std::string(), pad, x, y}; }

OverviewItem Text(const std::string& text, int x, int y) { return OverviewItem{OverviewItem::TEXT, text, Pad(), x, y}; }

// Seats 0 to 2 always have their place; seats 3 and 4 only when that many play.
unsigned short ShownSeats(const GameData& data) {
    // Two players still give 3, four give 4, and more than five are cut to the 5 rows of SEATS.
    // Callers must therefore expect seats that have no player.
    unsigned short count = data.GetPlayerCount();
    if (count < 3) count = 3;
    return count < SEAT_PLACES ? count : SEAT_PLACES;
}

}  // namespace

// Both flags start as false, and the toggles are created with the pictures that stand for "off".
// The game data stays null until Init.
ZooOverview::ZooOverview(unsigned id, SceneHost* screenHost)
    : KEOWidget(id),
      background(SceneAssets::Image("overview_background")),
      gameData(nullptr),
      barnToggle(nullptr),
      visitorToggle(nullptr),
      showBarns(false),
      showVisitorPoints(false),
      screen(screenHost) {
    modal = true;
    buffered = false;
    SetMouseMoveListener(this);
    barnToggle = SceneAssets::PictureButton(BUTTON_BARNS, this, "overview_barn_button_norm", 335, 170, 58, 58);
    AddWidget(barnToggle, "Overview_Handle_ show barns");
    visitorToggle = SceneAssets::PictureButton(BUTTON_VISITORS, this, "overview_visitor_button_hi", 335, 226, 58, 58);
    AddWidget(visitorToggle, "Overview_Handle show visitor points");
    // The close button takes its width and height from its picture, unlike the toggles with their
    // fixed 58 by 58.
    KEOSurface* closeImage = SceneAssets::Image(CLOSE_IMAGE);
    KEOWidgetButton* close =
        SceneAssets::PictureButton(BUTTON_CLOSE, this, CLOSE_IMAGE, 339, 280, SceneAssets::ImageWidth(closeImage, 0),
                                   SceneAssets::ImageHeight(closeImage, 0));
    close->imageDisabled = nullptr;
    close->SetName("Overview Close Button");
    AddWidget(close, "BackButton");
}

ZooOverview::~ZooOverview() {}

// Keeps only the pointer, so the data must outlive this widget or be replaced by another call.
void ZooOverview::Init(GameData* data) { gameData = data; }

std::string ZooOverview::Figure(int value) {
    // Large enough for any 32-bit int: at most 11 characters with the sign, then the x and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%dx", value);
    return text;
}

// The order of the calls is the stacking order: barns cover the enclosures and trucks, and the
// avatars and figures come last so that they stay visible over the barns.
std::vector<OverviewItem> ZooOverview::Compose(GameData& data, bool withBarns, bool withVisitorPoints) {
    std::vector<OverviewItem> items;
    items.push_back(Image("overview_background", 0, 0));
    ComposePlayerMarks(data, items);
    ComposeEnclosures(data, items);
    ComposeTrucks(data, items);
    if (withBarns) ComposeBarns(data, items);
    ComposePlayerInfo(data, withVisitorPoints, items);
    return items;
}

// The marks are drawn for a seat even without a player, so a match of two still shows three marked
// places; only the extra marks need a player whose extra enclosure is active.
void ZooOverview::ComposePlayerMarks(GameData& data, std::vector<OverviewItem>& items) {
    for (unsigned short seat = 0; seat < ShownSeats(data); ++seat) {
        const SeatPlaces& at = SEATS[seat];
        items.push_back(Image("overview_marks", at.marksX, at.marksY));
        Player* player = data.GetPlayer(seat);
        const Enclosure* extra = player ? player->zooData.GetEnclosure(EXTRA_ENCLOSURE) : nullptr;
        if (extra && extra->IsActive()) items.push_back(Image("overview_marks_extra", at.zooX, at.zooY));
    }
}

// The gender icon goes in after the pad, 3 left and 16 up from its corner, so it lies over the pad
// where they overlap. Stalls return before that, and an animal of neither gender gets no icon.
void ZooOverview::ComposeSlot(const Pad& pad, bool animal, int x, int y, std::vector<OverviewItem>& items) {
    items.push_back(PadIcon(pad, x, y));
    if (!animal) return;
    if (pad.animalGender == ANIMAL_GENDER_MALE) items.push_back(Image("icon_male", x - 3, y - 16));
    if (pad.animalGender == ANIMAL_GENDER_FEMALE) items.push_back(Image("icon_female", x - 3, y - 16));
}

void ZooOverview::ComposeEnclosures(GameData& data, std::vector<OverviewItem>& items) {
    for (unsigned short seat = 0; seat < ShownSeats(data); ++seat) {
        Player* player = data.GetPlayer(seat);
        if (!player) continue;
        const SeatPlaces& at = SEATS[seat];
        for (int index = 0; index <= EXTRA_ENCLOSURE; ++index) {
            const Enclosure* enclosure = player->zooData.GetEnclosure(index);
            if (!enclosure || (index == EXTRA_ENCLOSURE && !enclosure->IsActive())) continue;
            const EnclosurePlaces& places = ENCLOSURES[index];
            // Bounded by the places table rather than by the enclosure, so only slots with a known
            // position are drawn; a slot the enclosure does not have is skipped.
            for (short s = 0; s < places.animalCount; ++s) {
                const EnclosureSlot* slot = enclosure->GetAnimalSlot(s);
                if (!slot || !slot->IsUsed()) continue;
                ComposeSlot(*slot->GetPad(), true, at.zooX + places.animals[s].dx, at.zooY + places.animals[s].dy,
                            items);
            }
            for (unsigned short s = 0; s < places.stallCount; ++s) {
                const EnclosureSlot* slot = enclosure->GetMarketplaceSlot(s);
                if (!slot || !slot->IsUsed()) continue;
                ComposeSlot(*slot->GetPad(), false, at.zooX + places.stalls[s].dx, at.zooY + places.stalls[s].dy,
                            items);
            }
        }
    }
}

// The pads stand packed from the right in slot order, so a truck that is being unloaded shows
// what is still on it, with no hole and no empty slot asked for a picture.
void ZooOverview::ComposeTruck(const Truck& truck, int row, std::vector<OverviewItem>& items) {
    const int y = TRUCK_TOP + TRUCK_ROW * row;
    items.push_back(Image("overview_wagon", WAGON_X, y));
    // Counts drawn pads, not slots: with slots 0 and 2 filled, the pads stand at x 445 and 425.
    int shown = 0;
    for (unsigned short slot = 0; slot < Truck::SLOT_COUNT; ++slot) {
        const Pad* pad = truck.GetPad(slot);
        if (!pad || pad->type == PAD_TYPE_NONE) continue;
        items.push_back(PadIcon(*pad, TRUCK_FIRST_PAD_X - TRUCK_PAD_STEP * shown, y));
        ++shown;
    }
}

void ZooOverview::ComposeTrucks(GameData& data, std::vector<OverviewItem>& items) {
    // The truck's index is also its row, 21 pixels apart from 210 down. A missing truck leaves its
    // row blank and the others keep their places.
    for (unsigned short t = 0; t < data.GetPlayerCount(); ++t) {
        const Truck* truck = data.GetTruck(t);
        if (truck) ComposeTruck(*truck, t, items);
    }
}

// Covers all five places, unlike the parts that stop at ShownSeats. Seats 3 and 4 get the empty
// picture when nobody plays there, while seat 2 keeps the normal one even in a match of two.
void ZooOverview::ComposeBarns(GameData& data, std::vector<OverviewItem>& items) {
    const unsigned short players = data.GetPlayerCount();
    for (unsigned short seat = 0; seat < SEAT_PLACES; ++seat) {
        const SeatPlaces& at = SEATS[seat];
        const bool inMatch = seat < 3 || seat < players;
        items.push_back(Image(inMatch ? "overview_barn" : "overview_barn_empty", at.barnX, at.barnY));
    }
    // A second pass, so that every panel is already in the list and none can cover the pads of a
    // neighbouring barn.
    for (unsigned short seat = 0; seat < SEAT_PLACES; ++seat) {
        ComposeBarnContent(data, seat, SEATS[seat].barnX, SEATS[seat].barnY, items);
    }
}

void ZooOverview::ComposeBarnContent(GameData& data, unsigned short seat, int panelX, int panelY,
                                     std::vector<OverviewItem>& items) {
    // ComposeBarns asks for every place in the table, so seats beyond the player count end here.
    if (seat >= data.GetPlayerCount()) return;
    Player* player = data.GetPlayer(seat);
    if (!player) return;
    const Barn& barn = player->zooData.barn;
    int column = 0;
    int row = 0;
    for (unsigned short n = 0; n < barn.GetPadCount(); ++n) {
        const Pad* pad = barn.GetPad(n);
        if (pad) items.push_back(PadIcon(*pad, panelX + 20 + 25 * column, panelY + 30 + 25 * row));
        // Advances even for a null pad, which leaves a gap instead of moving the later pads up.
        ++column;
        // The row ends after pad 4 and then after every fourth pad: the first row holds pads 0 to
        // 4, the second 5 to 8. Pad 5 therefore stands at panelX + 20, panelY + 55.
        if (n > 0 && n % 4 == 0) {
            ++row;
            column = 0;
        }
    }
}

void ZooOverview::ComposePlayerInfo(GameData& data, bool withVisitorPoints, std::vector<OverviewItem>& items) {
    for (unsigned short seat = 0; seat < ShownSeats(data); ++seat) {
        Player* player = data.GetPlayer(seat);
        if (!player) continue;
        const SeatPlaces& at = SEATS[seat];
        // A character without a portrait leaves out only the avatar; the figure beside it is still
        // added.
        if (const char* avatar = CharacterPictures::OverviewPortrait(player->character))
            items.push_back(Image(avatar, at.avatarX, at.avatarY));
        if (withVisitorPoints) {
            items.push_back(Image("visitor_icon_overview", at.figureX, at.figureY));
            // Scored on a copy: scoring refreshes the cached points the full-enclosure payout reads.
            Player scored = *player;
            items.push_back(Text(Figure(scored.CalcVisitorPoints()), at.figureX - 15, at.figureY + 4));
        } else if (player->coins > 0) {
            items.push_back(Image("overview_coin", at.figureX, at.figureY));
            items.push_back(Text(Figure(player->coins), at.figureX - 15, at.figureY + 4));
        }
    }
}

void ZooOverview::DrawItem(KEOGraphics* g, const OverviewItem& item) const {
    switch (item.kind) {
        case OverviewItem::IMAGE:
            // An image that cannot be found is skipped and the remaining items are still drawn.
            if (KEOSurface* image = SceneAssets::Image(item.id)) g->DrawImage(image, item.x, item.y);
            break;
        case OverviewItem::PAD: {
            // A copy is handed over, so the item in the list cannot be altered by the lookup.
            Pad pad = item.pad;
            if (KEOSurface* icon = GetSmallSurface(pad)) g->DrawImage(icon, item.x, item.y);
            break;
        }
        case OverviewItem::TEXT:
            g->SetFont(SceneAssets::Font("game_font"));
            g->DrawText(item.id, item.x, item.y);
            break;
    }
}

void ZooOverview::Draw(KEOGraphics* g) {
    // The background pointer serves only as a condition here; the picture itself is drawn through
    // the first item of the list, by its id.
    if (!g || !background || disabled || !gameData) return;
    g->PushState();
    for (const OverviewItem& item : Compose(*gameData, showBarns, showVisitorPoints)) DrawItem(g, item);
    g->PopState();
}

// All three states get the same picture, so the button shows whether its option is on and does not
// change while pressed.
void ZooOverview::SetToggleImage(KEOWidgetButton* button, const char* image) {
    KEOSurface* surface = SceneAssets::Image(image);
    button->imageNormal = surface;
    button->imagePressed = surface;
    button->imageDisabled = surface;
}

bool ZooOverview::ButtonPress(unsigned id) {
    switch (id) {
        case BUTTON_VISITORS:
            if (screen) screen->PlaySound(CLICK);
            showVisitorPoints = !showVisitorPoints;
            // The picture names run opposite to those of the barn toggle: here "hi" stands for off
            // and "low" for on, while barns use "norm" for off and "hi" for on.
            SetToggleImage(visitorToggle,
                           showVisitorPoints ? "overview_visitor_button_low" : "overview_visitor_button_hi");
            return true;
        case BUTTON_BARNS:
            if (screen) screen->PlaySound(CLICK);
            showBarns = !showBarns;
            SetToggleImage(barnToggle, showBarns ? "overview_barn_button_hi" : "overview_barn_button_norm");
            return true;
        case BUTTON_CLOSE:
            // Only starts the roll-up. The container drops this overview later in its Update, once
            // the blind has stopped moving. With any other parent the press does nothing.
            if (auto* blind = dynamic_cast<ZooOverviewContainer*>(parent)) blind->Hide();
            return false;
        default: return false;
    }
}

void ZooOverview::MouseMove(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms) {
    (void)start;
    (void)end;
    // Only the kind of move and its duration decide, not the distance: 499 ms still closes the
    // overview, 500 ms does not.
    if (type != MOUSEMOVE_UP || ms > SWIPE_MAX_MS) return;
    if (auto* blind = dynamic_cast<ZooOverviewContainer*>(parent)) blind->Hide();
}
