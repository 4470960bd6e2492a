#ifndef UIEVENTENDOFTURN_H
#define UIEVENTENDOFTURN_H

#include "QUIEvent.h"

// A pause of the match that shows nothing: it ends a given time after its first update, and
// counts as running meanwhile, so the next turn waits for it.
class UIEventEndOfTurn : public QUIEvent {
public:
    explicit UIEventEndOfTurn(unsigned durationMs);
    ~UIEventEndOfTurn() override;

    void Update() override;

    unsigned GetDuration() const { return duration; }

private:
    unsigned duration;
    unsigned begin;
};

#endif
