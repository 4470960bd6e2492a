/*
 * Answers the board's permission questions from the tutorial's gates and passes events back to the
 * tutorial. Each question looks the gates up afresh through the shared scene host, so no answer is
 * cached between calls. Events take another route: each Report helper allocates a condition and
 * hands it to Report, which finds the running match's manager itself.
 */
#include "board/BoardGates.h"

#include "core/KEOMemory.h"
#include "scene/SceneHost.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionDropPad.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialConditionPadOnTruck.h"
#include "tutorial/TutorialConditionSelectTruck.h"
#include "scene/TutorialGates.h"
#include "tutorial/TutorialManager.h"

namespace {

// Null when there is no shared host or the host has no gates, so callers must test the result
// before using it.
const TutorialGates* Gates() {
    SceneHost* host = SceneHost::Shared();
    return host ? host->GetTutorialGates() : nullptr;
}

}  // namespace

bool BoardGates::BigButton() {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedBigButton();
}

bool BoardGates::MoneyAction() {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedMoneyAction();
}

// This is a restriction, not a permission, so without gates it must be false; true would limit the
// menu in ordinary games.
bool BoardGates::ExpandOnly() {
    const TutorialGates* gates = Gates();
    return gates && gates->IsAllowedExpandOnly();
}

bool BoardGates::TruckSelect(unsigned truck) {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedTruckSelect(truck);
}

bool BoardGates::TruckDrop(unsigned truck) {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedTruckDrop(truck);
}

bool BoardGates::Placement(const Pad& pad, int target) {
    const TutorialGates* gates = Gates();
    if (!gates) return true;
    // The barn is settled before the pad's type matters: an animal with target -1 passes even if
    // only the market gate is open for -1, while a stall with target 2 needs the market gate for
    // 2.
    if (target < 0) return gates->IsAllowedAnimalPlacement(-1) || gates->IsAllowedMarketPlacement(-1);
    if (pad.type == PAD_TYPE_MARKETPLACE) return gates->IsAllowedMarketPlacement(target);
    return gates->IsAllowedAnimalPlacement(target);
}

bool BoardGates::Overview() {
    const TutorialGates* gates = Gates();
    return !gates || gates->IsAllowedOverview();
}

bool BoardGates::PreventViewZoo() {
    const TutorialGates* gates = Gates();
    return gates && gates->IsPreventViewZoo();
}

void BoardGates::Report(TutorialCondition* condition) {
    if (TutorialManager* manager = TutorialManager::OfRunningMatch()) {
        manager->ConditionHappened(condition);
        return;
    }
    // With no manager to take the condition, it would leak unless freed here.
    delete condition;
}

void BoardGates::ReportButtonPress(unsigned buttonId) { Report(KEONEW TutorialConditionButtonPress(buttonId)); }

void BoardGates::ReportSelectTruck(int truck) { Report(KEONEW TutorialConditionSelectTruck(truck)); }

void BoardGates::ReportPadOnTruck(int truck) { Report(KEONEW TutorialConditionPadOnTruck(truck)); }

void BoardGates::ReportNextPlayer(int seat) { Report(KEONEW TutorialConditionNextPlayer(seat)); }

void BoardGates::ReportDropPad(int target, PAD_TYPE kind) { Report(KEONEW TutorialConditionDropPad(target, kind)); }
