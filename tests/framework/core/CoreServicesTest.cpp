/*
 * Pins down the behaviour of the core helpers: logger, memory tracker, timer, random numbers,
 * conversions, string functions, geometry, key-value map and string hash. Logger and most tracker
 * checks run a lambda through RunInChild and compare the text it printed, which keeps changed
 * global state and the report at exit out of the test process. Timer tests share a fixture that
 * replaces real time with a clock advanced by hand. The remaining tests call the helpers directly
 * with small inputs, chosen mainly at edges such as empty, reversed or out-of-range values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/KEOLerp.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "core/KEORandom.h"
#include "core/KEOStringHash.h"
#include "core/KEOStringUtil.h"
#include "core/KEOTimer.h"
#include "core/KEOTypeConverter.h"
#include "core/TKEOKeyValueMap.h"
#include "core/TKEORect.h"

#include "RunInChild.h"

namespace {

// The tag is the source name without directories and extension, and a name lacking either still
// works. Levels are padded to seven columns, so INFO gets three spaces and ERROR two, and the
// messages line up.
TEST(Logger, LineFormatStemAndPaddedLevel) {
    struct Case {
        const char* source;
        const char* level;
        const char* expected;
    } cases[] = {
        {"/a/b/KEOWidget.cpp", "INFO", "[KEOWidget] INFO   hello 7\n"},
        {"Board.cpp", "ERROR", "[Board] ERROR  hello 7\n"},
        {"x/y", "WARN", "[y] WARN   hello 7\n"},
        {"Deck.h", "DEBUG", "[Deck] DEBUG  hello 7\n"},
    };
    for (const Case& c : cases) {
        std::string out = RunInChild([&] { KEOLogger::PrintLog(c.source, c.level, "hello %d", 7); });
        EXPECT_EQ(out, c.expected) << c.source;
    }
}

TEST(Logger, FilterSuppressesOtherStems) {
    std::string out = RunInChild([] {
        // The filter is global; setting it inside the child leaves the logging of later tests
        // alone.
        KEOLogger::logFilter = "Board";
        KEOLogger::PrintLog("src/Board.cpp", "INFO", "shown");
        KEOLogger::PrintLog("src/Deck.cpp", "INFO", "hidden");
    });
    EXPECT_EQ(out, "[Board] INFO   shown\n");
}

TEST(MemoryTracker, LeakReportFormatAtExit) {
    std::string out = RunInChild([] {
        char* one = KEONEW char[1];
        // Calls the tracking form of operator new directly to give a file name and line that the
        // expected text can spell out in full.
        int* two = static_cast<int*>(operator new(3000, "/src/Leaky.cpp", 42));
        char* none = static_cast<char*>(operator new(0, "/src/Empty.cpp", 9));
        char* freed = KEONEW char[16];
        delete[] freed;
        (void)one;
        (void)two;
        (void)none;
        // exit() runs the static destructors, which print the report.
    });
    EXPECT_NE(out.find("Memory Leak Report \n"), std::string::npos) << out;
    EXPECT_NE(out.find("/src/Leaky.cpp(42) : Leak 3000 bytes\n"), std::string::npos) << out;
    // Only the end of this path is compared, because what precedes the file name depends on how
    // the build names its sources.
    EXPECT_NE(out.find("CoreServicesTest.cpp("), std::string::npos);
    EXPECT_NE(out.find(" : Leak 1 byte\n"), std::string::npos) << out;
    EXPECT_NE(out.find("/src/Empty.cpp(9) : Leak 0 byte\n"), std::string::npos) << out;
    EXPECT_NE(out.find("-----------------------------------------------------------\n"), std::string::npos);
    // The total is 1 + 3000 + 0; the freed 16 bytes are not in it. 3001 / 1024 is about 2.9 and
    // shows as 2KB, so the division rounds down. The lines above also fix the wording: "byte" for
    // 0 and 1, "bytes" from 2 on.
    EXPECT_NE(out.find("Total Unfreed: 3001 bytes (2KB)\n\n"), std::string::npos) << out;
}

// This process makes no tracked allocation outside the children of these tests, so a child that
// allocates nothing has nothing to report; one freed block is enough for the report to print.
TEST(MemoryTracker, ReportPrintsOnlyAfterATrackedAllocation) {
    ASSERT_EQ(KEOMemoryManagerCount(), 0);
    EXPECT_EQ(RunInChild([] {}), "");
    EXPECT_EQ(RunInChild([] { delete KEONEW int(3); }),
              "Memory Leak Report \n-----------------------------------------------------------\n"
              "Total Unfreed: 0 bytes (0KB)\n\n");
}

TEST(MemoryTracker, LongFileNameIsCutTo255Characters) {
    std::string path(300, 'p');
    std::string out = RunInChild([&] { (void)operator new(2, path.c_str(), 1); });
    // 255 letters directly followed by the line number show where the name ends; the next check
    // rules out a longer run.
    EXPECT_NE(out.find(std::string(255, 'p') + "(1) : Leak 2 bytes"), std::string::npos);
    EXPECT_EQ(out.find(std::string(256, 'p')), std::string::npos);
}

// Tracked allocations on several threads at once, as the music streamer frees log strings while
// the main thread creates objects: the record must stay whole and end empty.
TEST(MemoryTracker, ThreadsAllocatingAtOnceKeepTheRecordWhole) {
    std::string out = RunInChild([] {
        const int threads = 4;
        const int rounds = 20000;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([] {
                for (int i = 0; i < rounds; ++i) {
                    int* kept = KEONEW int(i);
                    // 64 characters are too long for the string's inline storage in common
                    // libraries, so this makes an allocation without a record. Its release mixes
                    // with tracked ones, and delete has to cope with both.
                    std::string untracked(64, 'x');
                    delete kept;
                }
            });
        }
        int* held = KEONEW int(1);
        // All workers must finish before the count is read; then only the block held by this
        // thread is left.
        for (std::thread& worker : workers) worker.join();
        std::printf("live=%d\n", KEOMemoryManagerCount());
        delete held;
        std::printf("after=%d\n", KEOMemoryManagerCount());
    });
    // Searches for the lines instead of comparing the whole output, since the leak report follows
    // them at exit.
    EXPECT_NE(out.find("live=1\nafter=0\n"), std::string::npos) << out;
}

class VirtualClock : public ::testing::Test {
protected:
    // The virtual clock is a global switch, so TearDown must turn it off again for tests outside
    // this fixture.
    void SetUp() override { KEOTimerUseVirtualClock(true, 10000); }
    void TearDown() override { KEOTimerUseVirtualClock(false); }
};

TEST_F(VirtualClock, PausedTimeIsLeftOut) {
    KEOTimer timer;
    EXPECT_EQ(timer.GetTime(), 0u);
    timer.Start();
    // Taken as the base for the later checks, which therefore do not depend on the value a timer
    // has right after Start.
    unsigned first = timer.GetOverallTime();
    KEOTimerAdvanceVirtualClock(100);
    EXPECT_EQ(timer.GetTime(), first + 100);
    timer.Pause();
    KEOTimerAdvanceVirtualClock(300);
    EXPECT_EQ(timer.GetTime(), first + 100) << "a paused clock stands still";
    timer.Resume();
    KEOTimerAdvanceVirtualClock(50);
    // 100 ms before the pause and 50 after it count; the 300 in between do not.
    EXPECT_EQ(timer.GetTime() - first, 150u);
}

// Pause before Start and Resume without a pause must both be ignored. Otherwise the timer would
// stand still or shift, and the 20 ms step would not show exactly.
TEST_F(VirtualClock, PauseAndResumeOutsideTheirStatesDoNothing) {
    KEOTimer timer;
    timer.Pause();
    EXPECT_FALSE(timer.IsPaused());
    timer.Start();
    timer.Resume();
    unsigned before = timer.GetTime();
    KEOTimerAdvanceVirtualClock(20);
    EXPECT_EQ(timer.GetTime(), before + 20);
}

// Start ends the pause by itself. The 10 ms that pass before Resume are counted, so the timer was
// already running and Resume changes nothing.
TEST_F(VirtualClock, StartWhilePausedDoesNotJumpBackwards) {
    KEOTimer timer;
    timer.Start();
    timer.Pause();
    KEOTimerAdvanceVirtualClock(500);
    timer.Start();
    unsigned afterRestart = timer.GetTime();
    KEOTimerAdvanceVirtualClock(10);
    timer.Resume();
    EXPECT_EQ(timer.GetTime(), afterRestart + 10);
}

TEST(Random, RangesStayInside) {
    struct Case {
        int a, b;
    } cases[] = {{0, 0}, {3, 3}, {2, 5}, {0, 1}, {-4, 4}, {5, 2}, {-1, -1}};
    // A fixed seed makes the draws, and so the result, repeatable.
    KEO_RandomSeed(7);
    for (const Case& c : cases) {
        // A reversed range gives its first end.
        int lo = c.a;
        // For the reversed pair 5, 2 both bounds become 5, so each draw must be 5.
        int hi = c.b < c.a ? c.a : c.b;
        bool sawLo = false, sawHi = false;
        // Both ends belong to the range and must turn up. The widest one, -4 to 4, has nine
        // values, so 400 draws leave practically no chance of missing an end.
        for (int i = 0; i < 400; ++i) {
            int v = KEO_Random(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sawLo |= v == lo;
            sawHi |= v == hi;
        }
        EXPECT_TRUE(sawLo && sawHi) << c.a << ".." << c.b;
    }
    EXPECT_EQ(KEO_Random(0), 0);
    EXPECT_EQ(KEO_Random(-1), 0) << "an empty range must not divide by zero";
}

// ToInt skips leading blanks, reads digits up to the first other character and gives 0 when there
// are none. ToBool also accepts a leading blank, but wants exactly "true" in lower case with
// nothing attached.
TEST(Conversions, Table) {
    EXPECT_EQ(KEOTypeConverter::ToInt("12abc"), 12);
    EXPECT_EQ(KEOTypeConverter::ToInt("abc"), 0);
    EXPECT_EQ(KEOTypeConverter::ToInt("  -7"), -7);
    EXPECT_FALSE(KEOTypeConverter::ToBool("TRUE"));
    EXPECT_TRUE(KEOTypeConverter::ToBool(" true"));
    EXPECT_FALSE(KEOTypeConverter::ToBool("truely"));
    EXPECT_EQ(KEOTypeConverter::ToString(false), "false");
    EXPECT_EQ(KEOTypeConverter::ToString(-12), "-12");
}

TEST(StringUtil, Helpers) {
    std::string marks = "a{n}{n}b";
    EXPECT_EQ(KEOStringUtil::ReplaceAll(marks, "{n}", "\n"), "a\n\nb");
    std::string as = "aaa";
    // Inserted text must not be searched again: each "a" becomes "aa", and rescanning would never
    // end.
    EXPECT_EQ(KEOStringUtil::ReplaceAll(as, "a", "aa"), "aaaaaa");
    std::string padded = " \tx y\t ";
    EXPECT_EQ(KEOStringUtil::Trim(padded), "x y");
    std::string blanks = " \t ";
    EXPECT_EQ(KEOStringUtil::Trim(blanks), "");
    // The suffix or prefix comes first and the text second. A pattern longer than the text gives
    // false, and an empty prefix matches.
    EXPECT_FALSE(KEOStringUtil::EndsWith(".ogg", "ogg"));
    EXPECT_TRUE(KEOStringUtil::EndsWith(".ogg", "a.ogg"));
    EXPECT_TRUE(KEOStringUtil::StartsWith("", "anything"));
    EXPECT_FALSE(KEOStringUtil::StartsWith("Boardx", "Board"));
}

TEST(Geometry, LerpRectAndDistance) {
    TKEOPoint<int> a(0, 0), b(5, 9);
    // Halfway is 2.5 and 4.5, and the fractions are cut off.
    EXPECT_EQ(Lerp(a, b, 0.5f), TKEOPoint<int>(2, 4));
    // A factor above 1 stops at the end point.
    EXPECT_EQ(Lerp(a, b, 1.2f), b);
    TKEOPoint<float> fa(0.0f, 0.0f), fb(3.0f, -3.0f);
    TKEOPoint<float> mid = Lerp(fa, fb, 0.5f);
    // Float points are cut to whole numbers as well: 1.5 becomes 1 and -1.5 becomes -1, toward
    // zero.
    EXPECT_FLOAT_EQ(mid.x, 1.0f);
    EXPECT_FLOAT_EQ(mid.y, -1.0f);
    // The arguments are x, y, width and height. The right and bottom edges, 10 + 30 = 40 and 20 +
    // 40 = 60, lie outside, so 39, 59 is the last point inside and a rectangle of width 0 contains
    // nothing.
    TKEORect<int> r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains(10, 20));
    EXPECT_FALSE(r.Contains(40, 20));
    EXPECT_FALSE(r.Contains(10, 60));
    EXPECT_TRUE(r.Contains(39, 59));
    EXPECT_FALSE(TKEORect<int>(0, 0, 0, 5).Contains(0, 0));
    EXPECT_EQ(TKEOPoint<int>(0, 0).GetDistance(TKEOPoint<int>(3, 4)), 5);
    // The distance is a whole number rounded down: the square root of 2 gives 1.
    EXPECT_EQ(TKEOPoint<int>(0, 0).GetDistance(TKEOPoint<int>(1, 1)), 1);
    EXPECT_EQ(TKEOPoint<int>(2, 3) - TKEOPoint<int>(5, 1), TKEOPoint<int>(-3, 2));
}

TEST(KeyValueMap, KeysDifferingOnlyInCaseAreTwoEntries) {
    TKEOKeyValueMap<int> map;
    map["Main"] = 1;
    map["main"] = 2;
    // A std::string key must reach the entry made with a literal, so this overwrites 1 instead of
    // adding a third entry.
    map[std::string("Main")] = 3;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("Main"), 3);
    EXPECT_EQ(map.at("main"), 2);
    EXPECT_EQ(map.count("MAIN"), 0u);
}

TEST(StringHash, KnownValuesAndEdgeCases) {
    // A null pointer gives 0 even with a length above zero, so it must be tested before the data
    // is read.
    EXPECT_EQ(SuperFastHash(nullptr, 3), 0u);
    EXPECT_EQ(SuperFastHash("abc", 0), 0u);
    EXPECT_NE(KEOStringHash("Main"), KEOStringHash("main"));
    EXPECT_EQ(KEOStringHash("GameSetup"), KEOStringHash(std::string("GameSetup")));
    EXPECT_TRUE(KEOStringEqual("a", "a"));
    EXPECT_FALSE(KEOStringEqual("a", "A"));
}

}  // namespace
