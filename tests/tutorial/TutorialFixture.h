#ifndef TUTORIALFIXTURE_H
#define TUTORIALFIXTURE_H

// The tutorial without the board: an application that is only a host (game state, game clock),
// a widget manager and input queue of its own, pictures of known sizes under the box's ids, and
// a step whose conditions and gates each test chooses.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/KEOApplication.h"
#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneHost.h"
#include "StubPicture.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialCondition.h"
#include "tutorial/TutorialManager.h"

class TutorialHostApp : public KEOApplication, public SceneHost {
public:
    TutorialHostApp() {
        gameTimer = new KEOTimer();
        gameTimer->Start();
    }
    UIEventManager* GetEventManager() override { return events; }
    SpriteManager* GetSpriteManager() const override { return nullptr; }
    KEOSoundPlayer* GetSoundPlayer() const override { return nullptr; }
    KEOMusicPlayer* GetMusicPlayer() const override { return nullptr; }
    KEOFont* GetGameFont() const override { return nullptr; }
    QGameSetup* GetGameSetup() const override { return setup; }
    TutorialGates* GetTutorialGates() const override { return gates; }
    GAME_STATE GetGameState() const override { return state; }
    // The game clock stands still while paused, as in the game.
    void SetGameState(GAME_STATE value) override {
        if (value == GAME_STATE_PAUSED && !gameTimer->IsPaused()) gameTimer->Pause();
        if (value == GAME_STATE_GAME && gameTimer->IsPaused()) gameTimer->Resume();
        state = value;
    }
    bool IsStartGameFlagRaised() const override { return false; }
    bool IsQuitGameFlagRaised() const override { return quitRaised; }
    void RaiseStartGameFlag() override {}
    void RaiseQuitGameFlag() override { quitRaised = true; }

    TutorialGates* gates = nullptr;
    UIEventManager* events = nullptr;
    QGameSetup* setup = nullptr;
    GAME_STATE state = GAME_STATE_GAME;
    bool quitRaised = false;
};

// What the test steps did, in order: "start:NAME", "met:NAME", "done:NAME", "gone:NAME".
struct StepJournal {
    std::vector<std::string> entries;
    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : entries) n += e == entry;
        return n;
    }
};

// A step that waits for the conditions it is given and runs `onStart` (gates, texts) as it starts.
class ScriptedStep : public TutorialBase {
public:
    typedef std::function<std::vector<TutorialCondition*>()> ConditionList;

    ScriptedStep(StepJournal& journal, std::string name, ConditionList expected,
                 std::function<void()> onStart = nullptr)
        : TutorialBase(TUTORIAL_TYPE_ID_BIG_BUTTON, name), journal(journal), expected(expected), onStart(onStart) {}
    ~ScriptedStep() override { journal.entries.push_back("gone:" + GetName()); }

    void StartTutorial() override {
        journal.entries.push_back("start:" + GetName());
        if (expected) {
            for (TutorialCondition* c : expected()) AddTutorialCondition(c);
        }
        if (onStart) onStart();
    }
    void OnConditionFulfilled(TutorialCondition*) override { journal.entries.push_back("met:" + GetName()); }
    void OnConditionsFulfilled() override { journal.entries.push_back("done:" + GetName()); }

private:
    StepJournal& journal;
    ConditionList expected;
    std::function<void()> onStart;
};

class TutorialFixture : public testing::Test {
protected:
    static const unsigned CLOCK_START = 100000;

    void SetUp() override {
        KEOTimerUseVirtualClock(true, CLOCK_START);
        widgetClock.reset(new KEOTimer());
        widgetClock->Start();
        KEOWidget::SetClock(widgetClock.get());
        keoInput = new KEOInput();
        widgets = new KEOWidgetManager(0);
        keoWidgetManager = widgets;
        host.reset(new TutorialHostApp());
        KEOResourceManager* resources = KEOResourceManager::SharedResourceManager();
        resources->AddResource("dialog_ingame", new StubPicture("dialog_ingame", 350, 200));
        resources->AddResource("dialog_button2_norm", new StubPicture("dialog_button2_norm", 150, 30));
        resources->AddResource("dialog_button2_hi", new StubPicture("dialog_button2_hi", 150, 30));
        manager.reset(new TutorialManager(*host));
        host->gates = manager.get();
        manager->SetComputerSeatsSwitch([this](bool on) { seatSwitches.push_back(on); });
    }

    void TearDown() override {
        // As the application closes a board: the tree (the box with it) first, then the manager.
        delete widgets;
        keoWidgetManager = nullptr;
        manager.reset();
        host.reset();
        delete keoInput;
        keoInput = nullptr;
        KEOWidget::SetClock(nullptr);
        KEOResourceManager::DeleteResourceManager();
        KEOTimerUseVirtualClock(false);
    }

    void Advance(unsigned ms) { KEOTimerAdvanceVirtualClock(ms); }
    unsigned GameClock() const { return SceneHost::SharedGameClock(); }

    // One frame: the widget manager routes the queued input, then the tree updates.
    void Frame() { widgets->UpdateAll(); }
    void Tap(int px, int py) {
        for (int type : {KEO_INPUT_TOUCH_BEGAN, KEO_INPUT_TOUCH_ENDED}) {
            KEOInputEvent* e = new KEOInputEvent();
            e->type = type;
            e->x = px;
            e->y = py;
            keoInput->AddInputEvent(e);
        }
        Frame();
    }
    // The middle of the Continue button on screen.
    void TapContinue() { Tap(160 + 75, 210 + 15); }

    ScriptedStep* Step(const std::string& name, ScriptedStep::ConditionList expected,
                       std::function<void()> onStart = nullptr) {
        return new ScriptedStep(journal, name, expected, onStart);
    }

    std::unique_ptr<KEOTimer> widgetClock;
    KEOWidgetManager* widgets = nullptr;
    std::unique_ptr<TutorialHostApp> host;
    std::unique_ptr<TutorialManager> manager;
    std::vector<bool> seatSwitches;
    StepJournal journal;
};

#endif
