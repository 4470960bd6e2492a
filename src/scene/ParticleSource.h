#ifndef PARTICLESOURCE_H
#define PARTICLESOURCE_H

#include "core/KEOVector2D.h"

// An emitter: adds a moving particle to the engine every 10 ms until its end time.
class ParticleSource {
public:
    static constexpr unsigned EMIT_INTERVAL_MS = 10;

    ParticleSource(KEOVector2D position, KEOVector2D velocity, float lifetime, unsigned endTime, bool shrink);

    // True when the source has expired.
    bool update(unsigned now);

private:
    KEOVector2D position;
    KEOVector2D velocity;
    float lifetime;
    unsigned endTime;
    unsigned lastEmission;
    bool emitted;
    bool shrink;
};

#endif
