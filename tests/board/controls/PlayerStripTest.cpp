#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "board/layout/BoardLayout.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "HeadlessGL.h"
#include "InGameFixture.h"
#include "gfx/KEOSurface.h"
#include "board/controls/PlayerCard.h"
#include "board/controls/PlayerDisplay.h"

namespace {

class PlayerStripTest : public InGameFixture {
protected:
    PlayerDisplay* Strip() { return TheBoard()->GetLayout()->playerDisplay; }
    Player& Seat(unsigned short seat) { return *TheBoard()->GetGameData()->GetPlayer(seat); }
    std::vector<unsigned char> CardPixels(unsigned short seat) {
        Strip()->Refresh();
        return ReadSurfacePixels(Strip()->GetCardImage(seat));
    }
};

int Difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
    return most;
}

// One card per player, 52 px apart; the card of the page shown stands out, the others are
// tucked 20 px under the edge with a smaller touch area; a page change swaps them.
TEST_F(PlayerStripTest, TheCardOfThePageShownStandsOutAndFollowsThePage) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    const std::vector<PlayerCard*>& cards = Strip()->GetCards();
    ASSERT_EQ(3u, cards.size());
    for (unsigned short page : {0, 2}) {
        SCOPED_TRACE(page);
        TheBoard()->ViewZoo(page, true);
        for (unsigned i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(72u + i, cards[i]->GetID());
            EXPECT_EQ(52 * static_cast<int>(i), cards[i]->y);
            EXPECT_EQ(i == page ? 0 : -20, cards[i]->x);
            EXPECT_EQ(i == page ? 60 : 47, cards[i]->clickBox.width);
            EXPECT_NE(nullptr, cards[i]->imageNormal);
        }
    }
}

// A player out of the round is faded on the card drawn after the news, and each redraw starts
// from a clear card: a portrait that goes leaves nothing of itself behind.
TEST_F(PlayerStripTest, ACardIsRedrawnWholeWithThePortraitFadedForAPlayerOutOfTheRound) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    const unsigned short seat = 1;
    const CHARACTER character = Seat(seat).character;
    const std::vector<unsigned char> inRound = CardPixels(seat);
    ASSERT_FALSE(inRound.empty());
    Seat(seat).inRound = false;
    const std::vector<unsigned char> faded = CardPixels(seat);
    Seat(seat).character = static_cast<CHARACTER>(0);
    const std::vector<unsigned char> noPortrait = CardPixels(seat);
    Seat(seat).inRound = true;
    const std::vector<unsigned char> noPortraitInRound = CardPixels(seat);
    Seat(seat).character = character;
    EXPECT_EQ(inRound, CardPixels(seat)) << "the card comes back as it was";
    EXPECT_GT(Difference(inRound, faded), 40) << "the portrait is faded";
    EXPECT_GT(Difference(faded, noPortrait), 8) << "the faded portrait still shows";
    EXPECT_EQ(noPortrait, noPortraitInRound) << "without a portrait the round makes no difference";
    EXPECT_GT(Difference(inRound, noPortraitInRound), 40) << "the earlier portrait was left on the card";
}

// A tap on a card shows that player's zoo; while the owner unloads a taken truck the strip does
// not change the page.
TEST_F(PlayerStripTest, ATappedCardShowsThatZooUnlessATruckIsBeingUnloaded) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    auto ownersTurn = [&] {
        // The turn has begun (the NextPlayer answer came back) and its page view has run.
        return TheBoard()->GetGameData()->currentPlayer == 0 && TheBoard()->GetTurnPacing().IsSettled() &&
               TheBoard()->GetClientState() == CLIENT_STATE_IDLE && !TheBoard()->GetTurnPacing().IsSwitchPending() &&
               TheBoard()->GetViewedZoo() == 0;
    };
    // The owner does not act: the match waits at the owner's turn.
    for (int i = 0; i < 20000 && !ownersTurn(); ++i) harness->StepFrames(1);
    ASSERT_TRUE(ownersTurn());
    harness->Tap(10, 52 * 2 + 20);
    for (int i = 0; i < 600 && TheBoard()->GetViewedZoo() != 2; ++i) harness->StepFrames(1);
    ASSERT_EQ(2, TheBoard()->GetViewedZoo()) << "the tap did not show zoo 2";
    EXPECT_EQ(0, Strip()->GetCards()[2]->x);
    TheBoard()->GetGameClient()->SetState(CLIENT_STATE_TRUCK_TAKEN);
    EXPECT_FALSE(Strip()->ButtonPress(PlayerDisplay::CARD_ID_FIRST + 1));
    harness->StepFrames(30);
    EXPECT_EQ(2, TheBoard()->GetViewedZoo());
}

}  // namespace
