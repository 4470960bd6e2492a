#ifndef SPRITEBASE_H
#define SPRITEBASE_H

#include <vector>

#include "core/TKEOPoint.h"
#include "scene/Tween.h"

class KEOAnimatedSurface;
class KEOGraphics;
class KEOSurface;

// A free-floating picture that is not a widget: a still image or one of several animations at a
// screen position, with the timed effects the events and menus ask for (delayed appearance and
// removal, moves along bowed paths, automatic rotation and scaling). Every time is game time, so
// all effects freeze while the game is paused. Sprites are made, updated, drawn and deleted by a
// SpriteManager; the pictures belong to the resource manager.
class SpriteBase {
public:
    SpriteBase();
    virtual ~SpriteBase();

    SpriteBase(const SpriteBase&) = delete;
    SpriteBase& operator=(const SpriteBase&) = delete;

    virtual void Draw(KEOGraphics* g);
    virtual void Update();
    // Places the sprite at once; a running move takes over again once its delay has passed.
    virtual void SetPos(double x, double y);

    void SetVisible(bool value) { visible = value; }
    void SetSoundsEnabled(bool value) { soundsEnabled = value; }
    void SetDrawOrderID(unsigned value) { drawOrderID = value; }
    void SetScaleFactor(double s);
    // Hidden from now until ms later.
    void SetCreateDelay(unsigned ms);
    // 0 asks for removal at once, any other value ms from now; a later call replaces an earlier one.
    void SetRemoveRequest(unsigned ms);
    // Arrives at (x, y) durationMs after the call, the delay included; until the delay has passed
    // the sprite stays where it is. A positive amplitude bows the path toward smaller coordinates.
    void MoveTo(double x, double y, unsigned durationMs, unsigned delayMs, short amplitudeX, short amplitudeY);
    // The duration of these two begins after the delay.
    void AutoRotate(unsigned short fromDeg, unsigned short toDeg, unsigned durationMs, unsigned delayMs);
    void AutoScale(double from, double to, unsigned durationMs, unsigned delayMs);
    void RotateStart(double degrees);
    void PlayAnimation(short index);
    bool IsPlayingAnimation();

    void SetID(unsigned value) { id = value; }
    unsigned GetID() const { return id; }
    unsigned GetLayerID() const { return layerID; }
    unsigned GetDrawOderID() const { return drawOrderID; }
    bool IsVisible() const { return visible; }
    bool IsRemoveRequest() const { return removeRequest; }
    bool IsMoving() const { return moving; }
    double GetPosX() const { return posX; }
    double GetPosY() const { return posY; }
    bool GetSoundsEnabledFlag() const { return soundsEnabled; }
    double GetScaleFactor() const { return scaleFactor; }
    bool IsScaled() const { return scaled; }
    bool IsRotated() const { return rotated; }
    bool IsAutoRotating() const { return autoRotating; }
    bool IsAutoScaling() const { return autoScaling; }
    unsigned short GetAngle() const { return angle; }
    int GetCurrentAnimation() const { return currentAnimation; }
    const std::vector<KEOSurface*>& GetSurfaces() const { return surfaces; }
    // Appends a still image; the first one is drawn while no animation plays.
    void AddSurface(KEOSurface* image) { surfaces.push_back(image); }
    const std::vector<KEOAnimatedSurface*>& GetAnimations() const { return animations; }

protected:
    unsigned id;
    double posX;
    double posY;
    unsigned createTime;
    bool soundsEnabled;
    unsigned layerID;
    unsigned drawOrderID;
    bool moving;
    // The straight way from the start to the target, begun once the delay has passed.
    Tween<TKEOPoint<float>> path;
    short moveAmplitudeX;
    short moveAmplitudeY;
    bool scaled;
    double scaleFactor;
    bool autoScaling;
    Tween<float> scaling;
    // The scale asked for, which the sprite keeps once the scaling is over.
    double scaleTo;
    bool rotated;
    unsigned short angle;
    bool autoRotating;
    Tween<float> rotation;
    bool playing;
    int currentAnimation;
    bool removeRequest;
    unsigned removeTime;
    bool visible;
    std::vector<KEOSurface*> surfaces;
    std::vector<KEOAnimatedSurface*> animations;

    // Whether the picture needs the rotating and scaling draw.
    bool IsTransformed() const { return scaled || autoScaling || rotated || autoRotating; }
    int DrawX() const { return static_cast<int>(posX); }
    int DrawY() const { return static_cast<int>(posY); }

private:
    void UpdateAppearance(unsigned now);
    void UpdateMove();
    void UpdateRotation(unsigned now);
    void UpdateScaling(unsigned now);
};

#endif
