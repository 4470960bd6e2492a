/*
 * Checks the screen that closes a match: the ranking rows, the star bonus, the medals, and the way
 * back to a new main menu. The expected ranking and bonus are worked out here independently and
 * then compared with what the widgets and the saved profile show. Tests on the running app put
 * final game data into the fake board, open the screen over the main menu and step time through
 * fade-in, ranking, bonus and fade-out, so each check depends on the waits before it. The bonus
 * table and the panel's fallback size are tested without the app, on widgets built by hand, and
 * those tests must delete the shared resource manager themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rules/GameData.h"
#include "menus/GameOverDetails.h"
#include "menus/GameOverPlayer.h"
#include "ai/HeadlessMatch.h"
#include "ui/KEOMenuManager.h"
#include "core/KEORandom.h"
#include "resources/KEOResourceManager.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "menus/MenuGameOver.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "SetupFakeBoard.h"
#include "SetupTestApp.h"
#include "rules/TableClient.h"
#include "scene/AbsentHost.h"

namespace {

// What the ranking must come to, worked out here from the final game data alone.
struct Standing {
    unsigned short player;
    unsigned short points;
    unsigned short coins;
    CHARACTER character;
};

std::vector<Standing> ExpectedRanking(GameData data) {
    std::vector<Standing> standings;
    for (unsigned short i = 0; i < data.GetPlayerCount(); ++i) {
        Player& p = data.players[i];
        standings.push_back({i, p.CalcVisitorPoints(), p.coins, p.character});
    }
    // Best first.
    std::sort(standings.begin(), standings.end(), [](const Standing& a, const Standing& b) {
        if (a.points != b.points) return a.points > b.points;
        if (a.coins != b.coins) return a.coins > b.coins;
        // The character settles what points and coins leave equal. Since std::sort is not stable,
        // players equal in all three would come out in no defined order.
        return a.character > b.character;
    });
    return standings;
}

// Place bonus, 100 stars per point, and extras for a full score and a larger table. Second place
// with 40 points among four players gives 3000 + 4000 + 5000 + 500 = 12500.
int ExpectedStars(unsigned place, unsigned points, size_t players) {
    const int placeBonus[] = {0, 5000, 3000, 1000};
    // Entry 0 is a filler so that the place itself is the index. The range test keeps fourth place
    // and below, and NO_PLACE, from reading past the array.
    int stars = place >= 1 && place <= 3 ? placeBonus[place] : 0;
    stars += 100 * static_cast<int>(points);
    // Exactly 40 earns the extra; 39 and 41 do not.
    if (points == 40) stars += 5000;
    if (players >= 4) stars += 500;
    // Comes on top of the 500 for four or more, so five players bring 1500 in all.
    if (players == 5) stars += 1000;
    return stars;
}

// Plays a whole match between computer seats and returns its data by value, so the result outlives
// the match object. The check is an EXPECT because a fatal assertion cannot be used in a function
// that returns a value.
GameData FinishedMatch(int players, unsigned seed) {
    QGameSetup setup(false);
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat)
        setup.SetPlayerState(seat, seat < players ? PLAYERSTATE_CPU : PLAYERSTATE_OFF);
    // Seeded before the match is built, so that random draws made while building it follow the
    // seed as well.
    KEO_RandomSeed(seed);
    HeadlessMatch match(setup);
    EXPECT_TRUE(match.Run(100000));
    return match.GetTableClient()->GetGameData();
}

class GameOverTest : public SetupTestApp {
protected:
    void SetUp() override {
        SetupTestApp::SetUp();
        // Seeded, so that the main menu under the screen, and with it the captures, are the same
        // on every run.
        ASSERT_TRUE(LaunchToMainMenu(MAIN_MENU_SEED));
    }

    static const unsigned MAIN_MENU_SEED = 5;

    // Registers the screen under its name, as a starting match does, and opens it over the main menu.
    void OpenGameOver() {
        screen = new MenuGameOver(*App(), &board);
        ASSERT_TRUE(keoMenuManager->AddMenu("GameOver", screen));
        keoMenuManager->Open("GameOver", false, 0);
    }

    // The owner's place, read from the ranked rows.
    unsigned short OwnersPlace() const {
        // Seat 0 is the owner. The result is 0 when no row belongs to that seat.
        for (GameOverPlayer* row : screen->GetPlayers())
            if (row->GetPlayerID() == 0) return row->GetRang();
        return 0;
    }

    void PressContinue() {
        ASSERT_NE(nullptr, screen->GetDetails());
        TapWidget(screen->GetDetails()->GetContinueButton());
    }

    int Brightness(int px, int py) const {
        const KEOSDLHarness::Pixel p = harness->ReadPixel(px, py);
        return p.red + p.green + p.blue;
    }

    SetupFakeBoard board;
    // Handed to the menu manager, which removes it after the fade-out. Neither this pointer nor
    // the rows taken from it may be used once that wait is over.
    MenuGameOver* screen = nullptr;
};

const int FULL_COUNT = std::numeric_limits<int>::max();

// A count after the award: a full one stays full.
int Awarded(int count, int gained) {
    // The sum is formed as long long because the largest int plus 1 would overflow an int; the
    // minimum then brings it back to FULL_COUNT.
    return static_cast<int>(std::min<long long>(FULL_COUNT, static_cast<long long>(count) + gained));
}

// The cases fill these fields by position, so a new field belongs at the end or every longer
// initializer shifts.
struct MatchCase {
    int players;
    unsigned seed;
    // The owner's profile before the match.
    int stars = 100;
    int gold = 2;
    int silver = 0;
    int bronze = 0;
    // Tells the case and its captures apart from another one with as many players.
    std::string tag = "";
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// MatchCase.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.players << " players, seed " << c.seed << ", " << c.stars << " stars, medals " << c.gold << "/" << c.silver
        << "/" << c.bronze;
}

class GameOverMatchTest : public GameOverTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(GameOverMatchTest, RanksTheFinalGameAwardsTheOwnerAndLeadsBackToAFreshMainMenu) {
    const MatchCase& c = GetParam();
    board.data = FinishedMatch(c.players, c.seed);
    const std::vector<Standing> ranking = ExpectedRanking(board.data);
    const size_t n = ranking.size();
    ASSERT_EQ(static_cast<size_t>(c.players), n);
    Setup()->SetStars(c.stars);
    Setup()->SetMedalsGold(c.gold);
    Setup()->SetMedalsSilver(c.silver);
    Setup()->SetMedalsBronce(c.bronze);
    const std::string captureName = std::to_string(n) + "-players" + (c.tag.empty() ? "" : "-" + c.tag) + ".png";
    // Read before the screen opens, as the reference for the darkening check below.
    const int brightnessBefore = Brightness(10, 310);
    OpenGameOver();
    EXPECT_EQ(1, board.uiUpdates);

    harness->Wait(600);
    // The layer darkens what lies below.
    EXPECT_LT(Brightness(10, 310), brightnessBefore * 3 / 4);
    ASSERT_EQ(MenuGameOver::SEQUENCE_RANKING, screen->GetSequenceState());
    const std::vector<GameOverPlayer*>& rows = screen->GetPlayers();
    ASSERT_EQ(n, rows.size());
    for (size_t j = 0; j < n; ++j) {
        SCOPED_TRACE("position " + std::to_string(j));
        // The rows run from worst to best while the ranking runs from best to worst. With three
        // players, row 0 is matched with ranking[2] and row 2 with ranking[0].
        const Standing& expected = ranking[n - 1 - j];
        EXPECT_EQ(expected.player, rows[j]->GetPlayerID());
        EXPECT_EQ(expected.points, rows[j]->GetVisitorPoints());
        EXPECT_EQ(MenuGameOver::FIRST_ROW_ID + expected.player, rows[j]->GetID());
        // With five players, row 0 is place 5 and row 1 place 4, both shown as NO_PLACE; rows 2 to
        // 4 are places 3, 2 and 1.
        const unsigned short place = static_cast<unsigned short>(n - j);
        EXPECT_EQ(place <= 3 ? place : GameOverPlayer::NO_PLACE, rows[j]->GetRang());
        // The points stay blank until the count-up, which comes later.
        EXPECT_EQ("", rows[j]->GetPointsText());
    }
    EXPECT_EQ(c.stars, Setup()->GetStars());

    // Stops a second short of the phase's end, so that the capture and the unchanged star count
    // still belong to the ranking; the next wait crosses into the bonus.
    harness->Wait(MenuGameOver::RANKING_MS - 1000);
    Capture("game-over-ranking-" + captureName);
    EXPECT_EQ(c.stars, Setup()->GetStars());
    harness->Wait(1000);
    ASSERT_EQ(MenuGameOver::SEQUENCE_BONUS, screen->GetSequenceState());
    unsigned ownerPoints = 0;
    for (const Standing& s : ranking)
        if (s.player == 0) ownerPoints = s.points;
    const unsigned place = OwnersPlace();
    const int bonus = ExpectedStars(place, ownerPoints, n);
    EXPECT_EQ(bonus, screen->GetDetails()->GetOverallBonus());
    const int stars = Awarded(c.stars, bonus);
    EXPECT_EQ(stars, Setup()->GetStars());
    EXPECT_EQ(Awarded(c.gold, place == 1 ? 1 : 0), Setup()->GetMedalsGold());
    EXPECT_EQ(Awarded(c.silver, place == 2 ? 1 : 0), Setup()->GetMedalsSilver());
    EXPECT_EQ(Awarded(c.bronze, place == 3 ? 1 : 0), Setup()->GetMedalsBronce());
    // The award must already be in the file, not just in memory. The closing line break matters:
    // without it, a search for 510 would also be met by 5100.
    EXPECT_NE(std::string::npos, ProfileFile().find("PlayerStars = " + std::to_string(stars) + "\n")) << ProfileFile();

    // Every count-up ends on the exact figure, and every drop has landed, the best row's too.
    harness->Wait(2500);
    for (GameOverPlayer* row : rows) {
        EXPECT_EQ(std::to_string(row->GetVisitorPoints()), row->GetPointsText());
        EXPECT_TRUE(row->IsMedalShown());
    }
    Capture("game-over-" + captureName);

    // The old main menu is marked rather than remembered by its address: the new one may be
    // built where the old one stood.
    const std::string oldMainMark = "main menu before the match";
    ASSERT_NE(nullptr, Menu("Main"));
    Menu("Main")->SetName(oldMainMark);
    PressContinue();
    EXPECT_EQ(MenuGameOver::SEQUENCE_FADE_OUT, screen->GetSequenceState());
    harness->Wait(700);
    // The screen and every other menu are gone; a new main menu shows the new figures.
    EXPECT_EQ(nullptr, Menu("GameOver"));
    ASSERT_NE(nullptr, Menu("Main"));
    EXPECT_NE(oldMainMark, Menu("Main")->GetName());
    EXPECT_TRUE(Menu("Main")->IsOpen());
    EXPECT_EQ(GAME_STATE_MENU, App()->GetGameState());
    // Building the new main menu must neither lose the award nor add it again.
    EXPECT_EQ(stars, Setup()->GetStars());
}

INSTANTIATE_TEST_SUITE_P(SeededMatches, GameOverMatchTest,
                         testing::Values(MatchCase{3, 1}, MatchCase{4, 7}, MatchCase{5, 3},
                                         // An edited or damaged profile at the largest count it holds;
                                         // with three players the owner always wins a medal too.
                                         MatchCase{3, 1, FULL_COUNT, FULL_COUNT, FULL_COUNT, FULL_COUNT,
                                                   "OnAFullProfile"}),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             // GoogleTest needs unique names made of letters and digits, so a tag
                             // may hold no dash or space. The two cases with three players become
                             // 3Players and 3PlayersOnAFullProfile.
                             return std::to_string(info.param.players) + "Players" + info.param.tag;
                         });

// Five empty zoos: every player has 0 points, so coins and then the later seat decide.
TEST_F(GameOverTest, EqualPointsRankByCoinsThenByTheLaterSeat) {
    QGameSetup seats(false);
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) seats.SetPlayerState(seat, PLAYERSTATE_CPU);
    board.SeatPlayers(seats);
    const unsigned short coins[] = {3, 5, 5, 2, 5};
    for (unsigned short i = 0; i < 5; ++i) board.data.players[i].coins = coins[i];
    // Starts above zero so that both a wrongly added medal and a reset count would show.
    Setup()->SetMedalsBronce(4);
    OpenGameOver();
    harness->Wait(600);
    std::vector<unsigned short> order;
    for (GameOverPlayer* row : screen->GetPlayers()) order.push_back(row->GetPlayerID());
    // Worst first: seat 3 has 2 coins and seat 0 has 3; seats 1, 2 and 4 tie at 5, and the later
    // seat ranks higher, so seat 4 wins.
    EXPECT_EQ((std::vector<unsigned short>{3, 0, 1, 2, 4}), order);

    // The owner is fourth: no medal and no place bonus, but both player-count bonuses.
    harness->Wait(MenuGameOver::RANKING_MS);
    EXPECT_EQ(GameOverPlayer::NO_PLACE, OwnersPlace());
    EXPECT_EQ(1500, Setup()->GetStars());
    EXPECT_EQ(4, Setup()->GetMedalsBronce());
    EXPECT_EQ(0, Setup()->GetMedalsGold() + Setup()->GetMedalsSilver());
}

TEST_F(GameOverTest, TheContinueButtonFadesOutAgainWhenPressedTwice) {
    QGameSetup seats(false);
    board.SeatPlayers(seats);
    OpenGameOver();
    harness->Wait(600 + MenuGameOver::RANKING_MS + 2100);
    PressContinue();
    // Short enough that the screen still exists: the fade is under way but not finished, so its
    // opacity can be read.
    harness->Wait(300);
    ASSERT_EQ(MenuGameOver::SEQUENCE_FADE_OUT, screen->GetSequenceState());
    const float halfWay = screen->GetOpacity();
    EXPECT_LT(halfWay, 1.0f);
    PressContinue();
    // The second press starts the fade over, which lifts the opacity again while the sequence
    // state stays the same.
    EXPECT_GT(screen->GetOpacity(), halfWay);
    EXPECT_EQ(MenuGameOver::SEQUENCE_FADE_OUT, screen->GetSequenceState());
}

TEST_F(GameOverTest, StarsAreAwardedOnceWhateverFollows) {
    QGameSetup seats(false);
    board.SeatPlayers(seats);
    OpenGameOver();
    harness->Wait(600 + MenuGameOver::RANKING_MS);
    // Taken as soon as the bonus phase begins. The count-up that runs during the next wait is
    // display only and must not change the profile.
    const int stars = Setup()->GetStars();
    harness->Wait(3000);
    EXPECT_EQ(stars, Setup()->GetStars());
}

struct BonusCase {
    size_t players;
    unsigned short place;
    unsigned short points;
    // The bonus alone, not the profile's total after it.
    int stars;
};

void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << c.players << " players, place " << c.place << ", " << c.points << " points";
}

class GameOverBonusTest : public testing::TestWithParam<BonusCase> {
protected:
    void TearDown() override { KEOResourceManager::DeleteResourceManager(); }
};

TEST_P(GameOverBonusTest, AddsThePlacePointsAndTableBonuses) {
    const BonusCase& c = GetParam();
    SetupFakeBoard board;
    AbsentHost host;
    MenuGameOver screen(host, &board);
    std::vector<std::unique_ptr<GameOverPlayer>> rows;
    for (size_t i = 0; i < c.players; ++i) {
        rows.emplace_back(new GameOverPlayer(host, MenuGameOver::FIRST_ROW_ID + static_cast<unsigned>(i)));
        // The screen gets plain pointers; the rows stay owned by the vector above. Their number is
        // what the table bonus is reckoned from.
        screen.players.push_back(rows.back().get());
    }
    // Only the first row is given a place and points, as the bonus is calculated for the row
    // passed in.
    rows[0]->SetRang(c.place);
    rows[0]->SetVisitorPoints(c.points);
    GameOverDetails details(MenuGameOver::DETAILS_ID);
    // Outside the widget tree nobody deletes the panel's child.
    std::unique_ptr<KEOWidgetButton> continueButton(details.GetContinueButton());
    screen.details = &details;
    screen.CalcStarBonus(rows[0].get());
    EXPECT_EQ(c.stars, details.GetOverallBonus());
    EXPECT_EQ(c.place, details.GetRang());
    // Locals are destroyed in reverse order, so the panel and the rows go before the screen.
    // Clearing its pointers keeps it from holding dead ones in its destructor.
    screen.details = nullptr;
    screen.players.clear();
}

// The points 39, 40 and 41 surround the one score with an extra, and place 4 and NO_PLACE both
// show a result without a place bonus.
INSTANTIATE_TEST_SUITE_P(Table, GameOverBonusTest,
                         testing::Values(BonusCase{3, 1, 25, 5000 + 2500}, BonusCase{3, 3, 0, 1000},
                                         BonusCase{4, 2, 40, 3000 + 4000 + 5000 + 500}, BonusCase{4, 4, 39, 3900 + 500},
                                         BonusCase{5, 3, 41, 1000 + 4100 + 500 + 1000},
                                         BonusCase{5, GameOverPlayer::NO_PLACE, 0, 1500}));

TEST(GameOverArtTest, TheBonusPanelKeepsItsSizeWithoutItsPicture) {
    // No catalogue is loaded here, so every picture is missing.
    {
        GameOverDetails details(MenuGameOver::DETAILS_ID);
        EXPECT_EQ(GameOverDetails::FALLBACK_WIDTH, details.GetWidth());
        EXPECT_EQ(GameOverDetails::FALLBACK_HEIGHT, details.GetHeight());
        EXPECT_EQ(0, details.x);
        EXPECT_EQ(-350, details.y);
        std::unique_ptr<KEOWidgetButton> continueButton(details.GetContinueButton());
        ASSERT_NE(nullptr, continueButton);
        EXPECT_EQ(260, continueButton->y);
    }
    // Comes after the inner block so that the panel and its button are gone before the manager is
    // deleted.
    KEOResourceManager::DeleteResourceManager();
}

}  // namespace
