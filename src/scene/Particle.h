#ifndef PARTICLE_H
#define PARTICLE_H

#include "core/KEOVector2D.h"

class KEOGraphics;
class KEOSurface;

// One short-lived picture of the particle pool: a still image that may shrink in place, or a
// moving point. Times are whole milliseconds of the monotonic clock, compared as unsigned
// differences so that they keep their precision and survive the clock's wrap.
class Particle {
public:
    Particle();

    // A still image; the image belongs to the resource manager.
    void init(KEOSurface* image, KEOVector2D position, float lifetime, bool shrink, unsigned now);
    // A point moving by velocity (pixels per millisecond).
    void init(KEOVector2D position, KEOVector2D velocity, float lifetime, bool shrink, unsigned now);
    // True when the particle has expired (its age is above its lifetime); it is then inactive.
    bool update(float elapsed, unsigned now);
    void Draw(KEOGraphics* graphics);

    bool active() const { return isActive; }
    bool isStatic() const { return staticImage; }
    float GetScale() const { return scale; }
    const KEOVector2D& GetPosition() const { return position; }
    KEOSurface* GetImage() const { return image; }

private:
    bool staticImage;
    bool isActive;
    unsigned birthTime;
    float lifetime;
    bool shrink;
    float scale;
    KEOVector2D position;
    KEOVector2D velocity;
    KEOSurface* image;
};

#endif
