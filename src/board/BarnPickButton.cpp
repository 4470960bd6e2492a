/*
 * Shows a card that slides up into view when constructed and slides down again before it is
 * removed. Removal takes two stages: StartRemove starts the slide and sets a flag, and Update asks
 * for the removal once the movement has ended. Draw leaves out a portrait or pad that is not set
 * or has no picture.
 */
#include "BarnPickButton.h"

#include "KEOGraphics.h"
#include "KEOWidgetButton.h"
#include "MenuServices.h"
#include "ResHelperFuctions.h"

namespace {

const unsigned SLIDE_MS = 500;
// At rest the card spans y 224 to 320, so at 420 its top lies 100 pixels below that lower edge.
const int HIDDEN_Y = 420;

const char* PortraitId(CHARACTER character) {
    switch (character) {
        case CHARACTER_OWNER_MALE: return "overview_player1m";
        case CHARACTER_OWNER_FEMALE: return "overview_player1f";
        case CHARACTER_SEAT_2: return "overview_player2";
        case CHARACTER_SEAT_3: return "overview_player3";
        case CHARACTER_SEAT_4: return "overview_player4";
        case CHARACTER_SEAT_5: return "overview_player5";
        default: return nullptr;
    }
}

}  // namespace

BarnPickButton::BarnPickButton(KEOButtonListener* listener)
    : KEOWidget(ID), character(CHARACTER_NONE), removing(false) {
    buffered = false;
    Resize(REST_X, HIDDEN_Y, WIDTH, HEIGHT);
    KEOWidgetButton* close = new KEOWidgetButton(ID_CLOSE, listener);
    close->SetName("BarnPick_CloseButton");
    close->imageNormal = MenuServices::Image("dialog_close");
    close->imagePressed = close->imageNormal;
    close->Resize(110, -8, MenuServices::ImageWidth(close->imageNormal, 30) + 10,
                  MenuServices::ImageHeight(close->imageNormal, 30) + 10);
    AddWidget(close);
    DoMove(TKEOPoint<float>(static_cast<float>(REST_X), static_cast<float>(HIDDEN_Y)),
           TKEOPoint<float>(static_cast<float>(REST_X), static_cast<float>(REST_Y)), SLIDE_MS, 0, 0, 0);
}

BarnPickButton::~BarnPickButton() {}

void BarnPickButton::Update() {
    KEOWidget::Update();
    // The flag is set while the slide is still beginning, so the end of the movement must be
    // awaited too. Clearing it keeps the request from being repeated on the next update.
    if (removing && !IsMoving()) {
        removing = false;
        // The pick and its close button are deleted once they leave the tree.
        SetRemoveRequest(true, false);
    }
}

void BarnPickButton::Draw(KEOGraphics* g) {
    if (!g) return;
    if (KEOSurface* back = MenuServices::Image("barn_pick")) g->DrawImage(back, 0, 0);
    if (const char* portrait = PortraitId(character)) {
        if (KEOSurface* picture = MenuServices::Image(portrait)) g->DrawImage(picture, 4, 39);
    }
    if (pad.type != PAD_TYPE_NONE) {
        Pad shown = pad;
        if (KEOSurface* picture = GetMediumSurface(shown)) g->DrawImage(picture, 59, 24);
    }
}

void BarnPickButton::StartRemove() {
    // A second call during the slide would restart its 500 ms.
    if (removing) return;
    removing = true;
    // Starting from the current position avoids a jump when the card is closed while still sliding
    // in.
    DoMove(TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y)),
           TKEOPoint<float>(static_cast<float>(x), static_cast<float>(HIDDEN_Y)), SLIDE_MS, 0, 0, 0);
}
