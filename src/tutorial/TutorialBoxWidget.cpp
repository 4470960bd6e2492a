/*
 * Shows the tutorial's text box with an optional Continue button and reports its press to the
 * tutorial manager. The frame and text are painted into a buffer by DrawSurface, and DrawManually
 * puts that buffer on the screen with the button and its caption. SetText starts a new page, while
 * Hide and HideUntil take the box away, the latter until a given time. Visibility changes pass
 * through SetVisible, which keeps the button's touch in step with the box.
 */
#include "tutorial/TutorialBoxWidget.h"

#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "resources/KEOMessages.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneHost.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialManager.h"

namespace {

const char* const FRAME_IMAGE = "dialog_ingame";
const char* const CONTINUE_IMAGE = "dialog_button2_norm";
const char* const CONTINUE_PRESSED_IMAGE = "dialog_button2_hi";
const char* const CONTINUE_CAPTION = "Tutorial.PlayTutorialDialog.Continue";
const char* const CLICK_SOUND = "SFX_04_Button_Click";

// Null when the id names a resource that is not a surface; WidthOf and HeightOf turn that into a
// size of 0.
KEOSurface* Picture(const char* id) {
    return dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
}

int WidthOf(KEOSurface* s) { return s ? static_cast<int>(s->GetWidth()) : 0; }
int HeightOf(KEOSurface* s) { return s ? static_cast<int>(s->GetHeight()) : 0; }

std::string ContinueCaption() { return KEOMessages::SharedMessages()->GetMessage(CONTINUE_CAPTION); }

}  // namespace

TutorialBoxWidget::TutorialBoxWidget(SceneHost& boxHost, const std::string& text)
    : KEOWidgetButton(0, nullptr),
      host(boxHost),
      image(nullptr),
      boxText(text),
      continueButton(nullptr),
      hiddenUntil(false),
      showTime(0),
      manager(nullptr) {
    buffered = true;
    KEOSurface* frame = Picture(FRAME_IMAGE);
    Resize(BOX_X, BOX_Y, WidthOf(frame), HeightOf(frame));
    MarkDirty();

    continueButton = KEONEW KEOWidgetButton(CONTINUE_ID, this);
    continueButton->imageNormal = Picture(CONTINUE_IMAGE);
    continueButton->imagePressed = Picture(CONTINUE_PRESSED_IMAGE);
    // The widget pass draws the button under the box's own caption: the same localised words,
    // so no other caption can show through.
    continueButton->SetText(ContinueCaption());
    AddWidget(continueButton);
    continueButton->Resize(CONTINUE_X, CONTINUE_Y, WidthOf(continueButton->imageNormal),
                           HeightOf(continueButton->imageNormal));
    UpdateContinueTouch();
}

TutorialBoxWidget::~TutorialBoxWidget() {
    // The manager must not keep a pointer to a box that is gone.
    if (manager) manager->ForgetTutorialBox(this);
}

// Also cancels a pending HideUntil, so the new text appears at once.
void TutorialBoxWidget::SetText(const std::string& text, bool withContinue) {
    boxText = text;
    MarkDirty();
    hiddenUntil = false;
    // Set before SetVisible below, which works out the touch state from this flag.
    continueButton->SetVisible(withContinue);
    if (KEOWidgetManager* widgets = host.GetWidgetManager()) {
        widgets->SetTutorialWidget(withContinue ? this : nullptr);
        widgets->PutInFront(this);
    }
    SetVisible(true);
    // A picture lasts for one text only, so it has to be set after this call.
    image = nullptr;
}

// The time is a point on the game clock, not a duration: with 5000, the box returns at the first
// Update after the clock has passed 5000.
void TutorialBoxWidget::HideUntil(unsigned time) {
    hiddenUntil = true;
    showTime = time;
    SetVisible(false);
}

void TutorialBoxWidget::Hide() {
    hiddenUntil = false;
    SetVisible(false);
}

void TutorialBoxWidget::SetVisible(bool value) {
    KEOWidgetButton::SetVisible(value);
    UpdateContinueTouch();
}

void TutorialBoxWidget::UpdateContinueTouch() {
    // The button's own visible flag stays set while the box is hidden, so touch is switched
    // separately; otherwise an unseen button could still be pressed.
    if (continueButton) continueButton->SetMouseVisible(IsShown() && continueButton->IsVisible());
}

void TutorialBoxWidget::Update() {
    KEOWidgetButton::Update();
    if (hiddenUntil && host.GetGameClock() > showTime) {
        hiddenUntil = false;
        SetVisible(true);
    }
}

void TutorialBoxWidget::DrawSurface(KEOGraphics* g) {
    if (!g) return;
    KEOSurface* frame = Picture(FRAME_IMAGE);
    g->DrawImage(frame, 0, 0);
    int wrapWidth = WidthOf(frame) - 2 * TEXT_MARGIN;
    // A missing frame has width 0, which makes the wrap width negative; cast to unsigned it would
    // become a huge number.
    if (wrapWidth > 0) g->DrawTextWrapped(boxText, TEXT_MARGIN, TEXT_MARGIN, static_cast<unsigned>(wrapWidth));
}

// Empty on purpose: the ordinary drawing pass leaves the box out, and it appears only through
// DrawManually.
void TutorialBoxWidget::Draw(KEOGraphics*) {}

void TutorialBoxWidget::DrawManually(KEOGraphics* g) {
    if (!g || hiddenUntil) return;
    if (buffer) g->DrawImage(buffer, SURFACE_X, SURFACE_Y);
    if (!continueButton->IsVisible()) return;
    // Drawn in screen coordinates, hence the box's position added to the button's offset within
    // it.
    g->DrawImage(continueButton->imageNormal, BOX_X + CONTINUE_X, BOX_Y + CONTINUE_Y);
    KEOFont* font = host.GetGameFont();
    if (font) g->SetFont(font);
    g->DrawText(ContinueCaption(), CaptionX(font), CAPTION_Y);
}

// Centred on the button, so a caption of any length sits in its middle; CAPTION_X without a font.
int TutorialBoxWidget::CaptionX(KEOFont* font) const {
    if (!font || !continueButton->imageNormal) return CAPTION_X;
    const int buttonCentre = BOX_X + CONTINUE_X + WidthOf(continueButton->imageNormal) / 2;
    // For a button 100 wide and a caption 60 wide, the text starts 50 - 30 = 20 to the right of
    // the button's left edge.
    return buttonCentre - font->GetStringWidth(ContinueCaption()) / 2;
}

bool TutorialBoxWidget::ButtonPress(unsigned id) {
    if (id != CONTINUE_ID) return false;
    // Without a manager the press still clicks and counts as handled, but no step hears of it.
    if (manager) manager->ConditionHappened(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    host.PlaySound(CLICK_SOUND);
    return true;
}
