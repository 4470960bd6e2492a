/*
 * Emits at most one particle per update, so frames of 16 ms give one particle each, and drops an
 * emission when the pool is full.
 */
#include "scene/ParticleSource.h"

#include "scene/ParticleEngine.h"

ParticleSource::ParticleSource(KEOVector2D where, KEOVector2D speed, float life, unsigned end, bool shrinking)
    : position(where),
      velocity(speed),
      lifetime(life),
      endTime(end),
      lastEmission(0),
      emitted(false),
      shrink(shrinking) {}

bool ParticleSource::update(unsigned now) {
    // The signed difference keeps the comparison right across a clock wrap; at exactly the end
    // time it may still emit.
    if (static_cast<int>(now - endTime) > 0) return true;
    // The emitted flag lets the first update emit without waiting for an interval.
    if (emitted && now - lastEmission < EMIT_INTERVAL_MS) return false;
    emitted = true;
    lastEmission = now;
    ParticleEngine::getInstance()->addSingleParticle(position, velocity, lifetime, shrink);
    return false;
}
