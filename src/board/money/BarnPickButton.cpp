#include "board/money/BarnPickButton.h"

#include "scene/CharacterPictures.h"
#include "ui/KEODragObject.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneAssets.h"
#include "scene/ResHelperFuctions.h"
#include "scene/SceneHost.h"

namespace {

// A new pick comes up from well below the screen, so it stays out of sight while the panel that
// chose its pad closes, and only then rises into its resting place.
const int ENTER_FROM_Y = 420;
const unsigned ENTER_MS = 500;
// A pick whose action has ended drops just out of sight, faster, and is removed there.
const int LEAVE_TO_Y = 330;
const unsigned LEAVE_MS = 300;

}  // namespace

BarnPickButton::BarnPickButton(KEOButtonListener* listener)
    : KEOWidget(ID), character(CHARACTER_NONE), removing(false), removeAt(0) {
    buffered = false;
    Resize(REST_X, ENTER_FROM_Y, WIDTH, HEIGHT);
    KEOWidgetButton* close = new KEOWidgetButton(ID_CLOSE, listener);
    close->SetName("BarnPick_CloseButton");
    close->imageNormal = SceneAssets::Image("dialog_close");
    close->imagePressed = close->imageNormal;
    close->Resize(110, -8, SceneAssets::ImageWidth(close->imageNormal, 30) + 10,
                  SceneAssets::ImageHeight(close->imageNormal, 30) + 10);
    AddWidget(close);
    DoMove(TKEOPoint<float>(static_cast<float>(REST_X), static_cast<float>(ENTER_FROM_Y)),
           TKEOPoint<float>(static_cast<float>(REST_X), static_cast<float>(REST_Y)), ENTER_MS, 0, 0, 0);
}

BarnPickButton::~BarnPickButton() {}

void BarnPickButton::SetPad(const Pad& value) {
    pad = value;
    auto* object = KEONEW KEODragObject(OBJECT_ID, KEONEW TKEORect<int>(GetPickRect()));
    object->surface = GetMediumSurface(pad);
    object->startCallback = [this](unsigned objectId) {
        if (objectId == OBJECT_ID && dragStarted) dragStarted();
    };
    SetDragObject(object);
}

void BarnPickButton::RemovePad() {
    pad = Pad();
    SetDragObject(nullptr);
}

TKEORect<int> BarnPickButton::GetPickRect() const {
    if (pad.type == PAD_TYPE_NONE) return TKEORect<int>();
    return TKEORect<int>(GetPosAbs().x + PICK_OFFSET_X, PICK_Y, PICK_SIZE, PICK_SIZE);
}

// The card may still be sliding when its pad is chosen, so the rectangle goes along with it.
void BarnPickButton::FollowPickRect() {
    if (dragObject && dragObject->pickRect) *dragObject->pickRect = GetPickRect();
}

void BarnPickButton::Update() {
    KEOWidget::Update();
    FollowPickRect();
    // The removal runs on the game clock, so a pause holds the pick where it is.
    if (removing && SceneHost::SharedGameClock() >= removeAt) {
        removing = false;
        // The pick and its close button are deleted once they leave the tree.
        SetRemoveRequest(true, false);
    }
}

void BarnPickButton::Draw(KEOGraphics* g) {
    if (!g) return;
    if (KEOSurface* back = SceneAssets::Image("barn_pick")) g->DrawImage(back, 0, 0);
    if (const char* portrait = CharacterPictures::OverviewPortrait(character)) {
        if (KEOSurface* picture = SceneAssets::Image(portrait)) g->DrawImage(picture, 4, 39);
    }
    if (pad.type != PAD_TYPE_NONE) {
        Pad shown = pad;
        if (KEOSurface* picture = GetMediumSurface(shown)) g->DrawImage(picture, 59, 24);
        const char* gender = pad.type != PAD_TYPE_ANIMAL                ? nullptr
                             : pad.animalGender == ANIMAL_GENDER_MALE   ? "icon_male"
                             : pad.animalGender == ANIMAL_GENDER_FEMALE ? "icon_female"
                                                                        : nullptr;
        if (gender) {
            if (KEOSurface* icon = SceneAssets::Image(gender)) g->DrawImage(icon, 59, 24);
        }
    }
}

void BarnPickButton::StartRemove() {
    if (removing) return;
    removing = true;
    removeAt = SceneHost::SharedGameClock() + LEAVE_MS;
    DoMove(TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y)),
           TKEOPoint<float>(static_cast<float>(x), static_cast<float>(LEAVE_TO_Y)), LEAVE_MS, 0, 0, 0);
}
