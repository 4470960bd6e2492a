#ifndef KEOANIMATION_H
#define KEOANIMATION_H

enum KEOAnimationMode { KEO_ANIMATION_MODE_FORWARD = 0, KEO_ANIMATION_MODE_REVERSE = 1 };

enum KEOLoopMode { KEO_LOOP_MODE_NONE = 0, KEO_LOOP_MODE_LOOP = 1, KEO_LOOP_MODE_PINGPONG = 2 };

// A frame counter: which frame of an animation is shown, and how it moves on.
class KEOAnimation {
public:
    // A frame count below 1 counts as 1 and a step below 1 as 1.
    KEOAnimation(unsigned frameCount, KEOAnimationMode mode, KEOLoopMode loopMode, unsigned short step);
    virtual ~KEOAnimation() {}

    virtual int NextFrame();
    virtual int FirstFrame();
    virtual int LastFrame();
    virtual void Reset();
    virtual bool IsFinished();

    // Steps after which the counter shows the same frames again; without a loop, steps after
    // which it no longer changes.
    unsigned CycleLength() const;

    unsigned GetFrameCount() const { return frameCount; }
    int GetCurrentFrame() const { return currentFrame; }
    KEOAnimationMode GetMode() const { return mode; }
    KEOLoopMode GetLoopMode() const { return loopMode; }

private:
    int ClampToAnimation(int frame) const;

    unsigned frameCount;
    int currentFrame;
    unsigned short step;
    signed char direction;
    KEOAnimationMode mode;
    KEOLoopMode loopMode;
};

#endif
