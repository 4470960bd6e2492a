#include "KEOSDLScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "KEOApplication.h"
#include "KEOFramework.h"
#include "KEOInput.h"
#include "KEOInputEvent.h"

namespace {

TEST(KEOSDLScript, ParsesEveryStepKind) {
    KEOSDLScript script;
    ASSERT_TRUE(script.Parse("# a comment\n"
                             "\n"
                             "wait 250\r\n"
                             "  tap 0 319\n"
                             "drag 1 2 479 4 300\n"
                             "type  Herr M\xC3\xBCller \n"
                             "return\n"
                             "screenshot menus/main.png\n"
                             "quit\n"))
        << script.GetError();
    const std::vector<KEOSDLScript::Step>& steps = script.GetSteps();
    ASSERT_EQ(7u, steps.size());
    EXPECT_EQ(KEOSDLScript::WAIT, steps[0].kind);
    EXPECT_EQ(250, steps[0].numbers[0]);
    EXPECT_EQ(3, steps[0].line);
    EXPECT_EQ(KEOSDLScript::TAP, steps[1].kind);
    EXPECT_EQ(0, steps[1].numbers[0]);
    EXPECT_EQ(319, steps[1].numbers[1]);
    EXPECT_EQ(KEOSDLScript::DRAG, steps[2].kind);
    EXPECT_EQ((std::vector<int>{1, 2, 479, 4, 300}), std::vector<int>(steps[2].numbers, steps[2].numbers + 5));
    EXPECT_EQ(KEOSDLScript::TYPE, steps[3].kind);
    EXPECT_EQ(" Herr M\xC3\xBCller ", steps[3].text) << "everything after the one separating blank is typed";
    EXPECT_EQ(KEOSDLScript::RETURN, steps[4].kind);
    EXPECT_EQ(KEOSDLScript::SCREENSHOT, steps[5].kind);
    EXPECT_EQ("menus/main.png", steps[5].text);
    EXPECT_EQ(KEOSDLScript::QUIT, steps[6].kind);
}

const char* const kRejectedLines[] = {
    "jump 3", "wait", "wait -5", "wait soon", "wait 10 20", "tap 480 10", "tap 10 320", "tap 10", "tap -1 4",
    "tap 1.5 4", "drag 0 0 10 10", "drag 0 0 500 10 100", "type", "return now", "quit 1", "screenshot",
    "screenshot /tmp/x.png", "screenshot ../x.png", "screenshot a.png b.png", "Tap 1 1",
};

class RejectedLines : public testing::TestWithParam<const char*> {};

TEST_P(RejectedLines, NameTheirLine) {
    KEOSDLScript script;
    EXPECT_FALSE(script.Parse(std::string("wait 10\n") + GetParam() + "\nquit\n"));
    EXPECT_EQ(0u, script.GetError().find("2: ")) << script.GetError();
}

INSTANTIATE_TEST_SUITE_P(Script, RejectedLines, testing::ValuesIn(kRejectedLines));

TEST(KEOSDLScript, AMissingFileIsAnError) {
    KEOSDLScript script;
    EXPECT_FALSE(script.Load("/nonexistent/steps.script"));
    EXPECT_NE(std::string::npos, script.GetError().find("/nonexistent/steps.script"));
}

// Shows the keyboard and records what each frame's update finds queued.
class KeyboardApp : public KEOApplication {
public:
    void Start() override { framework->ShowVirtualKeyboard(true, 0); }
    void Update() override {
        for (KEOInputEvent* e : keoInput->queue) {
            seen.push_back(e->type == 4 ? "key " + std::to_string(e->subType) + " '" + e->text + "'"
                                        : "touch " + std::to_string(e->type) + " " +
                                              std::to_string(static_cast<int>(e->x)) + "," +
                                              std::to_string(static_cast<int>(e->y)));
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
    EXPECT_EQ((std::vector<std::string>{"touch 0 10,20", "touch 1 10,20", "key 1 'a'", "key 1 'b'", "key 2 ''"}),
              app->seen);
}

}  // namespace
