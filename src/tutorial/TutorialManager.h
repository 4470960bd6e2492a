#ifndef TUTORIALMANAGER_H
#define TUTORIALMANAGER_H

#include <deque>
#include <functional>
#include <string>

#include "scene/TutorialGates.h"

class KEOGraphics;
class KEOSurface;
class TutorialBase;
class TutorialBoxWidget;
class TutorialCondition;
class TutorialMatch;
class QGameSetup;
class SceneHost;

// Drives the tutorial of one match: a queue of steps of which the front one runs, the text box
// the steps explain themselves in, and the gates the board asks before every player action. A
// step advances only when a reported condition is the next one it waits for. The application
// owns one manager per match, whether or not the tutorial game is played: the barn explanation
// can start in any match, and the board reports conditions in every match (they are discarded
// while no step runs).
class TutorialManager : public TutorialGates {
public:
    static const unsigned TRUCKS = 5;
    // Placement targets: -1 the barn, then enclosures 0 to 3.
    static const int FIRST_TARGET = -1;
    static const int LAST_TARGET = 3;
    static const char* const TEXT_BOX_NAME;

    // Switches the computer seats on (true) or off (false).
    typedef std::function<void(bool)> ComputerSeatsSwitch;

    // The host is the application that runs the match: its events, clock, setup and state.
    explicit TutorialManager(SceneHost& host);
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;
    // Deletes the steps; the text box belongs to the widget tree and is only let go, and the
    // widget manager no longer routes input to it.
    ~TutorialManager() override;

    // The manager of the match that the host runs; null outside a match.
    static TutorialManager* RunningOn(SceneHost& host);

    SceneHost& GetHost() const { return host; }

    // How the manager stops the computer seats while a step runs and lets them go on after.
    void SetComputerSeatsSwitch(ComputerSeatsSwitch seatsSwitch) { computerSeats = std::move(seatsSwitch); }

    // The match the steps act on (the board); null while none is there. Not owned.
    void SetMatch(TutorialMatch* running) { match = running; }
    TutorialMatch* GetMatch() const { return match; }

    // The scripted first game: queues its six steps in order and starts the first; its first page
    // waits until the loading screen has gone.
    void StartTutorialGame();
    // The pads the queued steps will still lay on the pile.
    unsigned PadsStillToLay() const;
    // The barn explanation, for a pad of the taken truck that fits no enclosure: starts it unless
    // it has been seen on this device or a step runs. True when it started.
    bool StartBarnExplanationIfDue(QGameSetup* setup);

    // Appends a step (owned from now on) to the queue; it does not start it.
    void AddTutorial(TutorialBase* step);
    // Starts the front step unless one runs; with the queue empty, returns to idle.
    void ActivateNextTutorial();
    // Hands the condition (owned from now on, deleted before this returns) to the running step.
    void ConditionHappened(TutorialCondition* condition);
    // Deletes every queued step and lets the text box go (without deleting it).
    void ClearAll();
    TutorialBase* GetActiveTutorial() const { return activeTutorial; }
    bool IsTutorialActive() const { return activeTutorial != nullptr; }
    size_t GetQueuedCount() const { return tutorials.size(); }

    void Update();
    // The running step, then the text box over everything; nothing while the game is paused.
    void Draw(KEOGraphics* graphics);

    // The text box. With Continue the game is held: all input goes to the box until Continue is
    // pressed, which is reported as the condition of button 64.
    void DisplayTutorialText(const std::string& text, bool withContinue);
    void DisplayTutorialTextAndImage(const std::string& text, KEOSurface* image, bool withContinue);
    void HideTutorialText();
    // The box disappears now and comes back at showTime, in game time (which stands still while
    // the game is paused). Call it after displaying the text.
    void SetTutorialTextShowTime(unsigned showTime);
    TutorialBoxWidget* GetTutorialBox() const { return tutorialBox; }
    // Called by the box as it goes with the widget tree.
    void ForgetTutorialBox(const TutorialBoxWidget* box);

    bool IsAllowedBigButton() const override;
    bool IsAllowedMoneyAction() const override;
    bool IsAllowedExpandOnly() const override;
    bool IsAllowedTruckSelect(unsigned truck) const override;
    bool IsAllowedTruckDrop(unsigned truck) const override;
    bool IsAllowedAnimalPlacement(int target) const override;
    bool IsAllowedMarketPlacement(int target) const override;
    bool IsAllowedOverview() const override;
    bool IsPreventViewZoo() const override;

    // Takes the big button, the money actions, every truck and every placement from the player;
    // the overview and the zoo views keep their flags.
    void ForbidEveryMove();
    // Setters write the flag whether or not a step runs; indices out of range are ignored.
    void SetAllowedTruckSelect(unsigned truck, bool allowed);
    void SetAllowedTruckSelect(bool allowed);
    void SetAllowedTruckDrop(unsigned truck, bool allowed);
    void SetAllowedTruckDrop(bool allowed);
    void SetAllowedAnimalPlacement(int target, bool allowed);
    void SetAllowedAnimalPlacement(bool allowed);
    void SetAllowedMarketPlacement(int target, bool allowed);
    void SetAllowedMarketPlacement(bool allowed);
    void SetAllowedBigButton(bool allowed) { allowedBigButton = allowed; }
    void SetAllowedMoneyAction(bool allowed) { allowedMoneyAction = allowed; }
    void SetAllowedExpandOnly(bool allowed) { allowedExpandOnly = allowed; }
    void SetAllowedOverview(bool allowed) { allowedOverview = allowed; }
    void SetPreventViewZoo(bool prevent) { preventViewZoo = prevent; }

private:
    void HoldTextWhileLoading();
    bool LoadingScreenShows() const;
    // No widget holds the input any more: the focus is cleared and the box takes no touch.
    void LetInputGoToTheBoard();
    static const int TARGETS = LAST_TARGET - FIRST_TARGET + 1;

    void ResetGates();
    void SwitchComputerSeats(bool on);
    void FinishActiveTutorial();
    // A stepless query answers `idle`; a running step's answers the flag.
    bool WhileRunning(bool flag, bool idle) const { return activeTutorial ? flag : idle; }
    static bool IsTarget(int target) { return target >= FIRST_TARGET && target <= LAST_TARGET; }

    SceneHost& host;
    TutorialBase* activeTutorial;
    std::deque<TutorialBase*> tutorials;
    TutorialBoxWidget* tutorialBox;
    // The first page of the tutorial game waits for the loading screen to go.
    bool heldForLoading = false;
    ComputerSeatsSwitch computerSeats;
    TutorialMatch* match;

    bool allowedTruckSelect[TRUCKS];
    bool allowedTruckDrop[TRUCKS];
    bool allowedAnimalPlacement[TARGETS];
    bool allowedMarketPlacement[TARGETS];
    bool allowedBigButton;
    bool allowedMoneyAction;
    bool allowedExpandOnly;
    bool preventViewZoo;
    bool allowedOverview;
};

#endif
