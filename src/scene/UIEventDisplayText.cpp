/*
 * Shows a text on a panel and turns itself into a zombie when its time is up. Panel and font are
 * fetched by id at every draw, so the event keeps no pointer to either.
 */
#include "scene/UIEventDisplayText.h"

#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneHost.h"

namespace {

const char* const PANEL_IMAGE = "dialoginfo_ingame";
const char* const TEXT_FONT = "default_font";

KEOResource* Resource(const char* id) { return KEOResourceManager::SharedResourceManager()->GetResource(id); }

}  // namespace

UIEventDisplayText::UIEventDisplayText(std::string shownText, TKEOPoint<int> at, int durationMs)
    : text(std::move(shownText)), position(at), duration(durationMs), begin(SceneHost::SharedGameClock()) {
    if (duration == KEEP_UNTIL_KILLED) SetIgnoreActive(true);
}

void UIEventDisplayText::Update() {
    const unsigned now = SceneHost::SharedGameClock();
    initialized = true;
    if (duration < 0) return;
    // The unsigned subtraction gives the right age even when the clock wraps round; a duration of
    // 0 ends the box at its first update.
    if (now - begin >= static_cast<unsigned>(duration)) SetZombie();
}

void UIEventDisplayText::DrawBeforeSprites(KEOGraphics* g) {
    if (!g || zombie) return;
    KEOSurface* panel = dynamic_cast<KEOSurface*>(Resource(PANEL_IMAGE));
    g->DrawImage(panel, position);
    // A panel 200 wide leaves 170 for the text; without a panel the width is 0 and no text is
    // drawn.
    int wrapWidth = panel ? static_cast<int>(panel->GetWidth()) - TEXT_MARGINS : 0;
    if (wrapWidth <= 0) return;
    // The font is the box's own: the text drawn after it keeps the font it set.
    g->PushState();
    if (KEOFont* font = dynamic_cast<KEOFont*>(Resource(TEXT_FONT))) g->SetFont(font);
    g->DrawTextWrapped(text, position.x + TEXT_X, position.y + TEXT_Y, static_cast<unsigned>(wrapWidth));
    g->PopState();
}
