#ifndef UIEVENTBARNINFO_H
#define UIEVENTBARNINFO_H

#include <string>

#include "scene/QUIEvent.h"

// The barn's point deduction near the barn: shown, then blinking, then the new deduction once a
// pad has gone into the barn.
class UIEventBarnInfo : public QUIEvent {
public:
    enum { PHASE_SHOWN = 0, PHASE_BLINKING = 1, PHASE_CHANGED = 2 };
    static constexpr unsigned BLINK_FROM_MS = 500;
    static constexpr unsigned CHANGE_AT_MS = 1500;
    static constexpr unsigned END_AT_MS = 2600;
    static constexpr unsigned BLINK_MS = 150;

    UIEventBarnInfo(int deduction, int added);
    ~UIEventBarnInfo() override;

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;

    int GetPhase() const { return phase; }
    bool IsVisible() const { return visible; }
    const std::string& GetText() const { return text; }

private:
    static std::string DeductionText(int deduction);

    unsigned startTime;
    unsigned nextBlink;
    std::string text;
    int deduction;
    int added;
    bool visible;
    int phase;
};

#endif
