/*
 * Runs whole applications without a display: a hook creates the application, the harness injects
 * input and steps frames on virtual time, and the tests read back pixels, a captured PNG or the
 * application's own log. Launch has to succeed before anything else is asked of the harness, which
 * is why it is asserted. The last two tests work without the harness and check how an alert is
 * logged and how a user default reaches the settings.
 */
#include "harness/KEOSDLHarness.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "app/KEOApplication.h"
#include "audio/KEOAudioSession.h"
#include "gfx/KEOColor.h"
#include "core/KEOFramework.h"
#include "platform/sdl/KEOFrameworkAppDelegate.h"
#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "gfx/KEORenderer.h"
#include "platform/sdl/KEOSDLFramework.h"
#include "platform/sdl/KEOSDLUserDefaults.h"
#include "resources/KEOSettings.h"
#include "core/KEOTimer.h"

namespace {

// Three different components, so a capture that swapped colour channels would be noticed.
const KEOColor kClearColour(10, 20, 30, 255);

// Clears to one colour and marks the top-left corner, so a capture shows both the colour and
// which way up it is.
class PaintingApp : public KEOApplication {
public:
    void Draw() override {
        renderer->Clear(kClearColour);
        renderer->SetColor(KEOColor::KEO_ORANGE);
        renderer->RenderFilledRect(0, 0, 8, 4);
    }
};

// Records what reaches the input queue by the time each frame updates.
class InputRecordingApp : public KEOApplication {
public:
    // Runs during launch, so the keyboard is already visible before the first frame is stepped.
    void Start() override { framework->ShowVirtualKeyboard(showKeyboard, 0); }
    void Update() override {
        for (KEOInputEvent* e : keoInput->queue) {
            // An entry reads frame:type/subtype/text/x,y. "5:2/0//30,60" is frame 5, type 2,
            // subtype 0, no text, at 30, 60.
            seen.push_back(std::to_string(frame) + ":" + std::to_string(e->type) + "/" + std::to_string(e->subType) +
                           "/" + e->text + "/" + std::to_string(static_cast<int>(e->x)) + "," +
                           std::to_string(static_cast<int>(e->y)));
        }
        // Raised after the loop, so events that arrive together share one frame number, starting
        // at 0.
        ++frame;
        KEOApplication::Update();
    }

    bool showKeyboard = true;
    int frame = 0;
    std::vector<std::string> seen;
};

class HarnessTest : public HeadlessApp {};

TEST_F(HarnessTest, ACapturedFrameShowsTheClearColourTheRightWayUp) {
    ASSERT_TRUE(Launch([] { return new PaintingApp(); }));
    harness->StepFrames(1);

    KEOSDLHarness::Pixel corner = harness->ReadPixel(0, 0);
    KEOSDLHarness::Pixel far = harness->ReadPixel(479, 319);
    EXPECT_EQ(255, corner.red);
    EXPECT_EQ(157, corner.green);
    EXPECT_EQ(0, corner.blue);
    EXPECT_EQ(10, far.red);
    EXPECT_EQ(20, far.green);
    EXPECT_EQ(30, far.blue);

    std::string path = Capture("clear-colour.png");
    ASSERT_FALSE(path.empty());
    int w = 0;
    int h = 0;
    int channels = 0;
    // The 4 makes stb_image return four bytes a pixel whatever the file holds, which the offsets
    // below depend on.
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(nullptr, png);
    EXPECT_EQ(480, w);
    EXPECT_EQ(320, h);
    // Rows are packed without padding, top row first. Pixel 7, 3 starts at byte (3 * 480 + 7) * 4
    // = 5788.
    auto at = [&](int x, int y) { return png + (y * w + x) * 4; };
    EXPECT_EQ(255, at(7, 3)[0]);
    EXPECT_EQ(157, at(7, 3)[1]);
    EXPECT_EQ(10, at(8, 3)[0]) << "the mark is 8 pixels wide";
    EXPECT_EQ(10, at(7, 4)[0]) << "and 4 pixels high";
    EXPECT_EQ(20, at(240, 160)[1]);
    EXPECT_EQ(30, at(479, 319)[2]);
    EXPECT_EQ(255, at(479, 319)[3]);
    stbi_image_free(png);
}

TEST_F(HarnessTest, TheBaseApplicationDrawsBlack) {
    ASSERT_TRUE(Launch([] { return new KEOApplication(); }));
    harness->StepFrames(1);
    KEOSDLHarness::Pixel p = harness->ReadPixel(100, 100);
    EXPECT_EQ(0, p.red + p.green + p.blue);
}

TEST_F(HarnessTest, SixtyFramesTakeOneSecondOfVirtualTime) {
    ASSERT_TRUE(Launch([] { return new KEOApplication(); }));
    unsigned start = KEOTimerGetMillis();
    EXPECT_EQ(60, harness->StepFrames(60));
    // A frame lasts 16.67 ms, so the fractions must be carried over; cutting each frame to 16 ms
    // would give only 960.
    EXPECT_EQ(1000u, KEOTimerGetMillis() - start);
    EXPECT_EQ(30, harness->Wait(500));
    EXPECT_EQ(1500u, KEOTimerGetMillis() - start);
    EXPECT_EQ(1, harness->Wait(1)) << "a positive wait runs at least one frame";
    EXPECT_EQ(0, harness->Wait(0));
}

TEST_F(HarnessTest, InjectedTouchesReachTheFrameInOrder) {
    InputRecordingApp* app = nullptr;
    ASSERT_TRUE(Launch([&app] { return app = new InputRecordingApp(); }));
    harness->Tap(10, 20);
    // 50 ms at 60 frames a second is 3 moves, each a third of the way: 10,20, then 20,40, then
    // 30,60. The press and the release take a frame of their own.
    harness->Drag(0, 0, 30, 60, 50);  // 3 frames of moves
    EXPECT_EQ((std::vector<std::string>{"0:0/0//10,20", "1:1/0//10,20", "2:0/0//0,0", "3:2/0//10,20", "4:2/0//20,40",
                                        "5:2/0//30,60", "6:1/0//30,60"}),
              app->seen);
}

TEST_F(HarnessTest, KeyboardTypesLatin1OnlyWhileShown) {
    InputRecordingApp* app = nullptr;
    ASSERT_TRUE(Launch([&app] { return app = new InputRecordingApp(); }));
    ASSERT_TRUE(harness->IsKeyboardVisible());
    // Typing does not run a frame by itself, so all four events are seen in frame 0. The two bytes
    // of the second letter arrive as one.
    harness->Type("a\xC3\xA4");
    harness->PressDelete();
    harness->PressReturn();
    harness->StepFrames(1);
    EXPECT_EQ((std::vector<std::string>{"0:4/1/a/0,0", "0:4/1/\xE4/0,0", "0:4/1//0,0", "0:4/2//0,0"}), app->seen);

    app->seen.clear();
    app->framework->ShowVirtualKeyboard(false, 0);
    harness->Type("b");
    harness->PressReturn();
    harness->StepFrames(1);
    EXPECT_TRUE(app->seen.empty());
}

TEST_F(HarnessTest, AHookThatMakesNoApplicationDoesNotLaunch) {
    testing::internal::CaptureStdout();
    // Calls the harness directly with a hook that returns without creating anything. This must be
    // reported as a failed launch, with the harness terminated.
    EXPECT_FALSE(harness->Launch([](int, char**) { return 0; }));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("ERROR")) << log;
    EXPECT_TRUE(harness->IsTerminated());
    EXPECT_EQ(-1, harness->GetExitStatus());
}

TEST(KEOSDLFramework, AHeadlessAlertIsLoggedAtError) {
    // Built before the capture starts, so only the alert's own output is compared.
    KEOSDLFramework platform;
    ASSERT_TRUE(KEOSDLFramework::IsHeadless());
    testing::internal::CaptureStdout();
    platform.ShowSystemAlert("Nothing to see");
    EXPECT_EQ("[KEOSDLFramework] ERROR  Nothing to see\n", testing::internal::GetCapturedStdout());
}

// The user default "play.music" reaches the settings when the delegate is made; without the file
// music is on.
TEST(KEOFrameworkAppDelegate, ReadsPlayMusicFromTheUserDefaults) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied at once, because a later setenv may invalidate the text that getenv returned. The
    // pointer serves afterwards only to tell whether the variable was set.
    std::string saved = previous ? previous : "";
    // mkdtemp writes the folder's name over the X characters, so this must be a writable array and
    // not a literal.
    char pattern[] = "/tmp/keo-home-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    std::string home = pattern;
    std::string folder = home + "/quillabee/";
    ASSERT_EQ(0, system(("mkdir -p " + folder).c_str()));
    // Must come before a delegate is made, because its constructor reads the defaults from this
    // folder.
    setenv("XDG_DATA_HOME", home.c_str(), 1);

    char arg0[] = "test";
    char* argv[] = {arg0, nullptr};
    std::string file = folder + KEOSDLUserDefaults::FILE_NAME;
    {
        // The unnamed stream closes at the end of the statement, so the text is on file before the
        // delegate reads it.
        std::ofstream(file) << "play.music = false\n";
        KEOFrameworkAppDelegate delegate(1, argv, nullptr);
        EXPECT_EQ("false", KEOSettings::SharedSettings()->GetValue("play.music"));
        EXPECT_FALSE(KEOAudioSession::SharedAudioSession()->IsPlayMusic());
        EXPECT_STREQ("test", delegate.GetArgv()[0]);
        EXPECT_NE(argv[0], delegate.GetArgv()[0]) << "the arguments are copied";
    }
    {
        // The settings are shared and still hold "false" from the block above, so the default has
        // to overwrite the old value.
        std::remove(file.c_str());
        KEOFrameworkAppDelegate delegate(1, argv, nullptr);
        EXPECT_EQ("true", KEOSettings::SharedSettings()->GetValue("play.music"));
        EXPECT_TRUE(KEOAudioSession::SharedAudioSession()->IsPlayMusic());
    }
    ASSERT_EQ(0, system(("rm -rf " + home).c_str()));
    // A variable that was unset is removed again, since an empty value is not the same as none.
    if (previous) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
