/*
 * Drives a headless application through launch, frames, resignation, quit and a fatal error, and
 * checks the order of the calls it makes. The recording app and renderer append their method names
 * to one shared log, so calls from both can be compared as a single sequence. The fixture launches
 * the app before each of its tests, and a test that wants only its own calls empties the log
 * first. Facts that must outlive the app go into a struct held by the fixture, since quitting
 * deletes the app.
 */
#include "app/KEOApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/GLESRenderer.h"
#include "audio/KEOAudioSession.h"
#include "HeadlessApp.h"
#include "core/KEOFramework.h"
#include "input/KEOInput.h"
#include "core/KEOMemory.h"
#include "ui/KEOMenuManager.h"
#include "platform/sdl/KEOSDLFramework.h"
#include "core/KEOTimer.h"
#include "ui/KEOWidgetManager.h"

namespace {

std::vector<std::string> gLog;

// The real renderer, recording the frame calls the shell makes; it can refuse to begin.
class RecordingRenderer : public GLESRenderer {
public:
    // Logs before deciding, so a refused begin still shows up in the log. With failBegin set, the
    // short circuit leaves the real renderer's BeginRender uncalled.
    bool BeginRender() override {
        gLog.push_back("BeginRender");
        return !failBegin && GLESRenderer::BeginRender();
    }
    void Clear(const KEOColor& color) override {
        gLog.push_back("Clear");
        GLESRenderer::Clear(color);
    }
    void EndRender() override {
        gLog.push_back("EndRender");
        GLESRenderer::EndRender();
    }
    void PresentRender() override {
        gLog.push_back("PresentRender");
        GLESRenderer::PresentRender();
    }

    bool failBegin = false;
};

class RecordingPlatform : public KEOSDLFramework {
public:
    // Creates the renderer on the first call and returns the same one afterwards, so a test can
    // reach it through the member and switch failBegin between frames.
    KEORenderer* CreateRenderer() override {
        if (!renderer) renderer = KEONEW RecordingRenderer();
        return renderer;
    }
    RecordingRenderer* renderer = nullptr;
};

// What the app saw at moments a test cannot reach from outside. Each default is the opposite of
// the expected value, so a callback that never ran fails the check instead of passing unnoticed.
struct Observed {
    bool globalsInInit = false;
    bool menuManagerIsGlobal = false;
    bool runningInStart = true;
    bool timersRunningInStart = false;
    bool globalsInQuit = false;
    bool menuManagerClearedAtDestruction = false;
    int initCount = 0;
};

class RecordingApp : public KEOApplication {
public:
    // Keeps a reference, not a copy, so the struct must outlive the app; the destructor still
    // writes to it.
    explicit RecordingApp(Observed& seen) : seen(seen) { name = "Recorder"; }
    ~RecordingApp() override {
        seen.menuManagerClearedAtDestruction = menuManager == nullptr;
        gLog.push_back("~RecordingApp");
    }

    void Init() override {
        gLog.push_back("Init");
        ++seen.initCount;
        // One null pointer among these is enough to make the flag false.
        seen.globalsInInit = keoInput && keoWidgetManager && keoMenuManager && window && renderer && gameTimer &&
                             widgetTimer && framework == KEOFramework::GetInstance();
        seen.menuManagerIsGlobal = menuManager == keoMenuManager;
    }
    void Start() override {
        gLog.push_back("Start");
        seen.runningInStart = IsRunning();
        seen.timersRunningInStart = gameTimer->IsRunning() && widgetTimer->IsRunning();
    }
    void Update() override {
        gLog.push_back("Update");
        // The clock moves inside the update, so this time counts as work done in the frame and not
        // as waiting between ticks.
        KEOTimerAdvanceVirtualClock(busyMillisPerFrame);
        // The counter rises before the comparison: with errorOnFrame 2 the second update raises
        // the error. The default of -1 matches no frame, as counting starts at 1. The base update
        // still runs after the error.
        if (++frame == errorOnFrame) QuitWithError(7, "Broken zoo");
        KEOApplication::Update();
    }
    void Draw() override { gLog.push_back("Draw"); }
    void Quit() override {
        gLog.push_back("Quit");
        seen.globalsInQuit = keoInput && keoWidgetManager && keoMenuManager && gameTimer && widgetTimer;
    }

    Observed& seen;
    unsigned busyMillisPerFrame = 0;
    int frame = 0;
    int errorOnFrame = -1;
};

// The log of one complete frame. A frame that cannot begin stops after the second entry.
const std::vector<std::string> kFrame = {"Update", "BeginRender", "Clear", "Draw", "EndRender", "PresentRender"};

class LifecycleTest : public HeadlessApp {
protected:
    void SetUp() override {
        // The log is global and outlives a fixture, and launching already writes to it, so it has
        // to be cleared before Launch.
        gLog.clear();
        platform = new RecordingPlatform();
        // Assigning inside the factory gives the tests their pointer to the app. It dangles once
        // the harness has quit, because the app is deleted then.
        ASSERT_TRUE(Launch([this] { return app = new RecordingApp(seen); }, platform));
    }

    std::vector<std::string> Frames(int n) {
        std::vector<std::string> all;
        for (int i = 0; i < n; ++i) all.insert(all.end(), kFrame.begin(), kFrame.end());
        return all;
    }

    // Swapping hands over the entries and leaves the log empty, so the next call returns only what
    // was logged in between.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(gLog);
        return taken;
    }

    Observed seen;
    RecordingPlatform* platform = nullptr;
    RecordingApp* app = nullptr;
};

TEST_F(LifecycleTest, RunsInitStartFramesAndQuitInOrder) {
    // Launching alone runs Init and Start; no frame has been stepped yet.
    EXPECT_EQ((std::vector<std::string>{"Init", "Start"}), TakeLog());
    EXPECT_TRUE(seen.globalsInInit);
    EXPECT_TRUE(seen.menuManagerIsGlobal);
    EXPECT_FALSE(seen.runningInStart) << "running becomes true after the game's Start";
    EXPECT_TRUE(seen.timersRunningInStart);
    EXPECT_TRUE(app->IsRunning());
    EXPECT_EQ(app, KEOApplication::SharedApplication());
    EXPECT_EQ(480, app->width);
    EXPECT_EQ(320, app->height);

    EXPECT_EQ(3, harness->StepFrames(3));
    EXPECT_EQ(Frames(3), TakeLog());

    // The capture has to begin before Quit, which writes the messages checked below.
    testing::internal::CaptureStdout();
    harness->Quit();
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ((std::vector<std::string>{"Quit", "~RecordingApp"}), TakeLog());
    EXPECT_NE(std::string::npos, log.find("[KEOFrameworkAppDelegate] INFO   Shutting down application 'Recorder'...\n"))
        << log;
    EXPECT_NE(std::string::npos,
              log.find("[KEOFrameworkAppDelegate] INFO   Application 'Recorder' finished successfully.\n"))
        << log;
    EXPECT_LT(log.find("Shutting down"), log.find("finished successfully"));
    EXPECT_EQ(0, harness->GetExitStatus());
    EXPECT_TRUE(harness->IsTerminated());
    // After termination no tick runs, so the count is 0 where the same call returned 3 for three
    // frames before.
    EXPECT_EQ(0, harness->StepFrames(1));
}

TEST_F(LifecycleTest, QuitTearsDownTheGlobalsAfterTheGameQuits) {
    harness->StepFrames(1);
    harness->Press(10, 10);  // still queued when the window closes
    harness->Quit();
    // Read from the fixture's struct, as the app no longer exists here. The globals are still
    // there during the game's Quit and null once the shutdown is over.
    EXPECT_TRUE(seen.globalsInQuit);
    EXPECT_TRUE(seen.menuManagerClearedAtDestruction);
    EXPECT_EQ(nullptr, keoInput);
    EXPECT_EQ(nullptr, keoWidgetManager);
    EXPECT_EQ(nullptr, keoMenuManager);
    EXPECT_EQ(nullptr, KEOApplication::SharedApplication());
}

TEST_F(LifecycleTest, ResigningStopsFramesAndReactivatingDoesNotInitAgain) {
    KEOWindow* window = app->window;
    harness->StepFrames(1);
    // Drops the entries of the launch and the first frame, so that the emptiness checks below see
    // only what happens while resigned.
    TakeLog();

    EXPECT_TRUE(KEOAudioSession::SharedAudioSession()->IsActive());
    harness->GetDelegate()->ApplicationWillResignActive();
    EXPECT_FALSE(KEOAudioSession::SharedAudioSession()->IsActive());
    // The ticks are still counted although none of them reaches the app.
    EXPECT_EQ(3, harness->StepFrames(3));
    EXPECT_TRUE(TakeLog().empty()) << "no frames while resigned";

    harness->GetDelegate()->ApplicationDidBecomeActive();
    // The repeated activation is deliberate: neither call may run Init or Start again or replace
    // the window.
    harness->GetDelegate()->ApplicationDidBecomeActive();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(1, seen.initCount);
    EXPECT_EQ(window, app->window);
    EXPECT_TRUE(KEOAudioSession::SharedAudioSession()->IsActive());
    harness->StepFrames(1);
    EXPECT_EQ(Frames(1), TakeLog());
}

TEST_F(LifecycleTest, AFrameThatCannotBeginSkipsDrawingButStillUpdates) {
    TakeLog();
    platform->renderer->failBegin = true;
    harness->StepFrames(1);
    // A refused begin also leaves out EndRender and PresentRender, not just the drawing between
    // them.
    EXPECT_EQ((std::vector<std::string>{"Update", "BeginRender"}), TakeLog());
    platform->renderer->failBegin = false;
    harness->StepFrames(1);
    EXPECT_EQ(Frames(1), TakeLog());
}

TEST_F(LifecycleTest, FrameRateCountsBusyTimeOnlyAndWaitsFor500Milliseconds) {
    app->busyMillisPerFrame = 100;
    // Four frames of 100 ms make 400 ms, short of the 500 ms needed, so the rate stays at 0.
    for (int frame = 1; frame <= 4; ++frame) {
        harness->StepFrames(1);
        EXPECT_EQ(0.0f, app->fps) << "after frame " << frame;
    }
    // The fifth frame reaches 500 ms: 5 frames / 0.5 s = 10 frames per second.
    harness->StepFrames(1);
    EXPECT_FLOAT_EQ(10.0f, app->fps);

    // One frame of 600 ms busy time alone gives 1 / 0.6 frames per second at once.
    app->busyMillisPerFrame = 600;
    harness->StepFrames(1);
    EXPECT_NEAR(1.6667f, app->fps, 1e-3);
    char shown[16];
    std::snprintf(shown, sizeof(shown), "%.1f", static_cast<double>(app->fps));
    EXPECT_STREQ("1.7", shown);

    // Idle time between ticks does not count.
    app->busyMillisPerFrame = 0;
    // Without busy time the sum never reaches 500 ms again, so the last rate stands however many
    // ticks pass.
    harness->StepFrames(120);
    EXPECT_NEAR(1.6667f, app->fps, 1e-3);
}

TEST_F(LifecycleTest, QuitWithErrorAlertsFinishesTheFrameThenQuitsWithMinusOne) {
    app->errorOnFrame = 2;
    harness->StepFrames(1);
    TakeLog();
    testing::internal::CaptureStdout();
    // Of the five ticks asked for only one runs, because the error raised in it ends the
    // application.
    EXPECT_EQ(1, harness->StepFrames(5));
    std::string log = testing::internal::GetCapturedStdout();

    // The error comes in Update, yet the frame is still drawn and presented in full before Quit.
    std::vector<std::string> expected = Frames(1);
    expected.push_back("Quit");
    expected.push_back("~RecordingApp");
    EXPECT_EQ(expected, TakeLog());
    EXPECT_NE(std::string::npos, log.find("[KEOSDLFramework] ERROR  Broken zoo\n")) << log;
    EXPECT_EQ(std::string::npos, log.find("Shutting down")) << "the error path is not a termination";
    EXPECT_TRUE(harness->IsTerminated());
    EXPECT_EQ(-1, harness->GetExitStatus());
    EXPECT_EQ(nullptr, KEOApplication::SharedApplication());
}

// Everything the shell and the platform create is gone once the game has quit and the platform
// is torn down, an input event still queued at the close included.
TEST(KEOApplication, NothingTrackedOutlivesTheShutdown) {
    // The harness is local to the lambda, so the platform is torn down before the caller reads the
    // count. A failed ASSERT_TRUE leaves only the lambda, not the test.
    auto runOnce = [](bool queueTouchAtQuit) {
        KEOSDLHarness harness;
        ASSERT_TRUE(harness.Launch([](int, char**) {
            // The result needs no variable: the constructor makes the object the shared
            // application, which is how the shell finds it.
            KEONEW KEOApplication();
            return 0;
        }));
        harness.StepFrames(2);
        if (queueTouchAtQuit) harness.Press(5, 5);
        harness.Quit();
    };
    runOnce(false);  // process-wide singletons come into being here
    // Taken after a complete run, so singletons that stay alive are part of the baseline and not
    // mistaken for leaks.
    int before = KEOMemoryManagerCount();
    runOnce(true);
    EXPECT_EQ(before, KEOMemoryManagerCount());
}

TEST(KEOApplication, IsTheSharedApplicationUntilDeleted) {
    EXPECT_EQ(nullptr, KEOApplication::SharedApplication());
    KEOApplication* app = new KEOApplication();
    EXPECT_EQ(app, KEOApplication::SharedApplication());
    EXPECT_FALSE(app->IsRunning());
    EXPECT_TRUE(app->fullscreen);
    EXPECT_EQ(nullptr, app->menuManager);
    EXPECT_EQ("default_font", KEOApplication::DEFAULT_FONT_NAME);
    KEOApplication::DeleteSharedApplication();
    EXPECT_EQ(nullptr, KEOApplication::SharedApplication());
    KEOApplication::DeleteSharedApplication();  // nothing left to delete
}

}  // namespace
