/*
 * Starts a real match from the main menu, puts thirteen UI events on its board at once and checks
 * that pausing the game stops them all. The ids given out by the event manager tell whether an
 * event still lives, and the sprite list is sampled twice during the pause to show that nothing
 * moved. The order carries the test: start the match, add the events, let them run a little,
 * pause, sample, wait, sample again, resume.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Board.h"
#include "board/layout/BoardLayout.h"
#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "rules/Pad.h"
#include "rules/Player.h"
#include "app/QuillabeeApplication.h"
#include "SetupTestApp.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"
#include "board/events/UIEventAIBigButton.h"
#include "board/events/UIEventAnimalInEnclosure.h"
#include "board/events/UIEventBabyToBarn.h"
#include "board/events/UIEventBarnInfo.h"
#include "board/events/UIEventBubble.h"
#include "scene/UIEventCoinsToPlayer.h"
#include "scene/UIEventDisplayText.h"
#include "board/events/UIEventEnclosureUpdate.h"
#include "board/events/UIEventEndOfTurn.h"
#include "scene/UIEventFlyingText.h"
#include "board/events/UIEventHearts.h"
#include "scene/UIEventManager.h"
#include "scene/UIEventMoneyChange.h"
#include "scene/UIEventRemoveMoney.h"
#include "board/zoo/WidgetZoo.h"

namespace {

// Every event animation on the running board of a real match, paused and resumed.
class EventPauseTest : public SetupTestApp {
protected:
    // A failed ASSERT in here returns from this helper only, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void StartMatch() {
        ASSERT_TRUE(LaunchToMainMenu());
        ASSERT_NO_FATAL_FAILURE(StartMatchFromMainMenu({2, std::nullopt, false}));
        harness->StepFrames(200);  // the loading screen has gone
    }
    UIEventManager* Events() const { return App()->GetEventManager(); }
    // Four numbers for each sprite, in the order of the update list. A sprite added, removed or
    // reordered therefore makes two samples differ just as a movement does.
    std::vector<double> Positions() const {
        std::vector<double> all;
        for (SpriteBase* s : Events()->GetSpriteManager()->GetUpdateList()) {
            all.push_back(s->GetPosX());
            all.push_back(s->GetPosY());
            all.push_back(s->GetScaleFactor());
            all.push_back(s->GetAngle());
        }
        return all;
    }
};

TEST_F(EventPauseTest, APauseFreezesEveryEventAnimationAndTheyEndAfterIt) {
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    GameData* data = App()->GetBoard()->GetGameData();
    Player* current = data->GetCurrentPlayer();
    ASSERT_NE(nullptr, current);
    Enclosure* enclosure = current->zooData.GetEnclosure(0);
    ASSERT_NE(nullptr, enclosure);
    Pad young;
    young.type = PAD_TYPE_ANIMAL;
    young.animalType = ANIMAL_TYPE_CAMEL;
    young.animalChild = true;

    std::vector<int> ids;
    auto* clouds = KEONEW UIEventAnimalInEnclosure(data, 0, 1);
    auto* banner = KEONEW UIEventFlyingText("Round 2", 0);
    ids.push_back(Events()->AddEvent(clouds));
    ids.push_back(Events()->AddEvent(banner));
    ids.push_back(Events()->AddEvent(KEONEW UIEventDisplayText("Hint", TKEOPoint<int>(70, 5), 3000)));
    ids.push_back(Events()->AddEvent(KEONEW UIEventCoinsToPlayer(0, 1, 2, false, TKEOPoint<int>(300, 150),
                                                                 TKEOPoint<int>(0, 0), TKEOPoint<int>(0, 0))));
    ids.push_back(Events()->AddEvent(KEONEW UIEventRemoveMoney(1, 4, 3)));
    ids.push_back(Events()->AddEvent(KEONEW UIEventMoneyChange(0, 3, 2, 1, 1)));
    ids.push_back(Events()->AddEvent(KEONEW UIEventHearts(data, 0, 0)));
    ids.push_back(Events()->AddEvent(KEONEW UIEventBabyToBarn(data, 0, young)));
    ids.push_back(Events()->AddEvent(KEONEW UIEventEnclosureUpdate(enclosure, 0, 0, false, data)));
    ids.push_back(Events()->AddEvent(KEONEW UIEventBarnInfo(2, 2)));
    ids.push_back(Events()->AddEvent(
        KEONEW UIEventBubble(UIEventBubble::DRAW, data, App()->GetBoard()->GetLayout()->playerDisplay)));
    ids.push_back(Events()->AddEvent(KEONEW UIEventEndOfTurn(1000)));
    ids.push_back(Events()->AddEvent(KEONEW UIEventAIBigButton(1, App()->GetBoard()->GetLayout())));
    harness->StepFrames(20);

    // The clouds were made for slot 1, so the same slot is read here. Their base point lies 18
    // lower in x and 10 lower in y: a slot at (100, 60) gives (82, 50).
    const EnclosureSlot* slot = enclosure->GetAnimalSlot(1);
    ASSERT_NE(nullptr, slot);
    EXPECT_EQ(TKEOPoint<int>(slot->GetPosX() - 18, slot->GetPosY() - 10), clouds->GetBasePoint())
        << "the clouds burst at the slot";
    ASSERT_NE(nullptr, clouds->GetCloud(0));

    App()->SetGameState(GAME_STATE_PAUSED);
    // One paused frame runs before the sample, so a change made by the switch itself is already in
    // it and does not count as movement.
    harness->StepFrames(1);
    const std::vector<double> frozen = Positions();
    const TKEOPoint<int> bannerAt = banner->GetBoxPosition();
    // The 400 running frames further down are enough to end all of the events, so 600 frames would
    // end them here too if their time went on during the pause.
    harness->StepFrames(600);
    for (int id : ids) EXPECT_NE(nullptr, Events()->GetEvent(id)) << "event " << id << " ended during the pause";
    // Exact equality is intended: a sprite that is left alone keeps its very values, while a
    // tolerance would let a slow drift through.
    EXPECT_EQ(frozen, Positions());
    EXPECT_EQ(bannerAt, banner->GetBoxPosition());

    App()->SetGameState(GAME_STATE_GAME);
    harness->StepFrames(400);
    for (int id : ids) EXPECT_EQ(nullptr, Events()->GetEvent(id)) << "event " << id << " outlived its time";
}

}  // namespace
