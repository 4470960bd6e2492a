/*
 * Checks which reported tutorial events satisfy which expected conditions. Small factories build
 * the conditions, a table pairs an expected one with a reported one, and a single parameterised
 * test compares each pair; a last test covers a null report.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionDropPad.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialConditionPadOnTruck.h"
#include "tutorial/TutorialConditionSelectTruck.h"

namespace {

// The table holds factories instead of conditions, so every test builds fresh objects and frees
// them itself.
typedef std::function<TutorialCondition*()> Make;

Make Press(unsigned id) {
    return [id] { return new TutorialConditionButtonPress(id); };
}
Make OnTruck(int truck) {
    return [truck] { return new TutorialConditionPadOnTruck(truck); };
}
Make Next(int seat) {
    return [seat] { return new TutorialConditionNextPlayer(seat); };
}
Make Take(int truck) {
    return [truck] { return new TutorialConditionSelectTruck(truck); };
}
// As the expected side, PAD_TYPE_NONE accepts any kind of pad, while the target must still be
// equal.
Make Drop(int target, PAD_TYPE kind) {
    return [target, kind] { return new TutorialConditionDropPad(target, kind); };
}

struct MatchCase {
    const char* label;
    Make expected;
    Make reported;
    bool matches;
};

// The two sides are not interchangeable: an expected Drop(0, PAD_TYPE_NONE) accepts a reported
// animal, but an expected animal at -1 does not accept a report of PAD_TYPE_NONE. A wildcard
// counts only in the expected condition.
const MatchCase MATCH_CASES[] = {
    {"same button", Press(64), Press(64), true},
    {"other button", Press(64), Press(1), false},
    {"same truck loaded", OnTruck(0), OnTruck(0), true},
    {"other truck loaded", OnTruck(0), OnTruck(1), false},
    {"same seat on turn", Next(1), Next(1), true},
    {"other seat on turn", Next(1), Next(2), false},
    {"same truck taken", Take(2), Take(2), true},
    {"other truck taken", Take(2), Take(0), false},
    {"any kind takes an animal", Drop(0, PAD_TYPE_NONE), Drop(0, PAD_TYPE_ANIMAL), true},
    {"any kind takes a stall", Drop(0, PAD_TYPE_NONE), Drop(0, PAD_TYPE_MARKETPLACE), true},
    {"stall wanted, animal dropped", Drop(1, PAD_TYPE_MARKETPLACE), Drop(1, PAD_TYPE_ANIMAL), false},
    {"animal in another enclosure", Drop(0, PAD_TYPE_ANIMAL), Drop(1, PAD_TYPE_ANIMAL), false},
    {"barn report is no animal wildcard", Drop(-1, PAD_TYPE_ANIMAL), Drop(-1, PAD_TYPE_NONE), false},
    {"barn drop of any pad", Drop(-1, PAD_TYPE_NONE), Drop(-1, PAD_TYPE_NONE), true},
    // Same values, other kinds: the kind decides before any value is read.
    {"pad on truck is no truck taken", OnTruck(0), Take(0), false},
    {"truck taken is no pad on truck", Take(0), OnTruck(0), false},
    {"next seat is no button", Next(1), Press(1), false},
    {"button is no drop", Press(0), Drop(0, PAD_TYPE_NONE), false},
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.label; }

class ConditionMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(ConditionMatchTest, PatternAgainstReportedEvent) {
    const MatchCase& c = GetParam();
    std::unique_ptr<TutorialCondition> expected(c.expected());
    std::unique_ptr<TutorialCondition> reported(c.reported());
    // The expected condition does the comparing and the reported one is its argument; swapping
    // them would turn the wildcard rows around.
    EXPECT_EQ(c.matches, expected->CheckCondition(reported.get()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConditionMatchTest, testing::ValuesIn(MATCH_CASES),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             std::string name = info.param.label;
                             for (char& ch : name) {
                                 // Each character outside letters and digits becomes one
                                 // underscore, so "stall wanted, animal dropped" turns into
                                 // "stall_wanted__animal_dropped". The cast matters because
                                 // isalnum is undefined for negative char values.
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(ConditionMatch, NullNeverMatches) {
    // One condition of each kind, including a drop that accepts any pad, since even that wildcard
    // must reject a null report.
    for (Make make : {Press(64), OnTruck(0), Next(0), Take(0), Drop(-1, PAD_TYPE_NONE)}) {
        std::unique_ptr<TutorialCondition> expected(make());
        EXPECT_FALSE(expected->CheckCondition(nullptr));
    }
}

}  // namespace
