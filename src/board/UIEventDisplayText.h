#ifndef UIEVENTDISPLAYTEXT_H
#define UIEVENTDISPLAYTEXT_H

#include <string>

#include "QUIEvent.h"
#include "TKEOPoint.h"

// An info box with wrapped text at a point, for a time or, with duration -1, until it is killed.
// A box that waits to be killed does not hold the match back.
class UIEventDisplayText : public QUIEvent {
public:
    UIEventDisplayText(std::string text, TKEOPoint<int> position, int durationMs);
    ~UIEventDisplayText() override;

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;

    const std::string& GetText() const { return text; }
    TKEOPoint<int> GetPosition() const { return position; }
    int GetDuration() const { return duration; }

private:
    int duration;
    int start;
    TKEOPoint<int> position;
    std::string text;
};

#endif
