#ifndef UIEVENTDISPLAYTEXT_H
#define UIEVENTDISPLAYTEXT_H

#include <string>

#include "QUIEvent.h"
#include "TKEOPoint.h"

// An info box with wrapped text at a point, for a fixed time counted from its construction, or
// until it is killed (duration -1; such a box does not hold the match back).
class UIEventDisplayText : public QUIEvent {
public:
    static constexpr int UNTIL_KILLED = -1;

    UIEventDisplayText(std::string text, TKEOPoint<int> position, int durationMs);

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;

    const std::string& GetText() const { return text; }
    TKEOPoint<int> GetPosition() const { return position; }

private:
    int duration;
    int begin;
    TKEOPoint<int> position;
    std::string text;
};

#endif
