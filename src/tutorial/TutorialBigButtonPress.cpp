/*
 * Prepares the first tutorial match and leads up to the first draw. StartTutorial stores the
 * computer opponents, sets the tutorial pads aside, queues two Continue presses and one draw
 * press, and stacks the deck. Each Continue then turns a page, and the draw press ends the step.
 */
#include "tutorial/TutorialBigButtonPress.h"

#include "rules/Deck.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMatch.h"

namespace {

const unsigned DRAW_BUTTON_ID = 1;
const unsigned CONTINUE_ID = 64;

}  // namespace

TutorialBigButtonPress::TutorialBigButtonPress(TutorialManager& owner)
    : TutorialScriptStep(owner, TUTORIAL_TYPE_ID_BIG_BUTTON, "Big Button Press"), continueCount(0) {}

// Twelve pads in all: the loop supplies draws 6 to 10, a coin is the eleventh and the elephant
// without a gender the twelfth.
std::vector<Pad> TutorialBigButtonPress::RiggedDraws() {
    const Pad femaleElephant = Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_FEMALE);
    std::vector<Pad> draws;
    draws.push_back(Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_MALE));
    draws.push_back(Pad::Coin());
    draws.push_back(femaleElephant);
    draws.push_back(femaleElephant);
    draws.push_back(Pad::Marketplace(MARKETPLACE_TYPE_1));
    for (int i = 0; i < 5; ++i) draws.push_back(femaleElephant);
    draws.push_back(Pad::Coin());
    draws.push_back(Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_NONE));
    return draws;
}

void TutorialBigButtonPress::StartTutorial() {
    SceneHost& host = Host();
    if (QGameSetup* setup = host.GetGameSetup()) {
        // The matches after this one have computer opponents; stored now, in case this one is left.
        setup->SetPlayerState(1, PLAYERSTATE_CPU);
        setup->SetPlayerState(2, PLAYERSTATE_CPU);
        host.SaveProfile(setup);
    }
    TutorialMatch* match = Match();
    // Has to come before ApplyTutorialDeck, which copies the size of the deck to the board's
    // count.
    if (match) match->SetTutorialPadsAside();
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(CONTINUE_ID));
    // Last in the list, so a draw press reported before both Continue presses matches nothing and
    // does not advance the step.
    AddTutorialCondition(KEONEW TutorialConditionButtonPress(DRAW_BUTTON_ID));
    ShowBoxWithPicture("Tutorial.1", "visitor_button_norm", true);
    // This step does not lift the ban when it ends.
    Manager().SetAllowedMoneyAction(false);
    if (match) {
        match->LetOwnerDraw();
        match->UpdateGameUI();
    }
    continueCount = 0;
    ApplyTutorialDeck();
}

// Every pad is made whole, with no field left over from the pad before it.
void TutorialBigButtonPress::ApplyTutorialDeck() {
    TutorialMatch* match = Match();
    Deck* deck = match ? match->GetServerDeck() : nullptr;
    // Without a match or a server deck the pile and the board's count both stay as they are.
    if (!deck) return;
    LayOnPile(RiggedDraws());
    // The board counted the pile before eight pads were set aside; from now on it counts as the
    // server does.
    if (GameData* data = match->GetGameData()) data->padsLeft = static_cast<int16_t>(deck->Size());
}

void TutorialBigButtonPress::OnConditionFulfilled(TutorialCondition* met) {
    // The draw press arrives here too and must not count as a page.
    if (!IsContinue(met)) return;
    ++continueCount;
    if (continueCount == 1) ShowBox("Tutorial.2", true);
    if (continueCount == 2) ShowBoxWithPicture("Tutorial.3", "big_button_back", false);
}

void TutorialBigButtonPress::OnConditionsFulfilled() {
    if (TutorialMatch* match = Match()) match->UpdateGameUI();
}
