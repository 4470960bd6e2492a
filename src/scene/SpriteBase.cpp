#include "scene/SpriteBase.h"

#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOLerp.h"
#include "scene/SceneHost.h"

#include <climits>
#include <cmath>

namespace {
// The half turn of the bowed paths, formed in float as the path code has always formed it.
const float NEGATIVE_PI = 0.017453292f * -180.0f;
}  // namespace

SpriteBase::SpriteBase()
    : id(0),
      posX(0.0),
      posY(0.0),
      createTime(0),
      soundsEnabled(true),
      layerID(0),
      drawOrderID(0),
      moving(false),
      moveDuration(0),
      moveAmplitudeX(0),
      moveAmplitudeY(0),
      moveDelay(0),
      moveStartTime(0),
      scaled(false),
      scaleFactor(1.0),
      autoScaling(false),
      scaleFrom(0.0),
      scaleTo(0.0),
      scaleDuration(0),
      scaleDelay(0),
      scaleStartTime(0),
      rotated(false),
      angle(0),
      autoRotating(false),
      rotateFrom(0),
      rotateTo(0),
      rotateDuration(0),
      rotateDelay(0),
      rotateStartTime(0),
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
    scaled = s != 1.0;
}

void SpriteBase::SetCreateDelay(unsigned ms) { createTime = SceneHost::GetGameTime() + ms; }

void SpriteBase::SetRemoveRequest(unsigned ms) {
    removeRequest = ms == 0;
    removeTime = SceneHost::GetGameTime() + ms;
}

void SpriteBase::MoveTo(double x, double y, unsigned durationMs, unsigned delayMs, short amplitudeX, short amplitudeY) {
    moving = true;
    moveDuration = durationMs;
    moveDelay = delayMs;
    moveAmplitudeX = amplitudeX;
    moveAmplitudeY = amplitudeY;
    moveStartTime = SceneHost::GetGameTime();
    moveStartPoint = TKEOPoint<float>(static_cast<float>(posX), static_cast<float>(posY));
    moveTargetPoint = TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y));
}

void SpriteBase::AutoRotate(unsigned short fromDeg, unsigned short toDeg, unsigned durationMs, unsigned delayMs) {
    autoRotating = true;
    rotateFrom = fromDeg;
    rotateTo = toDeg;
    rotateDuration = durationMs;
    rotateDelay = delayMs;
    rotateStartTime = SceneHost::GetGameTime();
}

void SpriteBase::AutoScale(double from, double to, unsigned durationMs, unsigned delayMs) {
    autoScaling = true;
    scaleFrom = from;
    scaleTo = to;
    scaleDuration = durationMs;
    scaleDelay = delayMs;
    scaleStartTime = SceneHost::GetGameTime();
}

void SpriteBase::RotateStart(double degrees) {
    rotated = true;
    angle = static_cast<unsigned short>(degrees);
}

void SpriteBase::PlayAnimation(short index) {
    if (index < 0 || static_cast<size_t>(index) >= animations.size()) return;
    KEOAnimatedSurface* animation = animations[static_cast<size_t>(index)];
    if (animation) animation->StartAnimation(SceneHost::GetGameTime());
    currentAnimation = index;
    playing = true;
}

bool SpriteBase::IsPlayingAnimation() {
    if (currentAnimation == -1) {
        playing = false;
    } else if (KEOAnimatedSurface* animation = animations[static_cast<size_t>(currentAnimation)]) {
        playing = !animation->FinishedAnimation();
    }
    return playing;
}

void SpriteBase::Update() {
    unsigned now = SceneHost::GetGameTime();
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
    unsigned now = SceneHost::GetGameTime();
    if (moveStartTime + moveDelay > now) return;
    // A duration that does not outlast the delay leaves no time to travel: the sprite jumps to the
    // target once the delay has passed (an unsigned difference would otherwise crawl for weeks).
    double t = 2.0;
    if (moveDuration > moveDelay) {
        t = static_cast<double>(now - moveStartTime - moveDelay) / static_cast<double>(moveDuration - moveDelay);
    }
    if (t > 1.0 || std::isnan(t)) {
        moving = false;
        posX = moveTargetPoint.x;
        posY = moveTargetPoint.y;
        return;
    }
    TKEOPoint<float> p = Lerp(moveStartPoint, moveTargetPoint, static_cast<float>(t));
    double bow = std::sin(static_cast<double>(NEGATIVE_PI) * t);
    p.y = static_cast<float>(p.y + bow * moveAmplitudeY);
    if (moveAmplitudeX != 0) p.x = static_cast<float>(p.x + bow * moveAmplitudeX);
    posX = p.x;
    posY = p.y;
}

void SpriteBase::UpdateRotation(unsigned now) {
    if (!autoRotating || rotateStartTime + rotateDelay > now) return;
    double t = static_cast<double>(now - rotateStartTime - rotateDelay) / static_cast<double>(rotateDuration);
    if (t > 1.0 || std::isnan(t)) {
        angle = rotateTo;
        autoRotating = false;
        return;
    }
    angle = static_cast<unsigned short>(
        Lerp(static_cast<float>(rotateFrom), static_cast<float>(rotateTo), static_cast<float>(t)));
}

void SpriteBase::UpdateScaling(unsigned now) {
    if (!autoScaling || scaleStartTime + scaleDelay > now) return;
    double t = static_cast<double>(now - scaleStartTime - scaleDelay) / static_cast<double>(scaleDuration);
    if (t > 1.0 || std::isnan(t)) {
        scaleFactor = scaleTo;
        scaled = true;
        return;
    }
    scaleFactor = Lerp(static_cast<float>(scaleFrom), static_cast<float>(scaleTo), static_cast<float>(t));
}

void SpriteBase::Draw(KEOGraphics* g) {
    if (!g) return;
    g->PushState();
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
