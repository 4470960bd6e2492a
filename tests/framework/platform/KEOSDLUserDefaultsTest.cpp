/*
 * Checks how on/off flags are read from a text file of "key = value" lines. The fixture makes a
 * temporary folder and removes it; a test writes the file first and then builds the defaults
 * object on that folder. The flag cases vary spacing, letter case, line ends and malformed lines,
 * and the other tests cover a missing file and the warning in the log.
 */
#include "platform/sdl/KEOSDLUserDefaults.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class UserDefaultsTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array.
        char pattern[] = "/tmp/keo-defaults-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = std::string(pattern) + "/";
    }
    void TearDown() override {
        // rmdir removes only an empty folder, so the file has to go first.
        std::remove((folder + KEOSDLUserDefaults::FILE_NAME).c_str());
        rmdir(folder.c_str());
    }
    void Write(const std::string& content) {
        std::ofstream out(folder + KEOSDLUserDefaults::FILE_NAME);
        out << content;
    }

    std::string folder;
};

TEST_F(UserDefaultsTest, AMissingFileMeansEveryFlagTakesItsFallback) {
    KEOSDLUserDefaults defaults(folder);
    EXPECT_FALSE(defaults.HasKey("play.music"));
    EXPECT_TRUE(defaults.GetBool("play.music", true));
    EXPECT_FALSE(defaults.GetBool("play.music", false));
}

// A key may occur twice in content: false followed by true reads as true.
struct FlagCase {
    const char* content;
    bool expected;
};

// The fallback here is true, so only a readable "off" value turns music off.
const FlagCase kFlagCases[] = {
    {"play.music = false\n", false},
    {"play.music=0", false},
    {"  play.music\t=  NO \r\n", false},
    {"play.music = off\n", false},
    {"play.music = true\n", true},
    {"play.music = Yes\n", true},
    {"play.music = 1\n", true},
    {"play.music = maybe\n", true},
    {"play.music =\n", true},
    {"# play.music = false\n", true},
    {"play.music false\n", true},
    {"play.musicx = false\n", true},
    {"play.music = false\nplay.music = true\n", true},
    {"\n\nother = 3\nplay.music = false", false},
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.content)); }

class FlagCases : public UserDefaultsTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(FlagCases, ReadsPlayMusic) {
    Write(GetParam().content);
    KEOSDLUserDefaults defaults(folder);
    EXPECT_EQ(GetParam().expected, defaults.GetBool("play.music", true)) << GetParam().content;
}

INSTANTIATE_TEST_SUITE_P(Values, FlagCases, testing::ValuesIn(kFlagCases),
                         [](const testing::TestParamInfo<FlagCase>& info) {
                             // The contents hold characters a test name may not have, so the index
                             // names each case.
                             return "line" + std::to_string(info.index);
                         });

TEST_F(UserDefaultsTest, AValueThatIsNotABooleanIsLogged) {
    Write("play.music = loud\n");
    KEOSDLUserDefaults defaults(folder);
    // Capturing starts after construction, so the warning has to come from GetBool itself.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(defaults.GetBool("play.music", true));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("[KEOSDLUserDefaults] WARN")) << log;
    EXPECT_NE(std::string::npos, log.find("loud")) << log;
}

}  // namespace
