#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "board/match/TurnPacing.h"
#include "board/controls/PlayerCard.h"
#include "board/controls/PlayerDisplay.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"
#include "scene/QUIEvent.h"
#include "scene/UIEventManager.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialManager.h"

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
        pacing->Announced(seat, *client);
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

// A step that runs until the test ends: it waits for a Continue that never comes.
class WaitingStep : public TutorialBase {
public:
    WaitingStep() : TutorialBase(TUTORIAL_TYPE_ID_MARKETPLACE, "Waiting") {}
    void StartTutorial() override { AddTutorialCondition(new TutorialConditionButtonPress(64)); }
    void OnConditionsFulfilled() override {}
};

struct AnnouncementCase {
    const char* name;
    bool stepRuns;
    // The page on screen when the announcements come: the page a step or the player turned to.
    unsigned short shown;
    std::vector<short> announced;
    // The page on screen, and the card the strip sets off, once every delay and slide has passed.
    unsigned short viewed;
    // Whether the board owes the answer NextPlayer and sends it once the pages rest.
    bool answered;
};

void PrintTo(const AnnouncementCase& c, std::ostream* out) { *out << c.name; }

const AnnouncementCase ANNOUNCEMENT_CASES[] = {
    {"a normal match turns to the next seat", false, 0, {1}, 1, true},
    {"a normal match turns from another seat's page to the owner", false, 2, {0}, 0, true},
    {"a tutorial step keeps the owner's page", true, 0, {1}, 0, false},
    {"a tutorial step keeps the owner's page after its scripted turns", true, 0, {2, 0, 1}, 0, false},
    {"a tutorial step keeps the page it turned to", true, 2, {1}, 2, false},
};

// The announcements on the parts, with the match's own tutorial manager asked for the gates.
class AnnouncementTable : public TurnPacingParts, public testing::WithParamInterface<AnnouncementCase> {
protected:
    void SetUp() override {
        TurnPacingParts::SetUp();
        if (HasFatalFailure()) return;
        tutorial.reset(new TutorialManager(HostOfParts()));
        AskGates(tutorial.get());
    }
    void TearDown() override {
        AskGates(nullptr);
        tutorial.reset();
        TurnPacingParts::TearDown();
    }

    // The card of the seat stands out of the strip; every other card is tucked in.
    std::string StripMarks() const {
        std::string marked;
        const std::vector<PlayerCard*>& cards = Strip().GetCards();
        for (size_t seat = 0; seat < cards.size(); ++seat) {
            if (cards[seat]->x == 0)
                marked += (marked.empty() ? "" : " ") + std::to_string(seat);
            else
                EXPECT_EQ(-PlayerDisplay::TUCKED_IN, cards[seat]->x) << "card " << seat;
        }
        return marked;
    }

    std::unique_ptr<TutorialManager> tutorial;
};

// An announcement that the board answers turns to the announced seat's page after its delay and
// the strip sets that seat's card off; one that a running tutorial step answers itself is dropped
// as it comes, and the page on screen and the strip's mark stay where the step put them.
TEST_P(AnnouncementTable, AnAnnouncementTurnsThePageOnlyWhenTheBoardAnswersIt) {
    const AnnouncementCase& c = GetParam();
    pager->ViewZoo(c.shown, true);
    LetPagesRun(SLIDE_OVER_MS);
    ASSERT_EQ(std::to_string(c.shown), StripMarks());
    if (c.stepRuns) {
        tutorial->AddTutorial(new WaitingStep());
        tutorial->ActivateNextTutorial();
        ASSERT_TRUE(tutorial->IsTutorialActive());
    }

    for (short seat : c.announced) Announce(seat);
    // The page a view is on its way to counts as viewed at once.
    EXPECT_EQ(c.answered ? c.announced.back() : c.shown, pager->GetViewedZoo());
    EXPECT_EQ(c.answered, client->HasAnnouncementPending());
    EXPECT_EQ(c.answered ? 1u : 0u, pacing->GetPendingNotices());

    // The announced page's own delay (200 ms), then its slide.
    LetPagesRun(300);
    LetPagesRun(SLIDE_OVER_MS);
    EXPECT_EQ(c.viewed, pager->GetViewedZoo());
    EXPECT_EQ(-static_cast<int>(c.viewed) * ZooPager::PAGE_STEP, PagesX());
    EXPECT_EQ(std::to_string(c.viewed), StripMarks());

    ASSERT_TRUE(pacing->IsSettled());
    pacing->AnswerNextPlayer(*client);
    const std::vector<std::string> answer{TGMData<short>(GameMessageID::NextPlayer, c.announced.back()).ToText()};
    EXPECT_EQ(c.answered ? answer : std::vector<std::string>(), TakeSent());
    EXPECT_FALSE(client->HasAnnouncementPending());
    EXPECT_EQ(0u, pacing->GetPendingNotices());
}

INSTANTIATE_TEST_SUITE_P(Announcements, AnnouncementTable, testing::ValuesIn(ANNOUNCEMENT_CASES),
                         [](const testing::TestParamInfo<AnnouncementCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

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

}  // namespace
