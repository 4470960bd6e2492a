#ifndef UIEVENTENDOFTURN_H
#define UIEVENTENDOFTURN_H

#include "scene/QUIEvent.h"

// A pause of the match that shows nothing: it counts as running, so the next turn waits for it,
// until more than its duration has passed since it was made; -1 keeps it until it is killed.
class UIEventEndOfTurn : public QUIEvent {
public:
    static const int UNTIL_KILLED = -1;

    explicit UIEventEndOfTurn(int durationMs);
    ~UIEventEndOfTurn() override;

    void Update() override;

    int GetDuration() const { return duration; }

private:
    unsigned startTime;
    int duration;
};

#endif
