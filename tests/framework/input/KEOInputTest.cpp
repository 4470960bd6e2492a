/*
 * Checks who owns an input event from the moment it is handed to the queue until it is deleted.
 * The builders allocate events with KEONEW and the tests pass them to AddInputEvent, which either
 * keeps them or deletes them, so no test deletes an event itself. The proof is an allocation count
 * read before the events are made and compared again once the queue was cleared, switched off or
 * destroyed. Read any later, it would already include the events and hide a leak.
 */
#include "input/KEOInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "input/KEOInputEvent.h"
#include "core/KEOMemory.h"

namespace {

KEOInputEvent* Touch(int type, double x, double y) {
    KEOInputEvent* e = KEONEW KEOInputEvent();
    e->type = type;
    e->x = x;
    e->y = y;
    return e;
}

KEOInputEvent* Key(int subType, const char* text) {
    KEOInputEvent* e = KEONEW KEOInputEvent();
    e->type = KEO_INPUT_KEYBOARD;
    e->subType = subType;
    e->text = text;
    return e;
}

// Copies the type codes in queue order, so one comparison covers both the length and the sequence.
std::vector<int> TypesOf(const KEOInput& input) {
    std::vector<int> types;
    for (const KEOInputEvent* e : input.queue) types.push_back(e->type);
    return types;
}

}  // namespace

TEST(KEOInputEvent, StartsZeroedWithEmptyText) {
    KEOInputEvent e;
    EXPECT_EQ(0, e.type);
    EXPECT_EQ(0, e.subType);
    EXPECT_TRUE(e.text.empty());
    EXPECT_EQ(0.0, e.timestamp);
    EXPECT_EQ(0.0, e.x);
    EXPECT_EQ(0.0, e.y);
}

TEST(KEOInput, QueuesEventsInArrivalOrder) {
    KEOInput input;
    KEOInputEvent* began = Touch(KEO_INPUT_TOUCH_BEGAN, 10, 20);
    KEOInputEvent* moved = Touch(KEO_INPUT_TOUCH_MOVED, 11, 21);
    KEOInputEvent* typed = Key(KEO_INPUT_KEY_TEXT, "a");
    KEOInputEvent* ended = Touch(KEO_INPUT_TOUCH_ENDED, 12, 22);
    input.AddInputEvent(began);
    input.AddInputEvent(moved);
    input.AddInputEvent(typed);
    input.AddInputEvent(ended);

    // A wrong size has to stop the test, since the indexed reads below would run past the end of a
    // shorter vector.
    ASSERT_EQ(4u, input.queue.size());
    std::vector<KEOInputEvent*> queued(input.queue.begin(), input.queue.end());
    EXPECT_EQ(began, queued[0]);
    EXPECT_EQ(moved, queued[1]);
    EXPECT_EQ(typed, queued[2]);
    EXPECT_EQ(ended, queued[3]);
    EXPECT_EQ(&input.queue, &input.GetQueue());
}

TEST(KEOInput, DisabledInputDeletesNewEventsAtOnce) {
    int before = KEOMemoryManagerCount();
    {
        KEOInput input;
        input.SetInputDisabled(true);
        EXPECT_TRUE(input.IsInputDisabled());
        input.AddInputEvent(Touch(KEO_INPUT_TOUCH_BEGAN, 1, 1));
        input.AddInputEvent(Key(KEO_INPUT_KEY_RETURN, ""));
        EXPECT_TRUE(input.queue.empty());
        // Checked while input is still alive, so it is AddInputEvent that deleted the events and
        // not the destructor.
        EXPECT_EQ(before, KEOMemoryManagerCount());
    }
}

// A touch that began before input went off and ended after it came back on delivers only what
// arrived while input was on.
TEST(KEOInput, SwitchingInputEitherWayDropsTheQueue) {
    int before = KEOMemoryManagerCount();
    KEOInput input;
    input.AddInputEvent(Touch(KEO_INPUT_TOUCH_BEGAN, 5, 5));
    input.SetInputDisabled(true);
    EXPECT_TRUE(input.queue.empty());
    input.AddInputEvent(Touch(KEO_INPUT_TOUCH_MOVED, 6, 6));
    input.SetInputDisabled(false);
    input.AddInputEvent(Touch(KEO_INPUT_TOUCH_MOVED, 7, 7));
    input.AddInputEvent(Touch(KEO_INPUT_TOUCH_ENDED, 8, 8));
    EXPECT_EQ((std::vector<int>{KEO_INPUT_TOUCH_MOVED, KEO_INPUT_TOUCH_ENDED}), TypesOf(input));

    input.AddInputEvent(Touch(KEO_INPUT_TOUCH_BEGAN, 9, 9));
    // Input is already on here. The queued touch must go all the same: the call drops the queue
    // even when it changes no state.
    input.SetInputDisabled(false);
    EXPECT_TRUE(input.queue.empty());
    EXPECT_FALSE(input.IsInputDisabled());
    EXPECT_EQ(before, KEOMemoryManagerCount());
}

TEST(KEOInput, ClearQueueDeletesEveryQueuedEvent) {
    int before = KEOMemoryManagerCount();
    KEOInput input;
    for (int i = 0; i < 3; ++i) input.AddInputEvent(Touch(KEO_INPUT_TOUCH_MOVED, i, i));
    // Shows that queued events do count, one each. Without this the last check would also pass if
    // nothing were counted.
    EXPECT_EQ(before + 3, KEOMemoryManagerCount());
    input.ClearQueue();
    EXPECT_TRUE(input.queue.empty());
    EXPECT_EQ(before, KEOMemoryManagerCount());
}

TEST(KEOInput, DestructorFreesEventsStillQueued) {
    int before = KEOMemoryManagerCount();
    // Allocated after the count was read, so the final comparison covers the input object as well
    // as its two events.
    KEOInput* input = KEONEW KEOInput();
    input->AddInputEvent(Touch(KEO_INPUT_TOUCH_BEGAN, 1, 2));
    input->AddInputEvent(Key(KEO_INPUT_KEY_TEXT, "b"));
    delete input;
    EXPECT_EQ(before, KEOMemoryManagerCount());
}

TEST(KEOInput, IgnoresANullEvent) {
    KEOInput input;
    input.AddInputEvent(nullptr);
    EXPECT_TRUE(input.queue.empty());
}

TEST(KEOInput, AnnouncesItsCreation) {
    // The capture spans the whole life of the object, so any output from its destructor would fail
    // the comparison too.
    testing::internal::CaptureStdout();
    { KEOInput input; }
    EXPECT_EQ("KEOInput: created.\n", testing::internal::GetCapturedStdout());
}
