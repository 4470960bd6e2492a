/*
 * Tests the text scripts that drive the game, with one step per line. The first half needs no app
 * and checks what Parse and Load accept, what they store in each step and how they name a faulty
 * line. The second half launches a small app through HeadlessApp, runs a script on its harness and
 * looks at what the app saw, what went to stdout and which screenshots exist. Run's result tells
 * whether the pixel checks passed.
 */
#include "harness/KEOSDLScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "app/KEOApplication.h"
#include "gfx/KEOColor.h"
#include "core/KEOFramework.h"
#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "gfx/KEORenderer.h"

namespace {

TEST(KEOSDLScript, ParsesEveryStepKind) {
    KEOSDLScript script;
    ASSERT_TRUE(
        script.Parse("# a comment\n"
                     "\n"
                     "wait 250\r\n"
                     "  tap 0 319\n"
                     "drag 1 2 479 4 300\n"
                     "type  Herr M\xC3\xBCller \n"
                     "return\n"
                     "screenshot menus/main.png\n"
                     "press 5 6\n"
                     "move 7 8\n"
                     "release 9 10\n"
                     "seed 4294967295\n"
                     "quit\n"))
        << script.GetError();
    const std::vector<KEOSDLScript::Step>& steps = script.GetSteps();
    ASSERT_EQ(11u, steps.size());
    EXPECT_EQ(KEOSDLScript::WAIT, steps[0].kind);
    EXPECT_EQ(250, steps[0].numbers[0]);
    EXPECT_EQ(3, steps[0].line);
    EXPECT_EQ(KEOSDLScript::TAP, steps[1].kind);
    EXPECT_EQ(0, steps[1].numbers[0]);
    EXPECT_EQ(319, steps[1].numbers[1]);
    EXPECT_EQ(KEOSDLScript::DRAG, steps[2].kind);
    // The numbers are stored in the order they are written. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<int>{1, 2, 479, 4, 300}), std::vector<int>(steps[2].numbers, steps[2].numbers + 5));
    EXPECT_EQ(KEOSDLScript::TYPE, steps[3].kind);
    EXPECT_EQ(" Herr M\xC3\xBCller ", steps[3].text) << "everything after the one separating blank is typed";
    EXPECT_EQ(KEOSDLScript::RETURN, steps[4].kind);
    EXPECT_EQ(KEOSDLScript::SCREENSHOT, steps[5].kind);
    EXPECT_EQ("menus/main.png", steps[5].text);
    const KEOSDLScript::Kind held[] = {KEOSDLScript::PRESS, KEOSDLScript::MOVE, KEOSDLScript::RELEASE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(held[i], steps[6 + i].kind);
        EXPECT_EQ(5 + 2 * i, steps[6 + i].numbers[0]);
        EXPECT_EQ(6 + 2 * i, steps[6 + i].numbers[1]);
    }
    EXPECT_EQ(KEOSDLScript::SEED, steps[9].kind);
    // The largest 32-bit value does not fit a signed int, so it is checked in a field of its own
    // beside numbers.
    EXPECT_EQ(4294967295u, steps[9].seed);
    EXPECT_EQ(KEOSDLScript::QUIT, steps[10].kind);
}

// Lines that must not parse: unknown or capitalised words, too few or too many values, and values
// that are malformed or out of range. Columns end at 479, rows at 319 and colours at 255; an
// area's second corner may not come before its first; a screenshot path may be neither absolute
// nor climb with "..". 4294967296 is one more than the largest seed.
const char* const kRejectedLines[] = {
    "jump 3",
    "wait",
    "wait -5",
    "wait soon",
    "wait 10 20",
    "tap 480 10",
    "tap 10 320",
    "tap 10",
    "tap -1 4",
    "tap 1.5 4",
    "drag 0 0 10 10",
    "drag 0 0 500 10 100",
    "press 10",
    "move 480 0",
    "release 1 2 3",
    "type",
    "return now",
    "quit 1",
    "screenshot",
    "screenshot /tmp/x.png",
    "screenshot ../x.png",
    "screenshot a.png b.png",
    "Tap 1 1",
    "expect-pixel 1 2 3 4",
    "expect-pixel 480 0 0 0 0",
    "expect-pixel 0 320 0 0 0",
    "expect-pixel 0 0 256 0 0",
    "expect-pixel 0 0 0 0 -1",
    "expect-pixel 0 0 0 0 0 300",
    "expect-pixel 0 0 0 0 0 8 9",
    "expect-pixel 0 0 red",
    "expect-area 0 0 10 10 1 2",
    "expect-area 10 0 9 10 1 2 3",
    "expect-area 0 10 10 9 1 2 3",
    "expect-area 0 0 480 10 1 2 3",
    "expect-area 0 0 10 320 1 2 3",
    "expect-area 0 0 10 10 1 2 256",
    "expect-area 0 0 10 10 1 2 3 4 5",
    "seed",
    "seed -1",
    "seed +3",
    "seed 4294967296",
    "seed 99999999999",
    "seed 1 2",
};

class RejectedLines : public testing::TestWithParam<const char*> {};

TEST_P(RejectedLines, NameTheirLine) {
    KEOSDLScript script;
    // The bad line sits between two good ones, so the error has to begin with the number 2,
    // neither 1 nor 3.
    EXPECT_FALSE(script.Parse(std::string("wait 10\n") + GetParam() + "\nquit\n"));
    EXPECT_EQ(0u, script.GetError().find("2: ")) << script.GetError();
}

INSTANTIATE_TEST_SUITE_P(Script, RejectedLines, testing::ValuesIn(kRejectedLines));

TEST(KEOSDLScript, PixelChecksTakeAnOptionalTolerance) {
    KEOSDLScript script;
    ASSERT_TRUE(script.Parse("expect-pixel 479 319 255 0 7\nexpect-pixel 0 0 1 2 3 12\n")) << script.GetError();
    const std::vector<KEOSDLScript::Step>& steps = script.GetSteps();
    ASSERT_EQ(2u, steps.size());
    EXPECT_EQ(KEOSDLScript::EXPECT_PIXEL, steps[0].kind);
    EXPECT_EQ((std::vector<int>{479, 319, 255, 0, 7, 0}), std::vector<int>(steps[0].numbers, steps[0].numbers + 6))
        << "without a tolerance the colour must match exactly";
    EXPECT_EQ((std::vector<int>{0, 0, 1, 2, 3, 12}), std::vector<int>(steps[1].numbers, steps[1].numbers + 6));

    // Parsing again replaces the earlier steps: the list holds 2 afterwards, not 4. Both corners
    // of an area belong to it, so 3 4 3 4 is a single pixel.
    ASSERT_TRUE(script.Parse("expect-area 3 4 3 4 9 8 7\nexpect-area 0 0 479 319 1 2 3 5\n")) << script.GetError();
    ASSERT_EQ(2u, script.GetSteps().size());
    EXPECT_EQ(KEOSDLScript::EXPECT_AREA, script.GetSteps()[0].kind);
    EXPECT_EQ((std::vector<int>{3, 4, 3, 4, 9, 8, 7, 0}),
              std::vector<int>(script.GetSteps()[0].numbers, script.GetSteps()[0].numbers + 8));
    EXPECT_EQ((std::vector<int>{0, 0, 479, 319, 1, 2, 3, 5}),
              std::vector<int>(script.GetSteps()[1].numbers, script.GetSteps()[1].numbers + 8));
}

TEST(KEOSDLScript, OnlyARegularFileOfSensibleSizeIsRead) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "keo-script-test";
    std::filesystem::create_directories(folder);
    const std::string huge = (folder / "huge.script").string();
    {
        std::ofstream out(huge);
        // 200000 lines of 7 bytes make 1.4 million bytes of valid steps, so the size is the one
        // reason to refuse this file.
        for (int i = 0; i < 200000; ++i) out << "wait 1\n";
    }
    // A missing path, a folder, a device that never ends and the oversized file. Reading /dev/zero
    // to its end would never return, so the refusal has to come before that.
    for (const std::string& path :
         {std::string("/nonexistent/steps.script"), folder.string(), std::string("/dev/zero"), huge}) {
        KEOSDLScript script;
        EXPECT_FALSE(script.Load(path)) << path;
        EXPECT_NE(std::string::npos, script.GetError().find(path)) << path;
        EXPECT_TRUE(script.GetSteps().empty()) << path;
    }
    std::filesystem::remove_all(folder);
}

// Shows the keyboard and records what each frame's update finds queued.
class KeyboardApp : public KEOApplication {
public:
    void Start() override { framework->ShowVirtualKeyboard(true, 0); }
    void Update() override {
        for (KEOInputEvent* e : keoInput->queue) {
            // Type 4 events are recorded with subType and text, others with their position.
            // Casting to int makes a position read "10,20" with no decimals.
            seen.push_back(e->type == 4
                               ? "key " + std::to_string(e->subType) + " '" + e->text + "'"
                               : "touch " + std::to_string(e->type) + " " + std::to_string(static_cast<int>(e->x)) +
                                     "," + std::to_string(static_cast<int>(e->y)));
        }
        KEOApplication::Update();
    }
    std::vector<std::string> seen;
};

class ScriptRunTest : public HeadlessApp {};

TEST_F(ScriptRunTest, PlaysTheStepsAndStopsAtQuit) {
    KeyboardApp* app = nullptr;
    ASSERT_TRUE(Launch([&app] { return app = new KeyboardApp(); }));
    std::filesystem::path out = std::filesystem::path(KEO_TEST_BUNDLE).parent_path() / "test-captures" / "script";
    // Captures left by an earlier run are removed, so a file found later was written by this one.
    std::filesystem::remove_all(out);

    KEOSDLScript script;
    ASSERT_TRUE(script.Parse("tap 10 20\ntype ab\nreturn\nscreenshot sub/shot.png\nquit\nwait 100\n"));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(script.Run(*harness, out.string()));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(harness->IsTerminated());
    EXPECT_TRUE(std::filesystem::exists(out / "sub" / "shot.png"));
    EXPECT_NE(std::string::npos, log.find("line 6: the game has ended")) << log;
}

TEST_F(ScriptRunTest, TypedTextAndTouchesReachTheGame) {
    KeyboardApp* app = nullptr;
    ASSERT_TRUE(Launch([&app] { return app = new KeyboardApp(); }));
    KEOSDLScript script;
    ASSERT_TRUE(script.Parse("tap 10 20\ntype ab\nreturn\n"));
    EXPECT_TRUE(script.Run(*harness, "unused"));
    // A tap arrives as touch types 0 and 1 at the same point, each typed character as a key event
    // of subType 1, and return as subType 2 with no text.
    EXPECT_EQ((std::vector<std::string>{"touch 0 10,20", "touch 1 10,20", "key 1 'a'", "key 1 'b'", "key 2 ''"}),
              app->seen);
}

// A red band over the top 100 rows of a blue screen, so a check that read the frame upside down
// or mixed up the channels would see the wrong colour.
class BandApp : public KEOApplication {
public:
    void Draw() override {
        renderer->Clear(KEOColor(10, 20, 200, 255));
        // This has to follow the full clear, which would otherwise paint over the band. Rows 0 to
        // 99 become red and row 100 is the first blue one.
        renderer->Clear(TKEORect<int>(0, 0, 480, 100), KEOColor(220, 30, 40, 255));
    }
};

TEST_F(ScriptRunTest, PixelChecksPassOnTheDrawnColourWithinTheTolerance) {
    ASSERT_TRUE(Launch([] { return new BandApp(); }));
    KEOSDLScript script;
    // 14 16 204 differs from the drawn 10 20 200 by exactly 4 in each channel, so a difference
    // equal to the tolerance passes. Rows 99 and 100 test both sides of the band's edge.
    ASSERT_TRUE(
        script.Parse("wait 50\n"
                     "expect-pixel 5 0 220 30 40\n"
                     "expect-pixel 479 99 220 30 40\n"
                     "expect-pixel 5 100 10 20 200\n"
                     "expect-pixel 240 319 14 16 204 4\n"
                     "expect-area 0 0 479 99 220 30 40\n"
                     "expect-area 0 100 479 319 14 16 204 4\n"));
    testing::internal::CaptureStdout();
    bool passed = script.Run(*harness, "unused");
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(passed) << log;
    EXPECT_EQ(std::string::npos, log.find("FAILED")) << log;
}

TEST_F(ScriptRunTest, AFailedPixelCheckFailsTheRunButLaterStepsStillRun) {
    ASSERT_TRUE(Launch([] { return new BandApp(); }));
    std::filesystem::path out = std::filesystem::path(KEO_TEST_BUNDLE).parent_path() / "test-captures" / "checks";
    std::filesystem::remove_all(out);
    KEOSDLScript script;
    ASSERT_TRUE(
        script.Parse("wait 50\n"
                     "expect-pixel 240 319 15 20 200 4\n"
                     "expect-pixel 0 0 220 30 40\n"
                     "screenshot after.png\n"));
    testing::internal::CaptureStdout();
    bool passed = script.Run(*harness, out.string());
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(passed) << "one channel is 5 away, beyond the tolerance of 4";
    EXPECT_NE(std::string::npos, log.find("line 2: FAILED: pixel (240, 319) is 10 20 200, expected 15 20 200 within 4"))
        << log;
    EXPECT_EQ(std::string::npos, log.find("line 3: FAILED")) << log;
    EXPECT_TRUE(std::filesystem::exists(out / "after.png"));
}

// An area check fails on one pixel of another colour: here the red band's last row.
TEST_F(ScriptRunTest, AnAreaCheckFailsOnAnyPixelOfAnotherColourAndNamesTheFirst) {
    ASSERT_TRUE(Launch([] { return new BandApp(); }));
    KEOSDLScript script;
    // The first area is 3 columns by 22 rows. Just its row 99 is red, which gives the 3 pixels in
    // the message, with (100, 99) as the leftmost. The second area starts one row lower and passes
    // even without a tolerance.
    ASSERT_TRUE(
        script.Parse("wait 50\n"
                     "expect-area 100 99 102 120 10 20 200 4\n"
                     "expect-area 100 100 102 120 10 20 200\n"));
    testing::internal::CaptureStdout();
    bool passed = script.Run(*harness, "unused");
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(passed);
    EXPECT_NE(std::string::npos,
              log.find("line 2: FAILED: 3 pixels of (100, 99)-(102, 120) are not 10 20 200 within 4; the first, "
                       "(100, 99), is 220 30 40"))
        << log;
    EXPECT_EQ(std::string::npos, log.find("line 3: FAILED")) << log;
}

// A seeded script draws the same random numbers on every run, whatever the launch drew before.
TEST_F(ScriptRunTest, ASeedStepMakesTheRandomNumbersRepeat) {
    ASSERT_TRUE(Launch([] { return new BandApp(); }));
    KEOSDLScript script;
    ASSERT_TRUE(script.Parse("seed 1234\n"));
    std::vector<int> runs[2];
    for (std::vector<int>& drawn : runs) {
        // This extra draw moves the C library's generator on, so the two passes would get
        // different numbers if the seed step did not reset it.
        std::rand();
        EXPECT_TRUE(script.Run(*harness, "unused"));
        for (int i = 0; i < 5; ++i) drawn.push_back(std::rand());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
