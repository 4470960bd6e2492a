#include "UIEventDisplayText.h"

#include "KEOGraphics.h"
#include "MenuServices.h"
#include "SceneHost.h"

UIEventDisplayText::UIEventDisplayText(std::string message, TKEOPoint<int> where, int durationMs)
    : duration(durationMs), begin(static_cast<int>(SceneHost::GetGameTime())), position(where),
      text(std::move(message)) {
    initialized = true;
    if (duration == UNTIL_KILLED) ignoreActive = true;
}

void UIEventDisplayText::Update() {
    if (duration == UNTIL_KILLED) return;
    if (begin + duration <= static_cast<int>(SceneHost::GetGameTime())) SetZombie();
}

void UIEventDisplayText::DrawBeforeSprites(KEOGraphics* g) {
    KEOSurface* box = MenuServices::Image("dialoginfo_ingame");
    g->DrawImage(box, position);
    g->SetFont(MenuServices::Font("default_font"));
    const int width = MenuServices::ImageWidth(box, 0) - 30;
    g->DrawTextWrapped(text, position.x + 15, position.y + 5, static_cast<unsigned>(width > 0 ? width : 0));
}
