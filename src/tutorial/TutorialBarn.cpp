/*
 * Runs three pages of text, moved on by Continue, and keeps animal and market placement locked
 * from the start until the last page is closed.
 */
#include "tutorial/TutorialBarn.h"

#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialManager.h"

namespace {

const unsigned CONTINUE_ID = 64;
const int PAGES = 3;

}  // namespace

TutorialBarn::TutorialBarn(TutorialManager& owner)
    : TutorialScriptStep(owner, TUTORIAL_TYPE_ID_BARN, "Barn info"), continueCount(0) {}

void TutorialBarn::StartTutorial() {
    continueCount = 0;
    ShowBox("Tutorial.40", true);
    // One condition for each page, since a press takes only the first one off the list.
    for (int i = 0; i < PAGES; ++i) AddTutorialCondition(new TutorialConditionButtonPress(CONTINUE_ID));
    TutorialManager& manager = Manager();
    manager.SetAllowedAnimalPlacement(false);
    manager.SetAllowedMarketPlacement(false);
}

void TutorialBarn::OnConditionFulfilled(TutorialCondition*) {
    ++continueCount;
    // The first press brings the second page and the second press the third. The third press shows
    // nothing new: it empties the list, and OnConditionsFulfilled lifts the locks.
    if (continueCount == 1) ShowBox("Tutorial.41", true);
    if (continueCount == 2) ShowBox("Tutorial.43", true);
}

// The flag reaches the file with the profile's next save.
void TutorialBarn::OnConditionsFulfilled() {
    if (QGameSetup* setup = Host().GetGameSetup()) setup->SetHasSeenBarnTutorial(true);
    TutorialManager& manager = Manager();
    manager.SetAllowedAnimalPlacement(true);
    manager.SetAllowedMarketPlacement(true);
}
