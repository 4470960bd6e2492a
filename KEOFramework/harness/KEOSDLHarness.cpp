/*
 * Plays a game frame by frame on a virtual clock, with input made up by the caller. Launch builds
 * the delegate, frames are stepped through it, and the picture and the keyboard are reached
 * through the window of the installed platform. Touches are only queued, so after Press, Move,
 * Release or Cancel the caller steps a frame, while Tap and Drag step their own. The clock
 * setting, keoInput and the platform are shared by the whole process, so harnesses should not
 * overlap.
 */
#include "harness/KEOSDLHarness.h"

#include "core/KEOFramework.h"
#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLEventTranslator.h"
#include "platform/sdl/KEOSDLFramework.h"
#include "platform/sdl/KEOSDLWindow.h"
#include "core/KEOTimer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
const unsigned FRAMES_PER_SECOND = 60;
}

KEOSDLHarness::KEOSDLHarness(unsigned clockStartMillis) : delegate(nullptr), argStorage(), frameCount(0) {
    // The final 0 keeps a driver already set in the environment. SDL reads the variable when its
    // video starts, so it is set here, ahead of Launch.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    KEOTimerUseVirtualClock(true, clockStartMillis);
}

KEOSDLHarness::~KEOSDLHarness() {
    if (delegate) {
        Quit();
        delete delegate;  // deletes the platform object too
        delegate = nullptr;
    }
    // The delegate was given pointers to these strings as its arguments, so they are freed after
    // it is gone. They come from strdup, hence free and not delete.
    for (char* arg : argStorage) std::free(arg);
    KEOTimerUseVirtualClock(false);
}

bool KEOSDLHarness::Launch(KEOFrameworkAppDelegate::MainHook mainHook, const std::vector<std::string>& args,
                           KEOSDLFramework* platform) {
    // One launch per harness. The platform object belongs to the harness from the call on, so it
    // is deleted even when the launch is refused.
    if (delegate) {
        delete platform;
        return false;
    }
    argStorage.push_back(strdup("keo_harness"));
    for (const std::string& arg : args) argStorage.push_back(strdup(arg.c_str()));
    KEOFramework::SetPlatform(KEOSDLFramework::PLATFORM_NAME, platform ? platform : KEONEW KEOSDLFramework());
    // The delegate gets the vector's own array, so argStorage must not grow from here on: a
    // push_back could move it.
    delegate =
        KEONEW KEOFrameworkAppDelegate(static_cast<int>(argStorage.size()), argStorage.data(), std::move(mainHook));
    delegate->ApplicationDidFinishLaunching();
    // The delegate is kept after a failed launch: GetExitStatus can still be asked, and another
    // Launch is refused.
    if (delegate->IsTerminated()) return false;
    delegate->ApplicationDidBecomeActive();
    return !delegate->IsTerminated();
}

// Frame n ends at n * 1000 / 60 ms, so the steps alternate between 16 and 17 ms.
void KEOSDLHarness::StepFrame() {
    // Both ends come from the frame count, so rounding does not build up: the first three frames
    // end at 16, 33 and 50 ms, steps of 16, 17 and 17.
    unsigned before = frameCount * 1000 / FRAMES_PER_SECOND;
    ++frameCount;
    unsigned after = frameCount * 1000 / FRAMES_PER_SECOND;
    // The clock moves first, so events and tick both see the time at which the frame ends.
    KEOTimerAdvanceVirtualClock(after - before);
    delegate->PumpEvents();
    delegate->Tick();
}

int KEOSDLHarness::StepFrames(int frames) {
    int run = 0;
    // Checked before each frame: a game that ends during the third of ten frames gives 3. Without
    // a launch the result is 0.
    while (run < frames && delegate && !delegate->IsTerminated()) {
        StepFrame();
        ++run;
    }
    return run;
}

int KEOSDLHarness::Wait(unsigned millis) {
    if (millis == 0) return 0;
    // Rounds to the nearest frame: 100 ms give 6500 / 1000 = 6, while 5 ms give 800 / 1000 = 0,
    // raised to 1 below. The product is 64-bit because 32 bits overflow above 71582788 ms.
    int frames = static_cast<int>((static_cast<unsigned long long>(millis) * FRAMES_PER_SECOND + 500) / 1000);
    return StepFrames(std::max(1, frames));
}

void KEOSDLHarness::QueueTouch(int type, int x, int y) {
    if (!keoInput) return;
    KEOInputEvent* e = KEONEW KEOInputEvent();
    e->type = type;
    // Seconds of the virtual clock, so events queued between the same two frames carry the same
    // time.
    e->timestamp = KEOTimerGetMillis() / 1000.0;
    e->x = x;
    e->y = y;
    keoInput->AddInputEvent(e);
}

void KEOSDLHarness::Press(int x, int y) { QueueTouch(KEO_INPUT_TOUCH_BEGAN, x, y); }

void KEOSDLHarness::Move(int x, int y) { QueueTouch(KEO_INPUT_TOUCH_MOVED, x, y); }

void KEOSDLHarness::Release(int x, int y) { QueueTouch(KEO_INPUT_TOUCH_ENDED, x, y); }

void KEOSDLHarness::Cancel(int x, int y) { QueueTouch(KEO_INPUT_TOUCH_CANCELLED, x, y); }

void KEOSDLHarness::Tap(int x, int y) {
    Press(x, y);
    // Puts the touch and the lift into separate frames, so the game can react to the one before
    // the other arrives.
    StepFrames(1);
    Release(x, y);
    StepFrames(1);
}

// The finger lands, moves once per frame along a straight line over millis, and lifts at the end.
void KEOSDLHarness::Drag(int x1, int y1, int x2, int y2, unsigned millis) {
    Press(x1, y1);
    StepFrames(1);
    int steps =
        std::max(1, static_cast<int>((static_cast<unsigned long long>(millis) * FRAMES_PER_SECOND + 500) / 1000));
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last move land exactly on (x2, y2): from 0 to 100
        // in 6 steps gives 16, 33, 50, 66, 83, 100.
        Move(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        StepFrames(1);
    }
    Release(x2, y2);
    StepFrames(1);
}

void KEOSDLHarness::Type(const std::string& utf8) {
    KEOSDLWindow* window = GetWindow();
    if (!window) return;
    // One event per character, as a keyboard delivers them.
    std::string::size_type i = 0;
    while (i < utf8.size()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so next runs past them: a
        // character of three bytes goes out as one piece of three.
        std::string::size_type next = i + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
        window->GetEventTranslator()->TypeText(utf8.substr(i, next - i));
        i = next;
    }
}

void KEOSDLHarness::PressDelete() {
    if (KEOSDLWindow* window = GetWindow()) window->GetEventTranslator()->PressDelete();
}

void KEOSDLHarness::PressReturn() {
    if (KEOSDLWindow* window = GetWindow()) window->GetEventTranslator()->PressReturn();
}

bool KEOSDLHarness::IsKeyboardVisible() const {
    KEOSDLWindow* window = GetWindow();
    return window && window->GetEventTranslator()->IsKeyboardVisible();
}

void KEOSDLHarness::Quit() {
    // Does nothing once the game has ended, so the destructor can call it after an explicit Quit.
    if (delegate && !delegate->IsTerminated()) delegate->ApplicationWillTerminate();
}

// A harness that was not launched counts as terminated.
bool KEOSDLHarness::IsTerminated() const { return !delegate || delegate->IsTerminated(); }

int KEOSDLHarness::GetExitStatus() const { return delegate ? delegate->GetExitStatus() : 0; }

KEOSDLWindow* KEOSDLHarness::GetWindow() const {
    // The cast gives null when there is no instance or it is of another class; the callers here
    // test the window for that.
    KEOSDLFramework* platform = dynamic_cast<KEOSDLFramework*>(KEOFramework::GetInstance());
    return platform ? platform->GetWindow() : nullptr;
}

bool KEOSDLHarness::ReadPixels(std::vector<unsigned char>* rgba) const {
    KEOSDLWindow* window = GetWindow();
    return window && window->ReadScreenPixels(rgba);
}

// Gives all zeroes, alpha included, when there is no frame or the position lies outside the
// window. Each call reads the whole screen, so ReadPixels suits many positions better.
KEOSDLHarness::Pixel KEOSDLHarness::ReadPixel(int x, int y) const {
    Pixel pixel = {0, 0, 0, 0};
    KEOSDLWindow* window = GetWindow();
    std::vector<unsigned char> rgba;
    if (!window || !window->ReadScreenPixels(&rgba)) return pixel;
    int w = static_cast<int>(window->GetWidth());
    int h = static_cast<int>(window->GetHeight());
    if (x < 0 || y < 0 || x >= w || y >= h) return pixel;
    // With a width of 480, pixel (10, 2) starts at byte (2 * 480 + 10) * 4 = 3880.
    const unsigned char* p = rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
    pixel.red = p[0];
    pixel.green = p[1];
    pixel.blue = p[2];
    pixel.alpha = p[3];
    return pixel;
}

bool KEOSDLHarness::CaptureFrame(const std::string& pngPath) const {
    KEOSDLWindow* window = GetWindow();
    std::vector<unsigned char> rgba;
    if (!window || !window->ReadScreenPixels(&rgba)) {
        KEO_LOG_ERROR("Cannot capture '%s': there is no picture to read", pngPath.c_str());
        return false;
    }
    int w = static_cast<int>(window->GetWidth());
    int h = static_cast<int>(window->GetHeight());
    // The screen is opaque; the framebuffer's alpha is whatever blending left there.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // The last argument is the bytes from one row to the next. The call creates no folders, so the
    // target folder must exist; KEOSDLScript makes it beforehand.
    if (!stbi_write_png(pngPath.c_str(), w, h, 4, rgba.data(), w * 4)) {
        KEO_LOG_ERROR("Cannot write the capture '%s'", pngPath.c_str());
        return false;
    }
    return true;
}
