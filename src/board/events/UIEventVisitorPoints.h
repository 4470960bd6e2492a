#ifndef UIEVENTVISITORPOINTS_H
#define UIEVENTVISITORPOINTS_H

#include <string>

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

// A player's visitor-point total beside the player's card, for 2000 ms from its first update
// or, kept alive, until it is killed.
class UIEventVisitorPoints : public QUIEvent {
public:
    static constexpr unsigned LIFETIME_MS = 2000;

    UIEventVisitorPoints(int player, int points);
    ~UIEventVisitorPoints() override;

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;
    void SetKeepAlive(bool keep) { keepAlive = keep; }

    TKEOPoint<int> GetPosition() const { return position; }
    const std::string& GetPointsText() const { return pointsText; }

private:
    void Init();

    unsigned startTime;
    TKEOPoint<int> position;
    std::string pointsText;
    bool keepAlive;
};

#endif
