/*
 * Shows where a dragged stall can go in one enclosure: a hover picture while a truck pad is over
 * the field, and a mark on each free stall slot. The drag events only switch pictures; Draw reads
 * the slots afresh from the current player's zoo each time. No slot nearest the finger is worked
 * out or reported.
 */
#include "board/trucks/MarketSelectionButton.h"

#include "board/trucks/DragIDs.h"
#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "gfx/KEOGraphics.h"
#include "scene/SceneAssets.h"

MarketSelectionButton::MarketSelectionButton(unsigned id, KEOButtonListener* owner, const std::string& image, int x,
                                             int y, GameData* gameData)
    : KEOWidgetButton(id, owner), selectedImage(nullptr), mouseOverImage(nullptr), selected(false), data(gameData) {
    KEOSurface* picture = SceneAssets::Image(image);
    imageNormal = picture;
    imagePressed = picture;
    imageDisabled = picture;
    Resize(x, y, SceneAssets::ImageWidth(picture, 60), SceneAssets::ImageHeight(picture, 60));
}

MarketSelectionButton::~MarketSelectionButton() {}

Enclosure* MarketSelectionButton::ShownEnclosure() const {
    Player* current = data ? data->GetCurrentPlayer() : nullptr;
    // Id 38 stands for enclosure 2; without data or a current player the result is null, and Draw
    // then leaves out the marks.
    return current ? current->zooData.GetEnclosure(static_cast<int>(id - FIRST_ID)) : nullptr;
}

// Only the pads of the taken truck: the barn pick holds no stall.
void MarketSelectionButton::OnDragEnter(unsigned objectId) {
    if (!DragIDs::IsTruckPad(objectId)) return;
    mouseOverImage = SceneAssets::Image("SelectField_Marketplace");
    // OnDragLeave doesn't bring these two looks back; they stay off until they are set again.
    imageNormal = nullptr;
    selectedImage = nullptr;
}

void MarketSelectionButton::OnDragLeave(unsigned) { mouseOverImage = nullptr; }

void MarketSelectionButton::Draw(KEOGraphics* g) {
    if (!g) return;
    if (!selected) KEOWidgetButton::Draw(g);
    if (selected && selectedImage) g->DrawImage(selectedImage, 0, 0);
    if (mouseOverImage) g->DrawImage(mouseOverImage, 0, 0);
    Enclosure* enclosure = ShownEnclosure();
    if (!enclosure || enclosure->MarketplaceSlotsFull()) return;
    KEOSurface* free = SceneAssets::Image("mark_hi01");
    for (int s = 0; s < enclosure->GetMarketplaceSlotsCount(); ++s) {
        const EnclosureSlot* slot = enclosure->GetMarketplaceSlot(static_cast<unsigned short>(s));
        // Slots are placed on the page, while drawing starts at the field's corner.
        if (slot && !slot->IsUsed()) g->DrawImage(free, slot->GetPosX() - x, slot->GetPosY() - y);
    }
}
