/*
 * Answers the board's questions to the tutorial and passes events on to it. Questions go through
 * Gates, the plain interface the host hands out, while reports go through Manager, which needs the
 * concrete manager behind it. Both are fetched from the host at each call and not kept.
 * Permissions default to true without gates, restrictions to false.
 */
#include "board/seat/BoardGates.h"

#include "core/KEOMemory.h"
#include "scene/SceneHost.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionDropPad.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialConditionPadOnTruck.h"
#include "tutorial/TutorialConditionSelectTruck.h"
#include "scene/TutorialGates.h"
#include "tutorial/TutorialManager.h"

const TutorialGates* BoardGates::Gates() const { return host ? host->GetTutorialGates() : nullptr; }

// The cast gives null when the host has no gates or when its gates are not a TutorialManager. In
// the latter case the gates still answer questions, but reports are dropped.
TutorialManager* BoardGates::Manager() const {
    return host ? dynamic_cast<TutorialManager*>(host->GetTutorialGates()) : nullptr;
}

bool BoardGates::StepRuns() const {
    TutorialManager* manager = Manager();
    return manager && manager->IsTutorialActive();
}

bool BoardGates::BigButton() const {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedBigButton();
}

bool BoardGates::MoneyAction() const {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedMoneyAction();
}

// This is a restriction, not a permission, so the default is turned round: without gates the menu
// is not narrowed.
bool BoardGates::ExpandOnly() const {
    const TutorialGates* gates = Gates();
    return gates && gates->IsAllowedExpandOnly();
}

bool BoardGates::TruckSelect(unsigned truck) const {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedTruckSelect(truck);
}

bool BoardGates::TruckDrop(unsigned truck) const {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedTruckDrop(truck);
}

bool BoardGates::Placement(const Pad& pad, int target) const {
    const TutorialGates* gates = Gates();
    if (!gates) return true;
    // Any negative target counts as the barn and is asked as -1.
    if (target < 0) return gates->IsAllowedAnimalPlacement(-1) || gates->IsAllowedMarketPlacement(-1);
    if (pad.type == PAD_TYPE_MARKETPLACE) return gates->IsAllowedMarketPlacement(target);
    // Every pad that is not a stall lands here, even an empty one, so the caller has to check the
    // pad's kind first, as PlacePadMove::Check does.
    return gates->IsAllowedAnimalPlacement(target);
}

bool BoardGates::Overview() const {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedOverview();
}

// Like ExpandOnly a restriction, so without gates nothing is held back.
bool BoardGates::PreventViewZoo() const {
    const TutorialGates* gates = Gates();
    return gates && gates->IsPreventViewZoo();
}

// Ownership passes in with the call: the manager gets the condition if there is one, otherwise it
// is deleted here. Callers must not use the pointer afterwards.
void BoardGates::Report(TutorialCondition* condition) const {
    if (TutorialManager* manager = Manager()) {
        manager->ConditionHappened(condition);
        return;
    }
    delete condition;
}

void BoardGates::ReportButtonPress(unsigned buttonId) const { Report(KEONEW TutorialConditionButtonPress(buttonId)); }

void BoardGates::ReportSelectTruck(int truck) const { Report(KEONEW TutorialConditionSelectTruck(truck)); }

void BoardGates::ReportPadOnTruck(int truck) const { Report(KEONEW TutorialConditionPadOnTruck(truck)); }

void BoardGates::ReportNextPlayer(int seat) const { Report(KEONEW TutorialConditionNextPlayer(seat)); }

void BoardGates::ReportDropPad(int target, PAD_TYPE kind) const {
    Report(KEONEW TutorialConditionDropPad(target, kind));
}
