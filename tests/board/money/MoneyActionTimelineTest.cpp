/*
 * Plays a release, an expand and the departure of a barn pick on a running board, and counts
 * frames to check when each visible effect begins and ends. The tests drive the board through
 * menus or widgets, then step the harness and read the sprite list, the turn pacing or the board's
 * children between steps. The checked frames lie close to each deadline, so a shift of a few
 * frames in the game's timing fails them.
 */
#include "MoneyActionsFixture.h"

#include <string>

#include "core/KEOMemory.h"
#include "audio/KEOSoundPlayer.h"
#include "board/controls/MenuInGame.h"
#include "scene/SpriteCard.h"
#include "scene/SpriteManager.h"

using namespace moneytest;

namespace {

// What the owner's money actions show on the board's clock, frame by frame (16 or 17 ms each).
class MoneyActionTimelineTest : public MoneyActionsTest {
protected:
    // Gives the card only when it is the sole sprite on the board's own list; an empty list, a
    // second sprite or a sprite of another type gives null.
    SpriteCard* ReleasedCard() const {
        const std::vector<SpriteBase*>& sprites = TheBoard()->GetSpriteManager()->GetUpdateList();
        return sprites.size() == 1 ? dynamic_cast<SpriteCard*>(sprites[0]) : nullptr;
    }
};

TEST_F(MoneyActionTimelineTest, AReleasedPadsCardLeavesTheBarnUpwardsWithItsSound) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        d.GetPlayer(0)->coins = 2;
        d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_CAMEL));
    });
    ASSERT_TRUE(TheBoard()->GetSpriteManager()->GetUpdateList().empty());
    int barnSounds = 0;
    // The comparison adds 1 for the barn sound and 0 for any other sound. The listener refers to
    // the local barnSounds, so it must not be called once the test body has ended.
    App()->GetSoundPlayer()->SetStartListener([&](const std::string& id) { barnSounds += id == "SFX_37_Barn_Add"; });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(4));
    ASSERT_NO_FATAL_FAILURE(PressMenu("Barn", MenuBarn::ID_FIRST_SLOT));
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_YES));
    ASSERT_TRUE(RunUntil([&] { return ReleasedCard() != nullptr; }, 120)) << "no card left the barn";
    SpriteCard* card = ReleasedCard();
    EXPECT_EQ(1, barnSounds);
    EXPECT_DOUBLE_EQ(60, card->GetPosX());
    EXPECT_DOUBLE_EQ(270, card->GetPosY());
    EXPECT_NE(nullptr, card->GetPadImage());
    // It waits half a second, flies for a quarter, and is gone after a second and a half.
    harness->StepFrames(27);
    EXPECT_DOUBLE_EQ(60, card->GetPosX());
    EXPECT_DOUBLE_EQ(270, card->GetPosY());
    // The 27 frames before were about 450 ms, still inside the wait. 27 + 20 = 47 frames are about
    // 783 ms, just past the end of the flight at 750 ms.
    harness->StepFrames(20);
    ASSERT_EQ(card, ReleasedCard());
    EXPECT_DOUBLE_EQ(150, card->GetPosX());
    EXPECT_DOUBLE_EQ(-70, card->GetPosY());
    EXPECT_FALSE(card->IsMoving());
    // 87 frames are about 1450 ms and the 5 after them make about 1533 ms, so the removal at 1500
    // ms falls between the two checks.
    harness->StepFrames(40);
    EXPECT_EQ(card, ReleasedCard()) << "still held until 1500 ms";
    harness->StepFrames(5);
    EXPECT_TRUE(TheBoard()->GetSpriteManager()->GetUpdateList().empty());
    EXPECT_EQ(1, barnSounds);
    App()->GetSoundPlayer()->SetStartListener(nullptr);
}

TEST_F(MoneyActionTimelineTest, AnExpandHoldsTheNextTurnUntilTheNewEnclosureHasFadedIn) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) { d.GetPlayer(0)->coins = 4; });
    const unsigned answers = TheBoard()->GetTurnPacing().GetAnswersSent();
    ASSERT_NO_FATAL_FAILURE(ChooseRow(0));
    ASSERT_TRUE(
        RunUntil([&] { return TheBoard()->GetGameData()->GetPlayer(OWNER)->zooData.GetEnclosure(3)->IsActive(); }, 600))
        << "the expand was never applied";
    int answered = -1;
    for (int frame = 0; frame < 600 && answered < 0; ++frame) {
        harness->StepFrames(1);
        // The index counts from 0, so a value of 179 means the 180th frame after the enclosure
        // became active.
        if (TheBoard()->GetTurnPacing().GetAnswersSent() != answers) answered = frame;
    }
    ASSERT_GE(answered, 0) << "the next turn never came";
    // 3000 ms are 180 frames; the next player's page then slides in before the answer.
    EXPECT_GE(answered, 179);
    EXPECT_TRUE(TheBoard()->GetZooPages()[OWNER]->IsExtraEnclosureUnlocked());
}

// The pick of a buy or a move leaves downwards in 300 ms of game time; a pause holds it.
TEST_F(MoneyActionTimelineTest, ABarnPickLeavesInItsTimeAndWaitsOutAPause) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Board* board = TheBoard();
    BarnPickButton* pick = KEONEW BarnPickButton(board);
    pick->Resize(BarnPickButton::REST_X, BarnPickButton::REST_Y, BarnPickButton::WIDTH, BarnPickButton::HEIGHT);
    board->AddWidget(pick, "leaving pick");
    // Searches by ID on each call and never reads the pick pointer, which may no longer be valid
    // once the pick has left.
    const auto present = [&] { return FindChild(board, BarnPickButton::ID) != nullptr; };
    pick->StartRemove();
    ASSERT_TRUE(board->ButtonPress(BoardLayout::ID_PAUSE_BUTTON));
    ASSERT_TRUE(WaitMenuOpen("InGame"));
    harness->Wait(1000);
    EXPECT_TRUE(present()) << "the pause holds the pick";
    MenuNamed("InGame")->ButtonPress(MenuInGame::BUTTON_CONTINUE);
    ASSERT_TRUE(RunUntil([&] { return App()->GetGameState() == GAME_STATE_GAME; }, 120));
    int gone = -1;
    for (int frame = 0; frame < 60 && gone < 0; ++frame) {
        harness->StepFrames(1);
        if (!present()) gone = frame;
    }
    ASSERT_GE(gone, 0) << "the pick never left";
    // What the pause left of its 300 ms, and at most 18 frames.
    EXPECT_LE(gone, 19);
}

}  // namespace
