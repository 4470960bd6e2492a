/*
 * Moves a frame counter between the two ends of an animation, one NextFrame call at a time. The
 * mode decides which end is first and which way the counter runs; the loop mode decides what
 * happens once the last frame is reached. KEOAnimatedSurface turns elapsed time into NextFrame
 * calls and uses CycleLength to drop whole cycles.
 */
#include "gfx/KEOAnimation.h"

KEOAnimation::KEOAnimation(unsigned count, KEOAnimationMode animationMode, KEOLoopMode loop, unsigned short frameStep)
    : frameCount(count < 1 ? 1 : count),
      currentFrame(0),
      step(frameStep < 1 ? 1 : frameStep),
      direction(1),
      mode(animationMode),
      loopMode(loop) {
    Reset();
}

int KEOAnimation::FirstFrame() { return mode == KEO_ANIMATION_MODE_REVERSE ? static_cast<int>(frameCount) - 1 : 0; }

int KEOAnimation::LastFrame() { return mode == KEO_ANIMATION_MODE_REVERSE ? 0 : static_cast<int>(frameCount) - 1; }

void KEOAnimation::Reset() {
    currentFrame = FirstFrame();
    direction = mode == KEO_ANIMATION_MODE_REVERSE ? -1 : 1;
}

int KEOAnimation::NextFrame() {
    if (currentFrame == LastFrame()) {
        switch (loopMode) {
            case KEO_LOOP_MODE_LOOP: currentFrame = FirstFrame(); break;
            case KEO_LOOP_MODE_PINGPONG:
                // Turning round swaps first and last, so Reset lands on the frame already shown;
                // the step after it keeps that frame from showing twice: 0, 1, 2, 1, 0.
                mode = mode == KEO_ANIMATION_MODE_REVERSE ? KEO_ANIMATION_MODE_FORWARD : KEO_ANIMATION_MODE_REVERSE;
                Reset();
                currentFrame = ClampToAnimation(currentFrame + direction * step);
                break;
            default: break;
        }
    } else {
        currentFrame = ClampToAnimation(currentFrame + direction * step);
    }
    return currentFrame;
}

bool KEOAnimation::IsFinished() { return loopMode == KEO_LOOP_MODE_NONE && currentFrame == LastFrame(); }

// Steps beyond the ends land on the end frame, so a large step or a one-frame pingpong never
// leaves the animation.
int KEOAnimation::ClampToAnimation(int frame) const {
    int last = static_cast<int>(frameCount) - 1;
    if (frame < 0) return 0;
    return frame > last ? last : frame;
}

unsigned KEOAnimation::CycleLength() const {
    unsigned span = frameCount - 1;
    // Rounded up, as a last short step still lands on the end: 5 frames with step 3 go 0, 3, 4, so
    // 2 steps.
    unsigned stepsAcross = (span + step - 1) / step;
    switch (loopMode) {
        case KEO_LOOP_MODE_LOOP: return stepsAcross + 1;
        // A single frame still flips the mode on each step, so it takes 2 steps to restore the
        // whole state.
        case KEO_LOOP_MODE_PINGPONG: return stepsAcross == 0 ? 2 : 2 * stepsAcross;
        default: return stepsAcross + 1;
    }
}
