/*
 * Draws the panel that lists a player's star bonuses with their sum and carries the continue
 * button. The constructor fixes the size and places the button; the bonuses start at zero and are
 * set from outside. Draw reads them afresh each time, so a changed value shows at the next drawing
 * without further calls.
 */
#include "menus/GameOverDetails.h"

#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneAssets.h"

#include <string>
#include <utility>

namespace {

const int LABEL_X = 30;
const int VALUE_X = 230;
const int FIRST_LINE_Y = 45;
// Six lines from 45 in steps of 35 put the last at 220, above the button at 260.
const int LINE_STEP = 35;
const int CONTINUE_Y = 260;

std::string Figure(unsigned stars) { return std::to_string(stars); }

// The extra bonuses read "-" while they were not earned.
std::string FigureOrDash(unsigned stars) { return stars == 0 ? std::string("-") : Figure(stars); }

}  // namespace

GameOverDetails::GameOverDetails(unsigned widgetId, KEOButtonListener* continueListener)
    : KEOWidget(widgetId),
      place(0),
      placeBonus(0),
      visitorBonus(0),
      maxVisitorBonus(0),
      fourPlayerBonus(0),
      fivePlayerBonus(0),
      continueButton(nullptr) {
    buffered = false;
    KEOSurface* panel = SceneAssets::Image("gameover_dialog");
    const int w = SceneAssets::ImageWidth(panel, FALLBACK_WIDTH);
    // Starts above the screen's top edge: with the fallback height of 300 the panel ends at y =
    // -50.
    Resize(0, -350, w, SceneAssets::ImageHeight(panel, FALLBACK_HEIGHT));

    continueButton = new KEOWidgetButton(BUTTON_CONTINUE, continueListener);
    continueButton->SetText(SceneAssets::Text("GameOver.ContinueBtn"));
    continueButton->imageNormal = SceneAssets::Image("main_button_norm.png");
    continueButton->imagePressed = SceneAssets::Image("main_button_hi.png");
    const int buttonWidth = SceneAssets::ImageWidth(continueButton->imageNormal, 0);
    // Centred in the panel: a width of 310 and a button of 110 give x = 100. A missing picture
    // counts as width 0.
    continueButton->Resize((w - buttonWidth) / 2, CONTINUE_Y, buttonWidth,
                           SceneAssets::ImageHeight(continueButton->imageNormal, 0));
    AddWidget(continueButton);
}

GameOverDetails::~GameOverDetails() {}

void GameOverDetails::Update() { KEOWidget::Update(); }

// The place itself is not added, only the bonus it earned: 5 for the place, 3 for visitors and 2
// for four players make 10.
int GameOverDetails::GetOverallBonus() const {
    return static_cast<int>(placeBonus + visitorBonus + maxVisitorBonus + fourPlayerBonus + fivePlayerBonus);
}

void GameOverDetails::Draw(KEOGraphics* g) {
    if (!g) return;
    KEOSurface* panel = SceneAssets::Image("gameover_dialog");
    if (panel) g->DrawImage(panel, 0, 0);

    // Saves the graphics state, so that the font set below does not leak into what is drawn after
    // the panel; each push needs the PopState at the end.
    g->PushState();
    KEOFont* font = SceneAssets::Font("game_font");
    g->SetFont(font);
    const std::string title = SceneAssets::Text("GameOver.Dialog.Title");
    // Without a font the width counts as 0, and the title begins at the panel's middle.
    const int titleWidth = font ? font->GetStringWidth(title) : 0;
    g->DrawText(title, (width - titleWidth) / 2, 15);

    // Place, visitor and total lines print a plain 0, while the three extra bonuses show a dash.
    const std::pair<const char*, std::string> lines[] = {
        {"GameOver.Dialog.Rang", Figure(placeBonus)},
        {"GameOver.Dialog.VisitorPoints", Figure(visitorBonus)},
        {"GameOver.Dialog.Bonus.MaxVisitor", FigureOrDash(maxVisitorBonus)},
        {"GameOver.Dialog.Bonus.4Player", FigureOrDash(fourPlayerBonus)},
        {"GameOver.Dialog.Bonus.5Player", FigureOrDash(fivePlayerBonus)},
        {"GameOver.Dialog.StarsOverall", std::to_string(GetOverallBonus())},
    };
    int lineY = FIRST_LINE_Y;
    for (const auto& line : lines) {
        g->DrawText(SceneAssets::Text(line.first), LABEL_X, lineY);
        g->DrawText(line.second, VALUE_X, lineY);
        lineY += LINE_STEP;
    }
    g->PopState();
}
