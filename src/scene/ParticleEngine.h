#ifndef PARTICLEENGINE_H
#define PARTICLEENGINE_H

#include <vector>

#include "core/KEOVector2D.h"
#include "scene/Particle.h"

class KEOGraphics;
class KEOSurface;
class ParticleSource;

// The process-wide pool of 100 particles, updated and drawn by the event manager every frame
// below everything the events draw. Particles are allocated once and reused; when all are busy
// new ones are dropped. Its clock is the monotonic one, so particles age during a pause too.
class ParticleEngine {
public:
    static constexpr int POOL_SIZE = 100;

    static ParticleEngine* getInstance();

    // Frees every slot, makes every particle inactive and restarts the clock.
    void init();
    // False, adding nothing, when all particles are active.
    bool addStaticParticle(KEOSurface* image, KEOVector2D position, float lifetime, bool shrink);
    bool addSingleParticle(KEOVector2D position, KEOVector2D velocity, float lifetime, bool shrink);
    // The engine takes ownership.
    void addSource(ParticleSource* source);
    Particle* findInactive();
    // The slot the particle was stored in, or -1 when none is free.
    int insertActive(Particle* particle);
    void update();
    void Draw(KEOGraphics* graphics);

    int GetActiveCount() const;
    Particle* GetSlot(int index) const { return index >= 0 && index < POOL_SIZE ? slots[index] : nullptr; }
    Particle* GetPoolParticle(int index) { return index >= 0 && index < POOL_SIZE ? &pool[index] : nullptr; }

    ~ParticleEngine();
    ParticleEngine(const ParticleEngine&) = delete;
    ParticleEngine& operator=(const ParticleEngine&) = delete;

private:
    ParticleEngine();

    Particle* slots[POOL_SIZE];
    Particle pool[POOL_SIZE];
    std::vector<ParticleSource*> sources;
    unsigned lastUpdate;
};

#endif
