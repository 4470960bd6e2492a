/*
 * Turns a drag over one enclosure's field into a hover picture and a choice of animal slot.
 * OnDragEnter sets the look, OnDragMove finds the free slot nearest the finger, keeps it for
 * drawing and passes it to the drop targets, and Draw marks the free slots with the help of that
 * same hoveredSlot. OnDragLeave forgets the slot here only: the number given to the drop targets
 * stays with them until it is set again.
 */
#include "board/trucks/FieldSelectionButton.h"

#include <cmath>

#include "board/trucks/DragIDs.h"
#include "board/trucks/DropTargets.h"
#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "gfx/KEOGraphics.h"
#include "scene/SceneAssets.h"

namespace {

bool IsTruckPadOrBarnPick(unsigned objectId) { return DragIDs::IsTruckPad(objectId) || objectId == DragIDs::BARN_PICK; }

}  // namespace

FieldSelectionButton::FieldSelectionButton(unsigned id, KEOButtonListener* owner, const std::string& image, int x,
                                           int y, GameData* gameData, DropTargets* dropTargets)
    : KEOWidgetButton(id, owner),
      selectedImage(nullptr),
      mouseOverImage(nullptr),
      selected(false),
      slotsDrawEnabled(true),
      hoveredSlot(-1),
      data(gameData),
      targets(dropTargets) {
    KEOSurface* picture = SceneAssets::Image(image);
    imageNormal = picture;
    imagePressed = picture;
    imageDisabled = picture;
    Resize(x, y, SceneAssets::ImageWidth(picture, 60), SceneAssets::ImageHeight(picture, 60));
}

FieldSelectionButton::~FieldSelectionButton() {}

// An id outside 25 to 28 gives null, and OnDragEnter then shows no hover picture.
const char* FieldSelectionButton::HoverImageName(unsigned id) {
    switch (id) {
        case FIRST_ID: return "select_field_4_hi";
        case FIRST_ID + 1: return "select_field_5_hi";
        case FIRST_ID + 2: return "select_field_6_hi";
        case FIRST_ID + 3: return "select_field_extra_hi";
        default: return nullptr;
    }
}

Enclosure* FieldSelectionButton::ShownEnclosure() const {
    Player* current = data ? data->GetCurrentPlayer() : nullptr;
    return current ? current->zooData.GetEnclosure(static_cast<int>(id - FIRST_ID)) : nullptr;
}

void FieldSelectionButton::OnDragEnter(unsigned objectId) {
    if (!IsTruckPadOrBarnPick(objectId)) return;
    const char* hover = HoverImageName(id);
    mouseOverImage = hover ? SceneAssets::Image(hover) : nullptr;
    hoveredSlot = -1;
    // Drop mode needs neither look; the money actions set them again when they select.
    imageNormal = nullptr;
    selectedImage = nullptr;
}

void FieldSelectionButton::OnDragLeave(unsigned) {
    mouseOverImage = nullptr;
    hoveredSlot = -1;
}

// Slots stand in page coordinates and the point in the field's own, so the field's corner is taken
// off each slot: a slot at 140 on a field at 100 lies at 40, and a finger at 30 gives dx = -10.
int FieldSelectionButton::NearestFreeSlot(const Enclosure& enclosure, int fieldX, int fieldY,
                                          const TKEOPoint<int>& point) {
    int nearest = -1;
    int nearestDistance = 0;
    for (short s = 0; s < enclosure.GetAnimalSlotsCount(); ++s) {
        const EnclosureSlot* slot = enclosure.GetAnimalSlot(s);
        if (!slot || slot->IsUsed()) continue;
        const double dx = point.x - (slot->GetPosX() - fieldX);
        const double dy = point.y - (slot->GetPosY() - fieldY);
        // Cutting to whole pixels widens the ties: offsets of 10, 3 and 10, 4 both give 10, and
        // the lower slot wins.
        const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        if (nearest < 0 || distance < nearestDistance) {
            nearest = s;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void FieldSelectionButton::OnDragMove(unsigned, const TKEOPoint<int>& local) {
    // Hidden fields hear the drag as well; only an offered one speaks for the drop.
    if (!IsVisible()) return;
    Enclosure* enclosure = ShownEnclosure();
    // A full enclosure names no slot, so the number the drop targets hold stays as it was.
    if (!enclosure || enclosure->AnimalSlotsFull()) return;
    hoveredSlot = NearestFreeSlot(*enclosure, x, y, local);
    // A -1 turns into 0xFFFFFFFF here, which is DropTargets::NO_SLOT.
    if (targets) targets->SetDesiredSlotIDforAnimalPlacement(static_cast<unsigned>(hoveredSlot));
}

void FieldSelectionButton::Draw(KEOGraphics* g) {
    if (!g) return;
    if (!selected) KEOWidgetButton::Draw(g);
    if (selected && selectedImage) g->DrawImage(selectedImage, 0, 0);
    if (mouseOverImage) g->DrawImage(mouseOverImage, 0, 0);
    Enclosure* enclosure = ShownEnclosure();
    // The marks need no hover: until a finger moves over the field hoveredSlot is -1, which
    // matches no slot, so each free one gets the plain mark.
    if (!slotsDrawEnabled || !enclosure || !enclosure->IsActive() || enclosure->AnimalSlotsFull()) return;
    KEOSurface* free = SceneAssets::Image("mark_hi01");
    KEOSurface* nearest = SceneAssets::Image("mark_hi03");
    for (short s = 0; s < enclosure->GetAnimalSlotsCount(); ++s) {
        const EnclosureSlot* slot = enclosure->GetAnimalSlot(s);
        if (!slot || slot->IsUsed()) continue;
        g->DrawImage(s == hoveredSlot ? nearest : free, slot->GetPosX() - x, slot->GetPosY() - y);
    }
}
