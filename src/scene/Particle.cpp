/*
 * Keeps the life of one reusable particle: init makes it active, update ages, shrinks and moves it
 * until it expires, and Draw shows it if it has a picture. The caller supplies both the time and
 * the elapsed step.
 */
#include "scene/Particle.h"

#include "gfx/KEOGraphics.h"

Particle::Particle()
    : staticImage(false), isActive(false), birthTime(0), lifetime(0), shrink(false), scale(1.0f), image(nullptr) {}

void Particle::init(KEOSurface* picture, KEOVector2D where, float life, bool shrinking, unsigned now) {
    // The shared init clears the picture and the still flag, so both must be set after it.
    init(where, KEOVector2D(0, 0), life, shrinking, now);
    staticImage = true;
    image = picture;
}

void Particle::init(KEOVector2D where, KEOVector2D speed, float life, bool shrinking, unsigned now) {
    scale = 1.0f;
    staticImage = false;
    shrink = shrinking;
    lifetime = life;
    position = where;
    velocity = speed;
    image = nullptr;
    isActive = true;
    birthTime = now;
}

bool Particle::update(float elapsed, unsigned now) {
    const float age = static_cast<float>(now - birthTime);
    // An age equal to the lifetime still counts as alive.
    if (age > lifetime) {
        isActive = false;
        return true;
    }
    if (shrink) {
        // A zero lifetime would divide by zero, so it counts as fully shrunk.
        const float t = lifetime > 0 ? age / lifetime : 1.0f;
        // Shrinks linearly from 1.0 to 0.1; at half the lifetime the scale is 1.0 - 0.9 * 0.5 =
        // 0.55.
        scale = 1.0f + (0.1f - 1.0f) * (t < 0 ? 0 : t > 1 ? 1 : t);
    }
    if (!staticImage) {
        position.x += velocity.x * elapsed;
        position.y += velocity.y * elapsed;
    }
    return false;
}

void Particle::Draw(KEOGraphics* graphics) {
    // A moving particle has no picture of its own.
    if (!graphics || !image) return;
    graphics->DrawImageTransform(image, static_cast<int>(position.x), static_cast<int>(position.y), 0, scale, scale);
}
