/*
 * Runs queued tutorial steps one at a time and answers the board's questions about what the player
 * may do. Reported conditions go to the running step; when it says it is complete, it is deleted
 * and the next one starts with fresh gates. The running step stays at the front of the queue until
 * then, so the queue alone decides what is deleted. The steps share one text box, created on first
 * use and kept for later pages. With no step left, the computer seats are switched on and input
 * returns to the board.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <climits>

#include "core/KEOMemory.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneHost.h"
#include "rules/QGameSetup.h"
#include "tutorial/TutorialBarn.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialBigButtonPress.h"
#include "tutorial/TutorialDropPad.h"
#include "tutorial/TutorialMarketplace.h"
#include "tutorial/TutorialMoneyActionExtend.h"
#include "tutorial/TutorialPlacePadOnTruck.h"
#include "tutorial/TutorialSelectTruck.h"
#include "tutorial/TutorialBoxWidget.h"
#include "tutorial/TutorialCondition.h"
#include "scene/UIEventLoading.h"
#include "scene/UIEventManager.h"

const char* const TutorialManager::TEXT_BOX_NAME = "Tutorial Text Box";

TutorialManager::TutorialManager(SceneHost& runningHost)
    : host(runningHost),
      activeTutorial(nullptr),
      tutorialBox(nullptr),
      match(nullptr),
      allowedBigButton(true),
      allowedMoneyAction(true),
      allowedExpandOnly(false),
      preventViewZoo(false),
      allowedOverview(true) {
    // Everything starts out permitted, the same state that ResetGates restores before each step.
    std::fill(std::begin(allowedTruckSelect), std::end(allowedTruckSelect), true);
    std::fill(std::begin(allowedTruckDrop), std::end(allowedTruckDrop), true);
    std::fill(std::begin(allowedAnimalPlacement), std::end(allowedAnimalPlacement), true);
    std::fill(std::begin(allowedMarketPlacement), std::end(allowedMarketPlacement), true);
}

TutorialManager::~TutorialManager() { ClearAll(); }

// The cast also gives null when the host has no gates or gates of another class.
TutorialManager* TutorialManager::RunningOn(SceneHost& runningHost) {
    return dynamic_cast<TutorialManager*>(runningHost.GetTutorialGates());
}

void TutorialManager::StartTutorialGame() {
    AddTutorial(KEONEW TutorialBigButtonPress(*this));
    AddTutorial(KEONEW TutorialPlacePadOnTruck(*this, 0));
    AddTutorial(KEONEW TutorialSelectTruck(*this, 0));
    AddTutorial(KEONEW TutorialDropPad(*this, 0));
    AddTutorial(KEONEW TutorialMoneyActionExtend(*this));
    AddTutorial(KEONEW TutorialMarketplace(*this));
    // Starting the step comes before the hold, because the hold needs the text box and does
    // nothing while there is none.
    ActivateNextTutorial();
    HoldTextWhileLoading();
}

bool TutorialManager::LoadingScreenShows() const {
    UIEventManager* events = host.GetEventManager();
    return events && dynamic_cast<UIEventLoading*>(events->GetEvent(std::string("Loading")));
}

// The first page waits, hidden and closed to touches, until the loading screen has left the board.
void TutorialManager::HoldTextWhileLoading() {
    if (!tutorialBox || !LoadingScreenShows()) return;
    heldForLoading = true;
    // No unsigned clock value lies beyond UINT_MAX, so the box stays hidden until Update gives it
    // a real show time.
    tutorialBox->HideUntil(UINT_MAX);
}

// The running step is counted too, since it leaves the queue only when it finishes.
unsigned TutorialManager::PadsStillToLay() const {
    unsigned pads = 0;
    for (const TutorialBase* step : tutorials) pads += step ? step->PadsStillToLay() : 0;
    return pads;
}

bool TutorialManager::StartBarnExplanationIfDue(QGameSetup* setup) {
    // Only reads the seen flag; nothing here sets it.
    if (!setup || IsTutorialActive() || setup->GetHasSeenBarnTutorial()) return false;
    AddTutorial(KEONEW TutorialBarn(*this));
    ActivateNextTutorial();
    return true;
}

void TutorialManager::AddTutorial(TutorialBase* step) {
    if (step) tutorials.push_back(step);
}

void TutorialManager::ActivateNextTutorial() {
    if (activeTutorial) return;
    // Resetting before StartTutorial keeps the last step's closures from leaking into the next
    // one, while the new step's own settings survive.
    ResetGates();
    if (!tutorials.empty()) {
        activeTutorial = tutorials.front();
        activeTutorial->StartTutorial();
        SwitchComputerSeats(false);
        // The overview stays shut while a step runs, even when the step opened it.
        SetAllowedOverview(false);
        return;
    }
    SwitchComputerSeats(true);
    if (KEOWidgetManager* widgets = host.GetWidgetManager()) widgets->SetTutorialWidget(nullptr);
    HideTutorialText();
}

void TutorialManager::ConditionHappened(TutorialCondition* condition) {
    if (!condition) return;
    // The condition that completes a step is not offered to the step started after it. Deletion
    // comes last because the running step still reads the condition.
    if (activeTutorial && activeTutorial->ConditionHappened(condition)) FinishActiveTutorial();
    delete condition;
}

void TutorialManager::FinishActiveTutorial() {
    TutorialBase* finished = activeTutorial;
    // Cleared first, since ActivateNextTutorial returns at once while a step is set. The queue
    // entry must go as well, or the deleted step would be the front one again.
    activeTutorial = nullptr;
    tutorials.erase(std::remove(tutorials.begin(), tutorials.end(), finished), tutorials.end());
    delete finished;
    ActivateNextTutorial();
}

void TutorialManager::ClearAll() {
    // Whatever is still queued goes, the running step with it, each exactly once.
    std::deque<TutorialBase*> queued;
    // Emptying the members before deleting means that a step's destructor calling back into the
    // manager finds no queue and no running step.
    queued.swap(tutorials);
    activeTutorial = nullptr;
    heldForLoading = false;
    for (TutorialBase* step : queued) delete step;
    if (tutorialBox) {
        KEOWidgetManager* widgets = host.GetWidgetManager();
        if (widgets && widgets->GetTutorialWidget() == tutorialBox) widgets->SetTutorialWidget(nullptr);
        // The box can outlive this manager in the widget tree, so its pointer back is cut.
        tutorialBox->SetManager(nullptr);
        tutorialBox = nullptr;
    }
}

void TutorialManager::ForgetTutorialBox(const TutorialBoxWidget* box) {
    // The comparison keeps a box that was already let go from clearing the pointer to a newer one.
    if (box && box == tutorialBox) tutorialBox = nullptr;
}

void TutorialManager::Update() {
    // The hold is released once: after the flag drops, later calls return here.
    if (!heldForLoading || LoadingScreenShows()) return;
    heldForLoading = false;
    // Shown at the box's next update, unless a step has put the box away meanwhile.
    if (tutorialBox && tutorialBox->IsWaitingForShowTime()) SetTutorialTextShowTime(host.GetGameClock());
}

void TutorialManager::Draw(KEOGraphics* graphics) {
    if (host.GetGameState() == GAME_STATE_PAUSED) return;
    if (activeTutorial) activeTutorial->Draw(graphics);
    if (tutorialBox && tutorialBox->IsVisible()) tutorialBox->DrawManually(graphics);
}

void TutorialManager::DisplayTutorialText(const std::string& text, bool withContinue) {
    if (!tutorialBox) {
        tutorialBox = KEONEW TutorialBoxWidget(host, text);
        tutorialBox->SetManager(this);
        if (KEOWidgetManager* widgets = host.GetWidgetManager()) widgets->AddWidget(tutorialBox, TEXT_BOX_NAME);
    }
    // A box that already exists is reused, so the text is set on each call, even right after
    // construction.
    tutorialBox->SetText(text, withContinue);
    if (!withContinue) LetInputGoToTheBoard();
    tutorialBox->SetVisible(true);
}

void TutorialManager::DisplayTutorialTextAndImage(const std::string& text, KEOSurface* image, bool withContinue) {
    DisplayTutorialText(text, withContinue);
    // The picture must come second, because setting the text drops the previous one. The box
    // exists by now, as the call above creates it if needed.
    tutorialBox->SetImage(image);
}

void TutorialManager::HideTutorialText() {
    // The box is hidden but kept, ready for the next page.
    if (tutorialBox) tutorialBox->Hide();
    LetInputGoToTheBoard();
}

void TutorialManager::LetInputGoToTheBoard() {
    KEOWidgetManager* widgets = host.GetWidgetManager();
    if (!widgets) return;
    widgets->ClearFocus();
    widgets->SetTutorialWidget(nullptr);
}

void TutorialManager::SetTutorialTextShowTime(unsigned showTime) {
    if (tutorialBox) tutorialBox->HideUntil(showTime);
}

void TutorialManager::ResetGates() {
    SetAllowedMoneyAction(true);
    SetAllowedBigButton(true);
    SetAllowedTruckDrop(true);
    SetAllowedTruckSelect(true);
    SetAllowedAnimalPlacement(true);
    SetAllowedMarketPlacement(true);
    SetAllowedOverview(true);
    // These last two flags restrict the player when true, so their open state is false.
    SetAllowedExpandOnly(false);
    SetPreventViewZoo(false);
}

void TutorialManager::SwitchComputerSeats(bool on) {
    if (computerSeats) computerSeats(on);
}

// Through WhileRunning, a flag left closed has no effect once no step runs.
bool TutorialManager::IsAllowedBigButton() const { return WhileRunning(allowedBigButton, true); }

bool TutorialManager::IsAllowedMoneyAction() const { return WhileRunning(allowedMoneyAction, true); }

bool TutorialManager::IsAllowedExpandOnly() const { return WhileRunning(allowedExpandOnly, false); }

bool TutorialManager::IsAllowedOverview() const { return WhileRunning(allowedOverview, true); }

// Unlike the other gates, this one answers the raw flag even when idle, so whoever sets it has to
// see it cleared.
bool TutorialManager::IsPreventViewZoo() const { return preventViewZoo; }

// An index the gates do not know is never held back.
bool TutorialManager::IsAllowedTruckSelect(unsigned truck) const {
    // The range test comes first and short-circuits, so the array is never read beyond its five
    // entries.
    return truck >= TRUCKS || WhileRunning(allowedTruckSelect[truck], true);
}

bool TutorialManager::IsAllowedTruckDrop(unsigned truck) const {
    return truck >= TRUCKS || WhileRunning(allowedTruckDrop[truck], true);
}

bool TutorialManager::IsAllowedAnimalPlacement(int target) const {
    // Subtracting FIRST_TARGET shifts targets to array indices: the barn, -1, uses entry 0 and
    // enclosure 3 uses entry 4. Target 4 is outside the range and is answered with true.
    return !IsTarget(target) || WhileRunning(allowedAnimalPlacement[target - FIRST_TARGET], true);
}

bool TutorialManager::IsAllowedMarketPlacement(int target) const {
    return !IsTarget(target) || WhileRunning(allowedMarketPlacement[target - FIRST_TARGET], true);
}

void TutorialManager::SetAllowedTruckSelect(unsigned truck, bool allowed) {
    // A negative number converted to unsigned becomes huge and is ignored here as well.
    if (truck < TRUCKS) allowedTruckSelect[truck] = allowed;
}

void TutorialManager::SetAllowedTruckSelect(bool allowed) {
    // With a single argument the flag applies to all trucks; the two-argument overload changes
    // one.
    std::fill(std::begin(allowedTruckSelect), std::end(allowedTruckSelect), allowed);
}

void TutorialManager::SetAllowedTruckDrop(unsigned truck, bool allowed) {
    if (truck < TRUCKS) allowedTruckDrop[truck] = allowed;
}

void TutorialManager::SetAllowedTruckDrop(bool allowed) {
    std::fill(std::begin(allowedTruckDrop), std::end(allowedTruckDrop), allowed);
}

void TutorialManager::SetAllowedAnimalPlacement(int target, bool allowed) {
    if (IsTarget(target)) allowedAnimalPlacement[target - FIRST_TARGET] = allowed;
}

void TutorialManager::SetAllowedAnimalPlacement(bool allowed) {
    std::fill(std::begin(allowedAnimalPlacement), std::end(allowedAnimalPlacement), allowed);
}

void TutorialManager::SetAllowedMarketPlacement(int target, bool allowed) {
    if (IsTarget(target)) allowedMarketPlacement[target - FIRST_TARGET] = allowed;
}

void TutorialManager::SetAllowedMarketPlacement(bool allowed) {
    std::fill(std::begin(allowedMarketPlacement), std::end(allowedMarketPlacement), allowed);
}

// The expand-only flag is left as it was, too. A step that wants one move open has to allow it
// after this call.
void TutorialManager::ForbidEveryMove() {
    SetAllowedBigButton(false);
    SetAllowedMoneyAction(false);
    SetAllowedTruckSelect(false);
    SetAllowedTruckDrop(false);
    SetAllowedAnimalPlacement(false);
    SetAllowedMarketPlacement(false);
}
