#ifndef UIEVENTDISPLAYTEXT_H
#define UIEVENTDISPLAYTEXT_H

#include <string>

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

// A floating hint over the board: the picture "dialoginfo_ingame" at a screen position with a
// text wrapped inside it, under the event sprites. It ends by itself once its duration has passed
// in game time, which stands still while the game is paused, counted from its making: a box added
// with a delay loses the delay from its time on screen. With KEEP_UNTIL_KILLED it stays until it is killed, and
// it does not count as a running animation, so it holds no game message back.
class UIEventDisplayText : public QUIEvent {
public:
    static const int KEEP_UNTIL_KILLED = -1;
    static const int UNTIL_KILLED = KEEP_UNTIL_KILLED;
    static const int TEXT_X = 15;
    static const int TEXT_Y = 5;
    static const int TEXT_MARGINS = 30;

    UIEventDisplayText(std::string text, TKEOPoint<int> position, int durationMs);

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;

    const std::string& GetText() const { return text; }
    TKEOPoint<int> GetPosition() const { return position; }

private:
    std::string text;
    TKEOPoint<int> position;
    int duration;
    unsigned begin;
};

#endif
