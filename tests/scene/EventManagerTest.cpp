/*
 * Checks how the event manager numbers, delays, runs, draws, chains, kills and deletes its events.
 * Scripted events write their updates, draws and deletions to one shared log, a callback adds the
 * ends, and the tests compare lines or their order. UpdateUIEvents runs one pass and the virtual
 * clock moves only when a test advances it, so a test decides which pass finds a delayed event
 * due. A count of living events, checked after each test, shows whether one was leaked.
 */
#include "scene/UIEventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameClockFixture.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "scene/QUIEvent.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"
#include "scene/AbsentHost.h"

namespace {

// Global because the end callback is a plain function that receives only an id and has no object
// to log to.
std::vector<std::string> gLog;
// Raised by the constructor of ScriptedEvent and lowered by its destructor; anything but 0 after a
// test means a leaked event or one deleted twice.
int gLiveEvents = 0;

// An event that ends after a number of its own updates (never for -1) and logs what happens to it.
class ScriptedEvent : public QUIEvent {
public:
    // With updatesToLive of 1 the event ends in its first update. Zero behaves like -1, as only a
    // counter above 0 is ever lowered.
    ScriptedEvent(std::string label, int updatesToLive = -1) : label(std::move(label)), updatesLeft(updatesToLive) {
        ++gLiveEvents;
    }
    // The deletion is logged before the kill, so its line comes ahead of whatever the kill logs.
    // The manager is null for an event that never joined one.
    ~ScriptedEvent() override {
        --gLiveEvents;
        gLog.push_back("delete " + label);
        // Panels of the board kill their figures as they go.
        if (killOnDelete && manager) manager->KillEvent(killOnDelete);
    }
    // The counter reaches 0 only once, so SetZombie is called from here once even if the event is
    // updated again before it is removed.
    void Update() override {
        gLog.push_back("update " + label);
        if (updatesLeft > 0 && --updatesLeft == 0) SetZombie();
    }
    // A panel whose picture is missing gives up while it draws.
    void DrawBeforeSprites(KEOGraphics*) override {
        gLog.push_back("draw " + label);
        if (endWhileDrawing) SetZombie();
    }

    std::string label;
    int updatesLeft;
    // Id of the event to kill from the destructor; 0 means none, as ids start at 1.
    int killOnDelete = 0;
    bool endWhileDrawing = false;
};

// A panel that shows a figure of its own from the moment it joins its manager.
class PanelWithFigure : public ScriptedEvent {
public:
    PanelWithFigure() : ScriptedEvent("panel") {}

private:
    // Runs inside the AddEvent call for the panel, so the manager is entered a second time before
    // the first call has returned.
    void Joined() override { manager->AddEvent(KEONEW ScriptedEvent("figure")); }
};

void LogEnded(unsigned int id) { gLog.push_back("ended " + std::to_string(id)); }

class EventManagerTest : public GameClockFixture {
protected:
    void SetUp() override {
        GameClockFixture::SetUp();
        gLog.clear();
        gLiveEvents = 0;
    }
    // The managers are locals of the test bodies and are gone by now, so their events must be gone
    // as well.
    void TearDown() override {
        EXPECT_EQ(0, gLiveEvents) << "every event is deleted exactly once";
        GameClockFixture::TearDown();
    }

    static bool Logged(const std::string& line) { return std::find(gLog.begin(), gLog.end(), line) != gLog.end(); }
    // Gives gLog.size() for a line that was not logged, which places it after each line that was.
    static size_t IndexOf(const std::string& line) {
        return static_cast<size_t>(std::find(gLog.begin(), gLog.end(), line) - gLog.begin());
    }

    // Outlives the managers, which the tests build on it as locals.
    AbsentHost host;
};

TEST_F(EventManagerTest, IdsCountFromOneAndDelaysAboveZeroWait) {
    UIEventManager manager(host);
    EXPECT_EQ(1, manager.AddEvent(KEONEW ScriptedEvent("a")));
    EXPECT_EQ(2, manager.AddEvent(KEONEW ScriptedEvent("zero"), 0));
    // A negative delay counts as none: the event runs at once, which makes three active events and
    // one delayed.
    EXPECT_EQ(3, manager.AddEvent(KEONEW ScriptedEvent("negative"), -5));
    EXPECT_EQ(4, manager.AddEvent(KEONEW ScriptedEvent("late"), 1));
    EXPECT_EQ(3u, manager.GetActiveCount());
    EXPECT_EQ(1u, manager.GetDelayedCount());

    manager.UpdateUIEvents();
    EXPECT_FALSE(Logged("update late")) << "not due while the clock stands at its start time";
    // Two milliseconds take the clock past the delay of 1.
    KEOTimerAdvanceVirtualClock(2);
    manager.UpdateUIEvents();
    EXPECT_FALSE(Logged("update late")) << "moved to the running events, first updated in the next pass";
    EXPECT_EQ(4u, manager.GetActiveCount());
    manager.UpdateUIEvents();
    EXPECT_TRUE(Logged("update late"));
}

TEST_F(EventManagerTest, AnEventThatAddsAnotherAsItJoinsGetsItsOwnIdBack) {
    UIEventManager manager(host);
    // Both ways in are tried, at once and delayed. The figure takes an id of its own during the
    // call, so an AddEvent that returned the newest id would hand back the figure's.
    for (int delay : {0, 500}) {
        const int id = manager.AddEvent(KEONEW PanelWithFigure(), delay);
        ASSERT_NE(nullptr, manager.GetEvent(id)) << "delay " << delay;
        EXPECT_EQ("panel", static_cast<ScriptedEvent*>(manager.GetEvent(id))->label) << "delay " << delay;
    }
}

TEST_F(EventManagerTest, DelayedEventsDueTogetherStartInTheOrderAdded) {
    UIEventManager manager(host);
    // The event added first is due last, at 300 against 100, so an order by due time would fail
    // here.
    manager.AddEvent(KEONEW ScriptedEvent("first"), 300);
    manager.AddEvent(KEONEW ScriptedEvent("second"), 100);
    At(400);
    // The first pass moves both events to the running ones and the second updates them.
    manager.UpdateUIEvents();
    manager.UpdateUIEvents();
    EXPECT_LT(IndexOf("update first"), IndexOf("update second"));
}

TEST_F(EventManagerTest, AChainedEventStartsBeforeTheCallbackAndRunsInTheSamePass) {
    UIEventManager manager(host);
    ScriptedEvent* a = KEONEW ScriptedEvent("a", 1);
    a->SetNextEvent(KEONEW ScriptedEvent("b", 1));
    a->SetEventEndedCallback(LogEnded);
    int idA = manager.AddEvent(a);

    // One pass does all of it: a updates and ends, b joins, the callback logs a's end, b updates
    // and ends, and both are deleted after the updates.
    manager.UpdateUIEvents();
    EXPECT_EQ((std::vector<std::string>{"update a", "ended 1", "update b", "delete a", "delete b"}), gLog);
    EXPECT_EQ(nullptr, manager.GetEvent(idA));
    EXPECT_EQ(0u, manager.GetActiveCount());
    EXPECT_EQ(3, manager.AddEvent(KEONEW ScriptedEvent("c"))) << "the chained event took id 2 when it started";
}

TEST_F(EventManagerTest, InactiveEventsAreFoundButNeitherRunNorCount) {
    UIEventManager manager(host);
    ScriptedEvent* paused = KEONEW ScriptedEvent("paused");
    paused->SetActive(false);
    int id = manager.AddEvent(paused);
    ScriptedEvent* hint = KEONEW ScriptedEvent("hint");
    // Keeps the hint out of IsUIEventActive, so the answers below depend on the paused event
    // alone.
    hint->SetIgnoreActive(true);
    hint->SetEventName("Hint");
    manager.AddEvent(hint);

    manager.UpdateUIEvents();
    EXPECT_FALSE(Logged("update paused"));
    EXPECT_FALSE(manager.IsUIEventActive());
    EXPECT_EQ(paused, manager.GetEvent(id));
    EXPECT_EQ(paused, manager.GetEvent(std::string())) << "the empty name finds the first unnamed event";
    EXPECT_EQ(hint, manager.GetEvent("Hint"));

    paused->SetActive(true);
    EXPECT_TRUE(manager.IsUIEventActive());
    EXPECT_TRUE(manager.KillEvent(id));
    EXPECT_EQ(nullptr, manager.GetEvent(id)) << "a zombie matches nothing";
    // The second kill finds no living event with this id and reports false, as does a cancel for
    // an id never given.
    EXPECT_FALSE(manager.KillEvent(id));
    EXPECT_FALSE(manager.CancelEvent(99));
}

TEST_F(EventManagerTest, AKilledDelayedEventEndsAtOnceAndLeavesWhenDue) {
    UIEventManager manager(host);
    ScriptedEvent* later = KEONEW ScriptedEvent("later");
    later->SetEventEndedCallback(LogEnded);
    int id = manager.AddEvent(later, 500);
    // The end callback runs within this call, although the event is not due before 500 ms and
    // stays in the manager until then.
    EXPECT_TRUE(manager.KillEvent(id));
    EXPECT_TRUE(Logged("ended 1"));
    At(600);
    // A due event is moved in one pass and dealt with in the next, hence two passes.
    manager.UpdateUIEvents();
    manager.UpdateUIEvents();
    EXPECT_TRUE(Logged("delete later"));
    EXPECT_EQ(0u, manager.GetActiveCount() + manager.GetDelayedCount());
}

TEST_F(EventManagerTest, DeletingAllEndsNothingAndFreesPendingChains) {
    UIEventManager manager(host);
    ScriptedEvent* a = KEONEW ScriptedEvent("a");
    // A successor belongs to the event it waits on until that one ends, so deleting a must delete
    // it too; it has never been in the manager itself.
    a->SetNextEvent(KEONEW ScriptedEvent("never started"));
    a->SetEventEndedCallback(LogEnded);
    manager.AddEvent(a);
    manager.AddEvent(KEONEW ScriptedEvent("waiting"), 1000);
    manager.DeleteAllUIEvents();
    EXPECT_FALSE(Logged("ended 1"));
    EXPECT_FALSE(Logged("update never started"));
    EXPECT_TRUE(Logged("delete never started"));
    EXPECT_EQ(0u, manager.GetActiveCount() + manager.GetDelayedCount());
}

TEST_F(EventManagerTest, ReplacingAChainedEventDeletesTheOldOne) {
    // Lives on the stack and never joins a manager. The chained "new" goes with it at the end of
    // the test, which the count of living events confirms.
    ScriptedEvent a("a");
    a.SetNextEvent(KEONEW ScriptedEvent("old"));
    a.SetNextEvent(KEONEW ScriptedEvent("new"));
    EXPECT_TRUE(Logged("delete old"));
}

TEST_F(EventManagerTest, DestructorsThatKillOtherEventsAreSafeInEveryDeletionPass) {
    // Under the address sanitizer, a lookup through a deleted event shows here.
    {
        UIEventManager manager(host);
        int figure = manager.AddEvent(KEONEW ScriptedEvent("figure"));
        ScriptedEvent* panel = KEONEW ScriptedEvent("panel", 1);
        // The kill comes from the panel's destructor, while the manager is busy removing ended
        // events.
        panel->killOnDelete = figure;
        manager.AddEvent(panel);
        manager.UpdateUIEvents();  // the panel ends; its deletion kills the figure
        EXPECT_EQ(nullptr, manager.GetEvent(figure));
        // The killed figure is already hidden from GetEvent but is removed only by this further
        // pass.
        manager.UpdateUIEvents();
        EXPECT_TRUE(Logged("delete figure"));
    }
    {
        UIEventManager manager(host);
        int figure = manager.AddEvent(KEONEW ScriptedEvent("figure2"));
        ScriptedEvent* panel = KEONEW ScriptedEvent("panel2");
        panel->killOnDelete = figure;
        manager.AddEvent(panel);
        // The figure was added first and may be gone when the panel's destructor asks for its id,
        // so the lookup must not touch deleted events.
        manager.DeleteAllUIEvents();
    }
}

TEST_F(EventManagerTest, AnEventEndingWhileItDrawsStartsItsSuccessorInTheSameDrawPass) {
    // The successor joins the list that the draw pass is walking: a walk that does not read the
    // list anew misses it, or reads the list's freed storage.
    UIEventManager manager(host);
    ScriptedEvent* panel = KEONEW ScriptedEvent("panel");
    panel->endWhileDrawing = true;
    panel->SetNextEvent(KEONEW ScriptedEvent("next", 1));
    manager.AddEvent(panel);
    // The scripted events ignore the graphics object, so it needs no surface.
    KEOGraphics g(nullptr);
    manager.Draw(&g);
    EXPECT_EQ((std::vector<std::string>{"draw panel", "draw next"}), gLog);
    // Drawing removes nothing: the ended panel still counts beside its successor until an update
    // pass takes it out.
    EXPECT_EQ(2u, manager.GetActiveCount());

    manager.UpdateUIEvents();
    manager.UpdateUIEvents();
    EXPECT_TRUE(Logged("delete panel"));
    EXPECT_TRUE(Logged("delete next"));
    EXPECT_EQ(0u, manager.GetActiveCount());
}

TEST_F(EventManagerTest, DestroyingTheManagerDeletesEventsWithoutEndingThem) {
    {
        UIEventManager manager(host);
        ScriptedEvent* a = KEONEW ScriptedEvent("a");
        a->SetEventEndedCallback(LogEnded);
        a->SetNextEvent(KEONEW ScriptedEvent("next"));
        manager.AddEvent(a);
        // A sprite left behind on purpose, so the manager is also destroyed with its sprite list
        // not empty.
        manager.GetSpriteManager()->AddInstance(ST_BASE);
    }
    EXPECT_FALSE(Logged("ended 1"));
    EXPECT_TRUE(Logged("delete a"));
}

TEST_F(EventManagerTest, TheEventsSpriteManagerIsUpdatedEveryPass) {
    UIEventManager manager(host);
    SpriteBase* sprite = manager.GetSpriteManager()->AddInstance(ST_BASE);
    // The sprite asks to be removed at 100 ms: the pass at the start keeps it and the pass at 100
    // drops it.
    sprite->SetRemoveRequest(100);
    manager.UpdateUIEvents();
    EXPECT_EQ(1u, manager.GetSpriteManager()->GetUpdateList().size());
    At(100);
    manager.UpdateUIEvents();
    EXPECT_TRUE(manager.GetSpriteManager()->GetUpdateList().empty());
}

}  // namespace

namespace {

// An event that kills another event by id on its first update.
class KillingEvent : public ScriptedEvent {
public:
    // Takes a pointer because the victim's id may not exist yet: in one case the victim is added
    // after its killer.
    KillingEvent(std::string label, int* victim) : ScriptedEvent(std::move(label)), victim(victim) {}
    void Update() override {
        ScriptedEvent::Update();
        // Acts while the manager is in the middle of its update pass. The id is cleared
        // afterwards, so later updates kill nothing.
        if (*victim > 0 && manager) manager->KillEvent(*victim);
        *victim = 0;
    }
    // Points to a variable of the test and is not owned; only Update reads or clears it.
    int* victim;
};

// A victim that the pass has still to reach is updated once more, found ended and removed in that
// pass; one the pass has already updated waits for the next pass.
TEST_F(EventManagerTest, AKillDuringTheUpdatePassEndsTheVictimOnceAndRemovesItAfterItsNextUpdate) {
    struct Case {
        const char* name;
        bool victimFirst;  // the victim stands before the killer in the list
    };
    for (const Case& c : {Case{"victim before the killer", true}, Case{"victim after the killer", false}}) {
        SCOPED_TRACE(c.name);
        // SetUp clears the log once for the whole test, so each case has to start with an empty
        // one itself.
        gLog.clear();
        UIEventManager manager(host);
        int victimID = 0;
        auto* victim = KEONEW ScriptedEvent("victim");
        victim->SetEventEndedCallback(LogEnded);
        if (c.victimFirst) victimID = manager.AddEvent(victim);
        manager.AddEvent(KEONEW KillingEvent("killer", &victimID));
        if (!c.victimFirst) victimID = manager.AddEvent(victim);
        // Copied now, because the killer clears victimID and the pass may delete the victim.
        const int victimKey = victim->GetID();
        const std::string ended = "ended " + std::to_string(victimKey);
        manager.UpdateUIEvents();
        EXPECT_TRUE(Logged(ended));
        EXPECT_EQ(1, std::count(gLog.begin(), gLog.end(), ended));
        // A victim behind the killer is still reached by this pass and goes in it; one in front
        // was already updated and stays until the next.
        EXPECT_EQ(!c.victimFirst, Logged("delete victim"));
        EXPECT_EQ(nullptr, manager.GetEvent(victimKey)) << "an ended event is found no more";
        EXPECT_TRUE(manager.IsUIEventActive()) << "the killer still counts";
        manager.UpdateUIEvents();
        EXPECT_TRUE(Logged("delete victim"));
        EXPECT_EQ(1u, manager.GetActiveCount());
        EXPECT_EQ(1, std::count(gLog.begin(), gLog.end(), ended));
    }
}

}  // namespace
