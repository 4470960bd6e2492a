/*
 * Shows the draw pile and plays the two-phase turn of a freshly drawn card. SetUncovered composes
 * the card picture and starts the clock, Update moves angle and scale through both phases, and
 * Draw picks the face to paint from the flags those two leave behind. The host is told once the
 * second phase has ended, and is asked on each Draw whether the card is being dragged. Update has
 * to keep running for a turn to end, since new cards are refused until then.
 */
#include "board/controls/BigButton.h"

#include "board/controls/ControlsHost.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/ResHelperFuctions.h"
#include "scene/Tween.h"

#include <string>

namespace {

// The first phase shrinks to this scale and the second grows from it, so neither tween reaches
// zero.
const float SMALLEST_SCALE = 0.02f;

}  // namespace

BigButton::BigButton(unsigned id, KEOButtonListener* owner, ControlsHost* controlsHost, SceneHost* screenHost)
    : KEOWidgetButton(id, owner),
      host(controlsHost),
      screen(screenHost),
      padsLeft(0),
      uncovered(false),
      uncoveredPad(),
      cardSurface(nullptr),
      animating(false),
      firstPhase(false),
      animStart(0),
      angle(0),
      scale(1.0f) {}

BigButton::~BigButton() {
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    if (cardSurface && renderer) renderer->FreeSurface(cardSurface);
    cardSurface = nullptr;
}

void BigButton::SetUncovered(const Pad& pad) {
    // A card still turning over is not turned again.
    if (animating) return;
    uncoveredPad = pad;
    uncovered = true;
    // The picture is composed before the turn starts, so it is ready when the second phase shows
    // it. If no surface could be made, the turn still runs and the host still hears of its end;
    // only the face is missing.
    ComposeCard(pad);
    animStart = Now();
    firstPhase = true;
    angle = 360;
    scale = 1.0f;
    animating = true;
}

// Clearing in the middle of a turn ends it without DrawnCardTurned being called. With keepCard the
// pad can still be read through GetUncoveredPad although HasUncovered is already false.
void BigButton::ClearUncovered(bool keepCard) {
    uncovered = false;
    animating = false;
    if (!keepCard) uncoveredPad = Pad();
}

// A new graphics on the surface starts from a transparent picture, so nothing of the card
// before (its face or its gender mark) shows through the transparent parts of this one.
void BigButton::ComposeCard(const Pad& pad) {
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    if (!renderer) return;
    // The surface is made for the first card, once the button has a size, and reused for later
    // ones until the destructor frees it.
    if (!cardSurface && width > 0 && height > 0)
        cardSurface = renderer->CreateSurface(static_cast<unsigned>(width), static_cast<unsigned>(height), 32, true);
    if (!cardSurface) return;
    KEOGraphics g(cardSurface);
    renderer->Clear(KEOColor(0, 0, 0, 0));
    Pad face = pad;
    if (KEOSurface* picture = GetLargeSurface(face)) g.DrawImage(picture, 5, 5);
    if (pad.animalGender == ANIMAL_GENDER_MALE) {
        g.DrawImage(SceneAssets::Image("bb_card_male_icon"), 7, 46);
    } else if (pad.animalGender == ANIMAL_GENDER_FEMALE) {
        g.DrawImage(SceneAssets::Image("bb_card_female_icon"), 7, 42);
    }
}

unsigned BigButton::Now() const { return screen ? screen->GetGameClock() : SceneHost::SharedGameClock(); }

void BigButton::Update() {
    KEOWidgetButton::Update();
    if (!animating) return;
    const unsigned now = Now();
    if (firstPhase) {
        const Tween<float> shrinking(1.0f, SMALLEST_SCALE, animStart, TURN_PHASE_MS);
        if (shrinking.IsFinished(now)) {
            // The second phase is timed from this update and not from the planned end of the
            // first, so a late frame lengthens the turn instead of cutting into the growth.
            animStart = now;
            scale = 0.1f;
            angle = 0;
            firstPhase = false;
        } else {
            scale = shrinking.ValueAt(now);
            angle = static_cast<unsigned>(Tween<float>(360.0f, 0.0f, animStart, TURN_PHASE_MS).ValueAt(now));
        }
        return;
    }
    const Tween<float> growth(SMALLEST_SCALE, 1.0f, animStart, TURN_PHASE_MS);
    if (!growth.IsFinished(now)) {
        scale = growth.ValueAt(now);
        angle = static_cast<unsigned>(Tween<float>(0.0f, 360.0f, animStart, TURN_PHASE_MS).ValueAt(now));
        return;
    }
    scale = 1.0f;
    angle = 360;
    animating = false;
    // The host is called last, when the button is at rest, so IsTurning is already false and
    // SetUncovered would accept a new card from inside the call.
    if (host) host->DrawnCardTurned();
}

void BigButton::DrawSurface(KEOGraphics*) {}

void BigButton::DrawFace(KEOGraphics* g, KEOSurface* face, int x, int y) const {
    if (!face) return;
    g->DrawImageTransform(face, x, y, static_cast<unsigned short>(angle % 360), scale, scale);
}

void BigButton::Draw(KEOGraphics* g) {
    if (!g) return;
    g->DrawImage(SceneAssets::Image("big_button_back"), 0, 0);
    g->DrawImage(SceneAssets::Image("big_button_display"), 20, -15);
    g->PushState();
    KEOFont* font = SceneAssets::Font("default_font");
    if (font) g->SetFont(font);
    const std::string figure = std::to_string(padsLeft);
    const int textWidth = font ? font->GetStringWidth(figure) : 0;
    // The figure is aligned right: a text 20 pixels wide starts at x = 55 - 20 = 35. Without a
    // font the width counts as 0 and the text starts at 55.
    g->DrawText(figure, FIGURE_RIGHT - textWidth, FIGURE_Y);
    g->PopState();
    if (padsLeft < FEW_PADS_LEFT) g->DrawImage(SceneAssets::Image("big_button_display_red_stone"), 24, -12);
    // While the card is dragged it is drawn under the finger, not here.
    const bool lifted = host && host->IsCardDragged();
    // The order of the cases matters: the shrinking phase shows the pile's face although a card is
    // already uncovered, and an uncovered card takes precedence over the disabled look.
    if (uncovered && animating && firstPhase) {
        DrawFace(g, SceneAssets::Image("big_button_norm"), 1, 0);
    } else if (uncovered && !lifted) {
        DrawFace(g, cardSurface, 0, 0);
    } else if (uncovered) {
        g->DrawImage(SceneAssets::Image("big_button_norm"), 1, 0);
    } else if (GetDisabled()) {
        g->DrawImage(SceneAssets::Image("big_button_disabled"), -3, -3);
    } else {
        g->DrawImage(SceneAssets::Image(pressed ? "big_button_hi" : "big_button_norm"), 1, 0);
    }
}
