/*
 * Runs a sprite's timed effects and draws its still image or current animation. The setters record
 * start times on the shared game clock, and each Update reads that clock and moves position,
 * angle, scale and visibility along; Draw only shows the result. Effects are independent, so a
 * sprite can move, turn and scale at once. A request for removal merely raises a flag, and the
 * sprite's manager does the deleting.
 */
#include "scene/SpriteBase.h"

#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOGraphics.h"
#include "scene/SceneHost.h"

#include <climits>

// Three start values are markers: createTime 0 means no delayed appearance is pending,
// currentAnimation -1 selects the still image, and the largest removeTime stands for no scheduled
// removal.
SpriteBase::SpriteBase()
    : id(0),
      posX(0.0),
      posY(0.0),
      createTime(0),
      soundsEnabled(true),
      layerID(0),
      drawOrderID(0),
      moving(false),
      moveAmplitudeX(0),
      moveAmplitudeY(0),
      scaled(false),
      scaleFactor(1.0),
      autoScaling(false),
      scaleTo(0.0),
      rotated(false),
      angle(0),
      autoRotating(false),
      playing(false),
      currentAnimation(-1),
      removeRequest(false),
      removeTime(UINT_MAX),
      visible(true) {}

SpriteBase::~SpriteBase() {}

void SpriteBase::SetPos(double x, double y) {
    posX = x;
    posY = y;
}

void SpriteBase::SetScaleFactor(double s) {
    scaleFactor = s;
    // Exactly 1.0 clears the flag, which lets Draw use the plain image call again if nothing else
    // transforms the sprite.
    scaled = s != 1.0;
}

void SpriteBase::SetCreateDelay(unsigned ms) { createTime = SceneHost::SharedGameClock() + ms; }

void SpriteBase::SetRemoveRequest(unsigned ms) {
    // A non-zero delay also lowers a flag raised earlier, so a sprite not yet collected stays
    // until the new time.
    removeRequest = ms == 0;
    removeTime = SceneHost::SharedGameClock() + ms;
}

// With a duration of 500 and a delay of 200, the path starts 200 ms from now and lasts 300,
// arriving at 500. Its starting point is the position at this call, not the one when the delay
// ends.
void SpriteBase::MoveTo(double x, double y, unsigned durationMs, unsigned delayMs, short amplitudeX, short amplitudeY) {
    moving = true;
    moveAmplitudeX = amplitudeX;
    moveAmplitudeY = amplitudeY;
    // A duration that does not outlast the delay leaves no time to travel: the sprite jumps to the
    // target once the delay has passed (an unsigned difference would otherwise crawl for weeks).
    const unsigned travelMs = durationMs > delayMs ? durationMs - delayMs : 0;
    path = Tween<TKEOPoint<float>>(TKEOPoint<float>(static_cast<float>(posX), static_cast<float>(posY)),
                                   TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y)),
                                   SceneHost::SharedGameClock() + delayMs, travelMs);
}

void SpriteBase::AutoRotate(unsigned short fromDeg, unsigned short toDeg, unsigned durationMs, unsigned delayMs) {
    autoRotating = true;
    rotation = Tween<float>(static_cast<float>(fromDeg), static_cast<float>(toDeg),
                            SceneHost::SharedGameClock() + delayMs, durationMs);
}

void SpriteBase::AutoScale(double from, double to, unsigned durationMs, unsigned delayMs) {
    autoScaling = true;
    scaleTo = to;
    scaling = Tween<float>(static_cast<float>(from), static_cast<float>(to), SceneHost::SharedGameClock() + delayMs,
                           durationMs);
}

void SpriteBase::RotateStart(double degrees) {
    rotated = true;
    angle = static_cast<unsigned short>(degrees);
}

void SpriteBase::PlayAnimation(short index) {
    // An index out of range leaves the current animation as it is. Update, Draw and
    // IsPlayingAnimation index the list without a check, so currentAnimation must stay -1 or a
    // valid index.
    if (index < 0 || static_cast<size_t>(index) >= animations.size()) return;
    KEOAnimatedSurface* animation = animations[static_cast<size_t>(index)];
    if (animation) animation->StartAnimation(SceneHost::SharedGameClock());
    currentAnimation = index;
    playing = true;
}

// Refreshes the playing flag from the animation itself. A null entry in the list leaves the flag
// as it was.
bool SpriteBase::IsPlayingAnimation() {
    if (currentAnimation == -1) {
        playing = false;
    } else if (KEOAnimatedSurface* animation = animations[static_cast<size_t>(currentAnimation)]) {
        playing = !animation->FinishedAnimation();
    }
    return playing;
}

void SpriteBase::Update() {
    unsigned now = SceneHost::SharedGameClock();
    UpdateAppearance(now);
    if (removeTime != 0 && removeTime <= now) removeRequest = true;
    UpdateMove();
    if (currentAnimation != -1) {
        if (KEOAnimatedSurface* animation = animations[static_cast<size_t>(currentAnimation)]) animation->Update(now);
    }
    UpdateRotation(now);
    UpdateScaling(now);
}

// A delayed sprite is forced hidden until its time and forced visible at it.
void SpriteBase::UpdateAppearance(unsigned now) {
    // Once the delay is over createTime is 0, and visibility is left to whoever calls SetVisible.
    if (createTime == 0) return;
    if (now < createTime) {
        SetVisible(false);
    } else {
        SetVisible(true);
        createTime = 0;
    }
}

void SpriteBase::UpdateMove() {
    if (!moving) return;
    unsigned now = SceneHost::SharedGameClock();
    if (!path.HasStarted(now)) return;
    if (path.IsFinished(now)) {
        moving = false;
        // The target is assigned directly, so the sprite ends exactly there whatever the last
        // interpolated step was.
        posX = path.GetTo().x;
        posY = path.GetTo().y;
        return;
    }
    TKEOPoint<float> p = path.ValueAt(now);
    // A positive amplitude bows toward smaller coordinates.
    const double hump = Ease(Easing::BOW, path.Progress(now));
    // The hump scales the amplitude: at 0.5 with an amplitude of 20, y is 10 less than on the
    // straight path. A negative amplitude bows the other way.
    p.y = static_cast<float>(p.y - hump * moveAmplitudeY);
    if (moveAmplitudeX != 0) p.x = static_cast<float>(p.x - hump * moveAmplitudeX);
    posX = p.x;
    posY = p.y;
}

void SpriteBase::UpdateRotation(unsigned now) {
    if (!autoRotating || !rotation.HasStarted(now)) return;
    if (rotation.IsFinished(now)) {
        // The cast drops the fraction, here and on the way: 89.7 degrees is stored as 89.
        angle = static_cast<unsigned short>(rotation.GetTo());
        autoRotating = false;
        return;
    }
    angle = static_cast<unsigned short>(rotation.ValueAt(now));
}

void SpriteBase::UpdateScaling(unsigned now) {
    if (!autoScaling || !scaling.HasStarted(now)) return;
    if (scaling.IsFinished(now)) {
        // Taken from the double scaleTo rather than the float tween, so the final factor is not
        // rounded. autoScaling stays set, so later updates write this factor again.
        scaleFactor = scaleTo;
        scaled = true;
        return;
    }
    scaleFactor = scaling.ValueAt(now);
}

void SpriteBase::Draw(KEOGraphics* g) {
    if (!g) return;
    g->PushState();
    // While a delayed appearance is pending nothing is drawn, even if the sprite was made visible
    // meanwhile. Afterwards a chosen animation replaces the still image and is drawn without the
    // sprite's angle or scale.
    if (createTime == 0) {
        if (currentAnimation == -1) {
            if (!surfaces.empty()) {
                if (IsTransformed()) {
                    g->DrawImageTransform(surfaces.front(), DrawX(), DrawY(), angle, static_cast<float>(scaleFactor),
                                          static_cast<float>(scaleFactor));
                } else {
                    g->DrawImage(surfaces.front(), DrawX(), DrawY());
                }
            }
        } else if (KEOAnimatedSurface* animation = animations[static_cast<size_t>(currentAnimation)]) {
            animation->Draw(g, DrawX(), DrawY());
        }
    }
    g->PopState();
}
