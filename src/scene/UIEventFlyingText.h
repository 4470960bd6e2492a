#ifndef UIEVENTFLYINGTEXT_H
#define UIEVENTFLYINGTEXT_H

#include <string>

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

// A banner with one line of text (the new round, the end of the match): after a delay it flies
// in from the left, stands in the middle, flies out to the right and ends.
class UIEventFlyingText : public QUIEvent {
public:
    enum { PHASE_WAITING = 0, PHASE_IN = 1, PHASE_STANDING = 2, PHASE_OUT = 3 };
    static constexpr int START_X = -350;
    static constexpr int BOX_Y = 50;
    static constexpr unsigned IN_MS = 250;
    static constexpr unsigned LEAVE_AT_MS = 2000;
    static constexpr unsigned OUT_MS = 200;
    static constexpr unsigned END_AT_MS = 2500;

    UIEventFlyingText(std::string text, unsigned delayMs);

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;

    int GetPhase() const { return phase; }
    TKEOPoint<int> GetBoxPosition() const { return boxPosition; }
    TKEOPoint<int> GetTextOffset() const { return textOffset; }
    const std::string& GetText() const { return text; }

private:
    // The banner is announced as soon as it is handed to its manager, however long it waits.
    void Joined() override;
    int CentreX() const;

    unsigned showTime;
    unsigned delay;
    std::string text;
    int phase;
    TKEOPoint<int> boxPosition;
    TKEOPoint<int> textOffset;
    int boxWidth;
};

#endif
