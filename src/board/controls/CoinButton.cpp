/*
 * Flies a coin between its home place and the middle of the screen, with the money menu open while
 * it waits there. Each Start method sets the flags and the start time and begins the move; Update
 * then derives scale and angle from the same start time and duration, and settles the flags when
 * the time is up. DrawSurface paints frame and face upright, while Draw applies the turn and the
 * scale to that finished picture. The two sequences are meant to alternate, opening first.
 */
#include "board/controls/CoinButton.h"

#include "board/controls/ControlsHost.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/Tween.h"

CoinButton::CoinButton(unsigned id, KEOButtonListener* owner, const std::string& image, int x, int y,
                       ControlsHost* controlsHost, SceneHost* screenHost)
    : KEOWidgetButton(id, owner),
      host(controlsHost),
      screen(screenHost),
      sequenceStartTime(0),
      angle(0),
      scale(1.0f),
      opened(false),
      opening(false),
      closing(false),
      idle(true) {
    // Draw paints from the buffer and shows nothing without one, so the button has to stay
    // buffered.
    buffered = true;
    KEOSurface* picture = SceneAssets::Image(image);
    imageNormal = picture;
    imagePressed = picture;
    imageDisabled = picture;
    KEOSurface* frame = SceneAssets::Image("big_button_back");
    Resize(x, y, SceneAssets::ImageWidth(frame, 60), SceneAssets::ImageHeight(frame, 60));
}

CoinButton::~CoinButton() {}

unsigned CoinButton::Now() const { return screen ? screen->GetGameClock() : SceneHost::SharedGameClock(); }

void CoinButton::PlayEffect(const char* id) const {
    if (screen) screen->PlaySound(id);
}

void CoinButton::StartOpenSequence() {
    // Idle is true at both resting places, at home and in the middle; IsOpened tells them apart.
    if (!idle) return;
    PlayEffect("SFX_29_Menu_Up");
    opening = true;
    idle = false;
    sequenceStartTime = Now();
    angle = 360;
    scale = 1.0f;
    // The target centres the unscaled button on a 480 by 320 screen: with a size of 60 by 60 it is
    // x = 240 - 30 = 210 and y = 160 - 30 = 130.
    DoMove(TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y)),
           TKEOPoint<float>(static_cast<float>(240 - width / 2), static_cast<float>(160 - height / 2)), SEQUENCE_MS, 0,
           0, 0);
}

void CoinButton::StartCloseSequence() {
    if (!idle) return;
    PlayEffect("SFX_28_Menu_Down");
    closing = true;
    idle = false;
    // The coin was hidden when the menu opened, so it must be shown again before it can be seen
    // flying back.
    SetVisible(true);
    sequenceStartTime = Now();
    if (screen) screen->CloseMenu(ScreenId::MONEY_ACTION);
    // The path starts in the middle wherever the coin really is, and Update starts the scale at 4,
    // so this belongs after a finished opening.
    DoMove(TKEOPoint<float>(static_cast<float>(240 - width / 2), static_cast<float>(160 - height / 2)),
           TKEOPoint<float>(static_cast<float>(HOME_X), static_cast<float>(HOME_Y)), SEQUENCE_MS, 0, 0, 0);
}

void CoinButton::Update() {
    KEOWidgetButton::Update();
    if (idle) return;
    const unsigned now = Now();
    if (opening) {
        const Tween<float> growth(1.0f, 4.0f, sequenceStartTime, SEQUENCE_MS);
        if (!growth.IsFinished(now)) {
            scale = growth.ValueAt(now);
            angle = static_cast<unsigned>(Tween<float>(360.0f, 0.0f, sequenceStartTime, SEQUENCE_MS).ValueAt(now));
            return;
        }
        scale = 4.0f;
        angle = 0;
        // The flags are settled before the menu is opened, so code reached from OpenMenu finds the
        // coin opened and idle.
        idle = true;
        opened = true;
        opening = false;
        if (screen) screen->OpenMenu(ScreenId::MONEY_ACTION, true, 0);
        SetVisible(false);
    } else if (closing) {
        const Tween<float> shrinking(4.0f, 1.0f, sequenceStartTime, SEQUENCE_MS);
        if (!shrinking.IsFinished(now)) {
            scale = shrinking.ValueAt(now);
            angle = static_cast<unsigned>(Tween<float>(0.0f, 360.0f, sequenceStartTime, SEQUENCE_MS).ValueAt(now));
            return;
        }
        scale = 1.0f;
        // Draw takes the angle modulo 360, so 360 here and 0 after opening both mean upright.
        angle = 360;
        idle = true;
        opened = false;
        closing = false;
        // The controls are refreshed only after idle is set again, so the host sees the coin at
        // rest.
        if (host) host->UpdateGameUI();
    }
}

void CoinButton::DrawSurface(KEOGraphics* g) {
    if (!g) return;
    if (g->GetRenderer()) g->GetRenderer()->Clear(KEOColor(0, 0, 0, 0));
    g->DrawImage(SceneAssets::Image("big_button_back"), 0, 0);
    const bool held = !disabled && pressed;
    g->DrawImage(SceneAssets::Image(held ? "coin_button_hi" : "coin_button_norm"), FACE_X, 0);
}

void CoinButton::Draw(KEOGraphics* g) {
    if (!g || !buffer) return;
    // A disabled coin is painted plainly, whatever angle and scale hold.
    if (disabled) {
        g->DrawImage(buffer, 0, 0);
        return;
    }
    g->DrawImageTransform(buffer, 0, 0, static_cast<unsigned short>(angle % 360), scale, scale);
}
