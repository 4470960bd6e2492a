#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "board/SeatTurn.h"
#include "board/TurnPacing.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"
#include "scene/QUIEvent.h"
#include "scene/UIEventManager.h"

namespace {

// An animation that runs until it is deleted.
class HoldingEvent : public QUIEvent {
public:
    void Update() override {}
};

// Long enough for any slide of the pages to end.
const unsigned SLIDE_OVER_MS = ZooPager::PAGE_SLIDE_MS + 100;

// The turns' pace on the parts' pager, gates and host, answering through the real client.
class TurnPacingParts : public BoardPartsFixture {
protected:
    void SetUp() override {
        BoardPartsFixture::SetUp();
        if (HasFatalFailure()) return;
        pacing.reset(new TurnPacing(*pager, *boardGates, HostOfParts()));
        pager->ViewZoo(OWNER, true);
        LetPagesRun(SLIDE_OVER_MS);
    }
    void TearDown() override {
        pacing.reset();
        BoardPartsFixture::TearDown();
    }
    // The server has announced the seat: the client owes the answer NextPlayer.
    void Announce(short seat) {
        ReceiveFromOther(new TGMData<short>(GameMessageID::NextPlayerAnnounce, seat));
        TakeSent();
        pacing->Announced(seat);
    }

    std::unique_ptr<TurnPacing> pacing;
};

// The answer leaves only once the next player's page has slid in and no counted animation runs;
// it leaves once, and nothing is owed after it.
TEST_F(TurnPacingParts, AnAnnouncedTurnIsAnsweredOnceThePagesRestAndNoAnimationRuns) {
    Announce(1);
    EXPECT_EQ(1u, pacing->GetPendingNotices());
    EXPECT_FALSE(pacing->IsSettled()) << "the next player's page waits to slide in";
    pacing->AnswerNextPlayer(*client);
    EXPECT_EQ(std::vector<std::string>(), TakeSent());

    LetPagesRun(300);
    EXPECT_FALSE(pacing->IsSettled()) << "the page slides";
    pacing->AnswerNextPlayer(*client);
    EXPECT_EQ(std::vector<std::string>(), TakeSent());

    LetPagesRun(SLIDE_OVER_MS);
    EXPECT_EQ(1, pager->GetViewedZoo());
    ASSERT_TRUE(pacing->IsSettled());
    // A counted animation holds the answer back too.
    auto* hold = new HoldingEvent();
    manager.AddEvent(hold);
    EXPECT_FALSE(pacing->IsSettled());
    pacing->AnswerNextPlayer(*client);
    EXPECT_EQ(std::vector<std::string>(), TakeSent());
    manager.DeleteAllUIEvents();

    ASSERT_TRUE(pacing->IsSettled());
    pacing->AnswerNextPlayer(*client);
    EXPECT_EQ(std::vector<std::string>{TGMData<short>(GameMessageID::NextPlayer, 1).ToText()}, TakeSent());
    EXPECT_EQ(0u, pacing->GetPendingNotices());
    EXPECT_EQ(1u, pacing->GetAnswersSent());
    pacing->AnswerNextPlayer(*client);
    EXPECT_EQ(std::vector<std::string>(), TakeSent()) << "nothing more is owed";
}

// A switch waits its countdown of frames, completes in exactly one frame, and a new match forgets
// a switch and answers still owed.
TEST_F(TurnPacingParts, ASwitchCompletesOnceAfterItsCountdown) {
    pacing->Switched(2);
    EXPECT_TRUE(pacing->IsSwitchPending());
    EXPECT_EQ(2, pacing->GetNextPlayer());
    for (int frame = 0; frame < TurnPacing::SWITCH_COUNTDOWN_FRAMES; ++frame)
        ASSERT_FALSE(pacing->SwitchCompletes()) << "frame " << frame;
    EXPECT_TRUE(pacing->SwitchCompletes());
    EXPECT_FALSE(pacing->IsSwitchPending());
    EXPECT_FALSE(pacing->SwitchCompletes());

    Announce(1);
    pacing->Switched(1);
    pacing->Reset();
    EXPECT_FALSE(pacing->IsSwitchPending());
    EXPECT_EQ(0u, pacing->GetPendingNotices());
    EXPECT_FALSE(pacing->SwitchCompletes());
}

// Whose turn it is: the owner plays the human seats; a computer seat plays by itself, and in the
// tutorial game so does every seat but the owner's.
TEST_F(BoardPartsFixture, WhoseTurnItIsFollowsTheSeatOnTurnAndTheTutorial) {
    struct SeatCase {
        const char* name;
        unsigned short current;
        bool humanSecondSeat;
        bool tutorialGame;
        bool ownerTurn;
        bool computerTurn;
    };
    const SeatCase cases[] = {
        {"the owner's seat", OWNER, false, false, true, false},
        {"a computer seat", 1, false, false, false, true},
        {"a second human seat", 1, true, false, true, false},
        {"the owner's seat in the tutorial", OWNER, false, true, true, false},
        {"a computer seat in the tutorial", 2, false, true, false, true},
        {"a human seat the tutorial moves", 1, true, true, false, true},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeatTurn turn;
        EXPECT_FALSE(turn.IsOwnerTurn() || turn.IsComputerTurn()) << "no match, nobody's turn";
        turn.SetGameData(&Data());
        turn.SetTutorialGame(c.tutorialGame);
        Seat(1).cpu = !c.humanSecondSeat;
        Data().currentPlayer = c.current;
        EXPECT_EQ(c.ownerTurn, turn.IsOwnerTurn());
        EXPECT_EQ(c.computerTurn, turn.IsComputerTurn());
        EXPECT_EQ(c.tutorialGame && c.current != OWNER, turn.IsScriptedSeat(c.current));
    }
}

}  // namespace
