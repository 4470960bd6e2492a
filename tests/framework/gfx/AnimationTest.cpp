/*
 * Checks how an animation picks its frames, first on KEOAnimation alone and then on
 * KEOAnimatedSurface, which turns clock readings into steps and frames into cells of a picture.
 * The fixture puts a sheet into the shared resource manager and switches the timer to a virtual
 * clock. Tests build an animation from catalogue XML with Make, start it at Now(), move time with
 * Advance and hand the new reading to Update. StartAnimation comes before the updates that are
 * meant to step, and Load before a draw that is meant to show something. Whatever the constructor
 * prints ends up in `log`, where warnings are looked for.
 */
#include "GfxTestSupport.h"
#include "gfx/GLESSurface.h"
#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOAnimation.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The frame before the first step is recorded too, so the result has steps + 1 entries: 7 steps
// give the 8 frames each row below lists.
std::vector<int> Frames(KEOAnimation& animation, int steps) {
    std::vector<int> frames{animation.GetCurrentFrame()};
    for (int i = 0; i < steps; ++i) frames.push_back(animation.NextFrame());
    return frames;
}

TEST(Animation, FramesFollowModeAndLoop) {
    struct Case {
        const char* name;
        unsigned count;
        KEOAnimationMode mode;
        KEOLoopMode loop;
        std::vector<int> frames;
        // State expected after the last listed step. A looping or pingpong animation is not
        // finished even when it stands on an end frame, as "forward loop" does on frame 3.
        bool finished;
    } cases[] = {
        {"forward none", 4, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, {0, 1, 2, 3, 3, 3, 3, 3}, true},
        {"forward loop", 4, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_LOOP, {0, 1, 2, 3, 0, 1, 2, 3}, false},
        {"forward pingpong", 4, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_PINGPONG, {0, 1, 2, 3, 2, 1, 0, 1}, false},
        {"reverse none", 4, KEO_ANIMATION_MODE_REVERSE, KEO_LOOP_MODE_NONE, {3, 2, 1, 0, 0, 0, 0, 0}, true},
        {"reverse loop", 4, KEO_ANIMATION_MODE_REVERSE, KEO_LOOP_MODE_LOOP, {3, 2, 1, 0, 3, 2, 1, 0}, false},
        {"reverse pingpong", 3, KEO_ANIMATION_MODE_REVERSE, KEO_LOOP_MODE_PINGPONG, {2, 1, 0, 1, 2, 1, 0, 1}, false},
        // Counts and steps that the catalogue never makes stay inside the animation.
        {"no frames", 0, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, {0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"one-frame pingpong", 1, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_PINGPONG, {0, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        KEOAnimation animation(c.count, c.mode, c.loop, 1);
        EXPECT_EQ(Frames(animation, 7), c.frames) << c.name;
        // Has to follow the call to Frames, because that call makes the steps which bring the
        // animation to its end.
        EXPECT_EQ(animation.IsFinished(), c.finished) << c.name;
    }
    // A step that would pass an end stops on it and turns there instead of being reflected: 0, 3,
    // then 6 is held at 4, then 4 - 3 = 1, then -2 is held at 0, then 3 again. Reflection would
    // have given 2 in place of the 4.
    KEOAnimation bigSteps(5, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_PINGPONG, 3);
    EXPECT_EQ(Frames(bigSteps, 5), (std::vector<int>{0, 3, 4, 1, 0, 3}));
}

TEST(Animation, ResetReturnsToTheFirstFrame) {
    KEOAnimation animation(4, KEO_ANIMATION_MODE_REVERSE, KEO_LOOP_MODE_NONE, 1);
    // In reverse the first frame is the highest one, count - 1, and the last is 0.
    EXPECT_EQ(animation.FirstFrame(), 3);
    EXPECT_EQ(animation.LastFrame(), 0);
    // Moves off frame 3 to frame 2, so that the reset has something to undo.
    animation.NextFrame();
    animation.Reset();
    EXPECT_EQ(animation.GetCurrentFrame(), 3);
    EXPECT_FALSE(animation.IsFinished());
}

// An animation resource over a sheet registered in the catalogue as "sheet".
class AnimatedSurfaceTest : public GLFixture {
protected:
    // The base fixture goes first because it provides the folder the sheet is written to. With the
    // virtual clock on, time moves by exactly what Advance is given, which the checks at 99 and
    // 100 ms depend on.
    void SetUp() override {
        GLFixture::SetUp();
        KEOTimerUseVirtualClock(true, 1000);
        // The picture is 928 / 58 = 16 cells wide and 116 / 58 = 2 cells high. Cells count along
        // the rows, so cell 19 is column 3 of row 1 and gets blue 10 * (3 + 16) = 190.
        std::string path = folder->Path("sheet.png");
        // Each 58-pixel cell has its own blue level, so the cell shown can be read back.
        WritePicture(path, 928, 116, 4, [](int x, int y) { return Pixel{0, 0, 10 * ((x / 58) + 16 * (y / 58)), 255}; });
        // The manager is handed the raw pointer and the test does not delete it. Animations reach
        // the sheet through the id "sheet", the value Make writes as their filename.
        KEOResourceManager::SharedResourceManager()->AddResource("sheet", KEONEW GLESSurface("sheet", path));
    }
    // The clock switch is not part of the fixture object, so it has to be undone here or later
    // tests would run on virtual time.
    void TearDown() override {
        KEOTimerUseVirtualClock(false);
        GLFixture::TearDown();
    }

    // Builds an animation with id "walk" over the sheet, adding the given attributes to the
    // element. The document is local and gone on return, so the surface must take what it needs
    // from the element in its constructor.
    std::unique_ptr<KEOAnimatedSurface> Make(const std::string& attributes) {
        std::string xml = "<animation id=\"walk\" filename=\"sheet\" " + attributes + "/>";
        TiXmlDocument document;
        document.Parse(xml.c_str());
        // Capture encloses the constructor alone, so `log` holds just what reading the attributes
        // printed. Google Test allows one stdout capture at a time, so this one must be closed
        // before another starts.
        testing::internal::CaptureStdout();
        std::unique_ptr<KEOAnimatedSurface> animation(new KEOAnimatedSurface(document.RootElement()));
        log = testing::internal::GetCapturedStdout();
        return animation;
    }

    unsigned Now() { return KEOTimerGetMillis(); }
    void Advance(unsigned ms) { KEOTimerAdvanceVirtualClock(ms); }

    // Output of the latest Make; each call replaces it, so it has to be checked before the next
    // animation is made.
    std::string log;
};

TEST_F(AnimatedSurfaceTest, CatalogueAttributesAndTheirDefaults) {
    struct Case {
        const char* attributes;
        int frames;
        int offset;
        unsigned delay;
        KEOAnimationMode mode;
        KEOLoopMode loop;
        // Text that is no number, such as "many", takes the default silently, while a number out
        // of range is corrected with a warning. A delay below 1 returns to the default 100, not to
        // 1. An offset of 1120 passes without a warning and equals MAX_CELLS, so 1121 is the first
        // value to be capped.
        bool warns;
    } cases[] = {
        {"", 1, 0, 100, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, false},
        {"framecount=\"6\" frameoffset=\"20\" delay=\"40\" mode=\"reverse\" loop=\"loop\"", 6, 20, 40,
         KEO_ANIMATION_MODE_REVERSE, KEO_LOOP_MODE_LOOP, false},
        {"loop=\"pingpong\" mode=\"backwards\"", 1, 0, 100, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_PINGPONG, false},
        {"framecount=\"many\" delay=\"slow\" loop=\"LOOP\"", 1, 0, 100, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE,
         false},
        // A delay below 1 would divide by zero; no frames would run off the sheet.
        {"delay=\"0\"", 1, 0, 100, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, true},
        {"delay=\"-5\" framecount=\"0\"", 1, 0, 100, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, true},
        {"frameoffset=\"-3\"", 1, 0, 100, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, true},
        // Numbers beyond any sheet (or beyond int) stop at the last cell a sheet can hold.
        {"framecount=\"99999999999\" frameoffset=\"4000000000\"", KEOAnimatedSurface::MAX_CELLS,
         KEOAnimatedSurface::MAX_CELLS, 100, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, true},
        {"frameoffset=\"1121\" delay=\"99999999999\"", 1, KEOAnimatedSurface::MAX_CELLS, 2147483647u,
         KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, true},
        {"frameoffset=\"-99999999999\"", 1, 0, 100, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, true},
        {"framecount=\"1120\" frameoffset=\"1120\"", KEOAnimatedSurface::MAX_CELLS, KEOAnimatedSurface::MAX_CELLS, 100,
         KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<KEOAnimatedSurface> a = Make(c.attributes);
        EXPECT_EQ(a->GetId(), "walk");
        EXPECT_EQ(a->GetType(), KEO_RESOURCE_TYPE_ANIMATION);
        EXPECT_EQ(a->GetAnimation()->GetFrameCount(), static_cast<unsigned>(c.frames)) << c.attributes;
        EXPECT_EQ(a->GetFrameOffset(), c.offset) << c.attributes;
        EXPECT_EQ(a->GetDelay(), c.delay) << c.attributes;
        EXPECT_EQ(a->GetAnimation()->GetMode(), c.mode) << c.attributes;
        EXPECT_EQ(a->GetAnimation()->GetLoopMode(), c.loop) << c.attributes;
        // Compares both ways: a missing warning fails, and so does one that a valid row should not
        // cause.
        EXPECT_EQ(log.find("WARN") != std::string::npos, c.warns) << c.attributes << ": " << log;
        EXPECT_EQ(a->GetSource().x, 0);
        EXPECT_FALSE(a->IsStarted());
    }
    std::unique_ptr<KEOAnimatedSurface> single = Make("");
    single->StartAnimation(Now());
    // With one frame and no loop the first frame is also the last, so the animation is over once
    // started, without any Update.
    EXPECT_TRUE(single->FinishedAnimation());

    // Made in code rather than from the catalogue, an animation has the catalogue's defaults.
    KEOAnimatedSurface plain("plain", "sheet");
    EXPECT_EQ(plain.GetType(), KEO_RESOURCE_TYPE_ANIMATION);
    ASSERT_NE(plain.GetAnimation(), nullptr);
    EXPECT_EQ(plain.GetAnimation()->GetFrameCount(), 1u);
    EXPECT_EQ(plain.GetAnimation()->GetLoopMode(), KEO_LOOP_MODE_NONE);
    EXPECT_EQ(plain.GetFrameOffset(), 0);
    EXPECT_EQ(plain.GetDelay(), 100u);
    plain.StartAnimation(Now());
    // Ten whole delays of 100 ms pass, yet a single frame leaves nowhere to go and the source
    // stays at cell 0.
    Advance(1000);
    plain.Update(Now());
    EXPECT_EQ(plain.GetSource().x, 0);
    EXPECT_TRUE(plain.FinishedAnimation());
}

TEST_F(AnimatedSurfaceTest, StepsComeAfterWholeDelays) {
    std::unique_ptr<KEOAnimatedSurface> a = Make("framecount=\"8\" frameoffset=\"20\" delay=\"100\" loop=\"loop\"");
    a->Update(Now());
    EXPECT_EQ(a->GetSource().x, 0);  // not started: cell 0 whatever the offset
    a->StartAnimation(Now());
    EXPECT_EQ(a->GetSource().x, 0);  // the cell changes only with the first step
    Advance(99);
    a->Update(Now());
    EXPECT_EQ(a->GetAnimation()->GetCurrentFrame(), 0);
    // Completes the first delay: 99 + 1 = 100 ms since the start. The update at 99 ms must not
    // have moved the time that delays are counted from.
    Advance(1);
    a->Update(Now());
    EXPECT_EQ(a->GetAnimation()->GetCurrentFrame(), 1);
    // Frame 1 + offset 20 is cell 21. With 16 cells to a row that is column 5 of row 1, hence x =
    // 290 and y = 58.
    EXPECT_EQ(a->GetSource().x, 58 * 5);
    EXPECT_EQ(a->GetSource().y, 58);
    // Holds two whole delays of 100 ms, so one update moves two frames, from 1 to 3.
    Advance(250);
    a->Update(Now());
    EXPECT_EQ(a->GetAnimation()->GetCurrentFrame(), 3);
    // Frame 3 + offset 20 is cell 23.
    EXPECT_EQ(a->GetSource().x, 406);
    EXPECT_EQ(a->GetSource().y, 58);
    EXPECT_EQ(a->GetSource().width, 58);
    // The 50 ms left over were dropped: the next step is a whole delay after the last update.
    Advance(99);
    // Had the 50 ms been kept, 50 + 99 = 149 ms would have been enough for another step to frame
    // 4.
    a->Update(Now());
    EXPECT_EQ(a->GetAnimation()->GetCurrentFrame(), 3);
}

TEST_F(AnimatedSurfaceTest, EveryLoopModeOnTheClock) {
    struct Case {
        const char* attributes;
        // Starts with the frame after the first delay, so the starting frame is not listed, unlike
        // in the table for Frames.
        std::vector<int> frames;
        bool finished;
    } cases[] = {
        {"framecount=\"4\"", {1, 2, 3, 3, 3}, true},
        {"framecount=\"4\" loop=\"loop\"", {1, 2, 3, 0, 1}, false},
        {"framecount=\"4\" loop=\"pingpong\"", {1, 2, 3, 2, 1}, false},
        {"framecount=\"4\" mode=\"reverse\"", {2, 1, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<KEOAnimatedSurface> a = Make(std::string(c.attributes) + " delay=\"50\"");
        a->StartAnimation(Now());
        std::vector<int> frames;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // Equals the delay appended to each row, so every pass of the loop makes exactly one
            // step.
            Advance(50);
            a->Update(Now());
            frames.push_back(a->GetAnimation()->GetCurrentFrame());
        }
        EXPECT_EQ(frames, c.frames) << c.attributes;
        EXPECT_EQ(a->FinishedAnimation(), c.finished) << c.attributes;
    }
}

TEST_F(AnimatedSurfaceTest, ClockReadingsOutOfOrderOrFarApart) {
    struct Case {
        const char* attributes;
        // Doubles as milliseconds, since the delay is 1. For seven looping frames 1000003 leaves 4
        // when divided by 7, so the animation ends on frame 4. Seven pingpong frames repeat after
        // 12 steps and 1000003 leaves 7, which is frame 12 - 7 = 5 on the way back.
        unsigned steps;
    } cases[] = {
        {"framecount=\"7\" loop=\"loop\"", 1000003},
        {"framecount=\"7\" loop=\"pingpong\"", 1000003},
        {"framecount=\"5\" mode=\"reverse\" loop=\"pingpong\"", 999999},
        {"framecount=\"7\"", 1000003},
    };
    for (const Case& c : cases) {
        std::unique_ptr<KEOAnimatedSurface> a = Make(std::string(c.attributes) + " delay=\"1\"");
        a->StartAnimation(Now());
        // An earlier reading (another clock) is no time passed.
        a->Update(Now() - 500);
        // The times are unsigned: 500 ms backwards taken as a plain difference would wrap to
        // 4294966796 ms and count as that many steps.
        EXPECT_EQ(a->GetAnimation()->GetCurrentFrame(), a->GetAnimation()->FirstFrame());
        // A long pause ends where stepping one frame at a time would.
        Advance(c.steps);
        // The earlier reading must not become the new starting point either. With 500 ms more, the
        // first row would make 1000503 steps, which 7 divides evenly, and end on frame 0 instead
        // of 4.
        a->Update(Now());
        std::unique_ptr<KEOAnimatedSurface> reference = Make(c.attributes);
        // Walks the expected path one frame at a time without the clock, so whatever shortcut
        // Update takes for long pauses is held against plain stepping.
        for (unsigned i = 0; i < c.steps; ++i) reference->GetAnimation()->NextFrame();
        EXPECT_EQ(a->GetAnimation()->GetCurrentFrame(), reference->GetAnimation()->GetCurrentFrame()) << c.attributes;
    }
}

TEST_F(AnimatedSurfaceTest, LoadsItsSheetByIdAndDrawsTheCurrentCell) {
    std::unique_ptr<KEOAnimatedSurface> a = Make("framecount=\"3\" frameoffset=\"17\" delay=\"10\"");
    ASSERT_TRUE(a->Load());
    ASSERT_NE(a->GetSheet(), nullptr);
    EXPECT_TRUE(a->GetSheet()->IsLoaded());
    a->StartAnimation(Now());
    Advance(20);
    a->Update(Now());  // frame 2 + 17 = cell 19
    BeginFrame();
    {
        KEOGraphics g(nullptr);
        a->Draw(&g, 10, 10);
        a->Draw(nullptr, 0, 0);
    }
    EXPECT_EQ(At(10, 10), (Pixel{0, 0, 190, 255}));
    // The cell is 58 pixels square and drawn at 10, so 67 is its last row and column, and 68 is
    // the first pixel outside, still black.
    EXPECT_EQ(At(67, 67), (Pixel{0, 0, 190, 255}));
    EXPECT_EQ(At(68, 68), (Pixel{0, 0, 0, 255}));
    a->Free();
    // Freeing the animation leaves its sheet loaded, since the sheet is a resource of its own in
    // the manager and others may be using it.
    EXPECT_TRUE(a->GetSheet()->IsLoaded());

    TiXmlDocument document;
    document.Parse("<animation id=\"lost\" filename=\"no_such_sheet\"/>");
    KEOAnimatedSurface lost(document.RootElement());
    EXPECT_FALSE(lost.Load());
    // Drawing after a failed load, and with no graphics, has to return without crashing.
    lost.Draw(nullptr, 0, 0);
}

// An animation over itself, or animations over each other, would load each other for ever.
TEST_F(AnimatedSurfaceTest, ASheetThatIsNoImageIsRefusedNamingBoth) {
    KEOResourceManager* manager = KEOResourceManager::SharedResourceManager();
    const char* declarations[] = {
        "<animation id=\"self\" filename=\"self\"/>",        "<animation id=\"ping\" filename=\"pong\"/>",
        "<animation id=\"pong\" filename=\"ping\"/>",        "<animation id=\"over_walk\" filename=\"over_sheet\"/>",
        "<animation id=\"over_sheet\" filename=\"sheet\"/>",
    };
    for (const char* xml : declarations) {
        TiXmlDocument document;
        document.Parse(xml);
        KEOAnimatedSurface* animation = KEONEW KEOAnimatedSurface(document.RootElement());
        // All five are registered before the first is fetched, so "ping" finds "pong" present and
        // is refused for its kind, not for being absent.
        manager->AddResource(animation->GetId(), animation);
    }
    struct Case {
        const char* id;
        const char* logged;
    } cases[] = {
        {"self", "ERROR  Animation 'self': its sheet 'self' is not an image"},
        {"ping", "ERROR  Animation 'ping': its sheet 'pong' is not an image"},
        {"pong", "ERROR  Animation 'pong': its sheet 'ping' is not an image"},
        {"over_walk", "ERROR  Animation 'over_walk': its sheet 'over_sheet' is not an image"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        // Fetching is what loads the resource, so the error is printed inside this call. A failed
        // load still returns the object, which is why callers have to ask IsLoaded as well as test
        // for null.
        KEOResource* animation = manager->GetResource(c.id);
        std::string logged = testing::internal::GetCapturedStdout();
        ASSERT_NE(animation, nullptr) << c.id;
        EXPECT_FALSE(animation->IsLoaded()) << c.id;
        EXPECT_NE(logged.find(c.logged), std::string::npos) << c.id << ": " << logged;
    }
    // The animation over the image itself still loads.
    KEOResource* direct = manager->GetResource("over_sheet");
    ASSERT_NE(direct, nullptr);
    // "over_sheet" was turned down as a sheet for "over_walk", which must not keep it from loading
    // in its own right.
    EXPECT_TRUE(direct->IsLoaded());
}

}  // namespace
