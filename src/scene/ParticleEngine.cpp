/*
 * Runs a fixed pool of particles through a separate table of slots. Adding one takes an inactive
 * particle, stores it in a free slot and then initialises it; update and Draw walk only the slots,
 * and an expired particle gives its slot back. Owned sources feed new particles in through the
 * same path during update.
 */
#include "scene/ParticleEngine.h"

#include "core/KEOLogger.h"
#include "core/KEOTimer.h"
#include "scene/ParticleSource.h"

ParticleEngine* ParticleEngine::getInstance() {
    // Destroyed at exit with the process, so the pool never shows up as a leak.
    static ParticleEngine engine;
    return &engine;
}

ParticleEngine::ParticleEngine() : slots(), lastUpdate(0) { init(); }

ParticleEngine::~ParticleEngine() {
    for (ParticleSource* source : sources) delete source;
}

// Also serves as a full reset: it deletes the sources it owns, so pointers to them held elsewhere
// become invalid.
void ParticleEngine::init() {
    for (int i = 0; i < POOL_SIZE; ++i) {
        slots[i] = nullptr;
        pool[i] = Particle();
    }
    for (ParticleSource* source : sources) delete source;
    sources.clear();
    lastUpdate = KEOTimerGetMillis();
    KEO_LOG_DEBUG("Particle Engine is up");
}

// The particle is not reserved: until its init runs, another call returns the same one.
Particle* ParticleEngine::findInactive() {
    for (Particle& p : pool) {
        if (!p.active()) return &p;
    }
    return nullptr;
}

// Takes the lowest free slot, so a new particle can be drawn below older ones that sit in higher
// slots.
int ParticleEngine::insertActive(Particle* particle) {
    for (int i = 0; i < POOL_SIZE; ++i) {
        if (!slots[i]) {
            slots[i] = particle;
            return i;
        }
    }
    return -1;
}

bool ParticleEngine::addStaticParticle(KEOSurface* image, KEOVector2D position, float lifetime, bool shrink) {
    Particle* p = findInactive();
    // The slot is secured before init makes the particle active; an active particle without a slot
    // would never be updated and so never return to the pool.
    if (!p || insertActive(p) < 0) return false;
    p->init(image, position, lifetime, shrink, KEOTimerGetMillis());
    return true;
}

bool ParticleEngine::addSingleParticle(KEOVector2D position, KEOVector2D velocity, float lifetime, bool shrink) {
    Particle* p = findInactive();
    if (!p || insertActive(p) < 0) return false;
    p->init(position, velocity, lifetime, shrink, KEOTimerGetMillis());
    return true;
}

void ParticleEngine::addSource(ParticleSource* source) {
    if (source) sources.push_back(source);
}

// Particles go before sources, so slots freed in this pass can be refilled at once and a newly
// emitted particle first moves in the next update.
void ParticleEngine::update() {
    const unsigned now = KEOTimerGetMillis();
    const float elapsed = static_cast<float>(now - lastUpdate);
    lastUpdate = now;
    int visited = 0;
    for (Particle*& slot : slots) {
        if (!slot) continue;
        ++visited;
        // The slot is a reference, so this clears the table entry; update has already made the
        // particle inactive and thus reusable.
        if (slot->update(elapsed, now)) slot = nullptr;
    }
    // An expired source stays in the list and simply stops emitting.
    for (size_t i = 0; i < sources.size(); ++i) sources[i]->update(now);
    if (visited > POOL_SIZE) KEO_LOG_DEBUG("PE: %d", visited);
}

void ParticleEngine::Draw(KEOGraphics* graphics) {
    for (Particle* slot : slots) {
        if (slot) slot->Draw(graphics);
    }
}

int ParticleEngine::GetActiveCount() const {
    int count = 0;
    for (const Particle* slot : slots) count += slot ? 1 : 0;
    return count;
}
