/*
 * Runs the board's information panels on the fixture's clock and checks what they show at given
 * times, which further events they start and when they end. A panel is handed to the manager with
 * Start, RunTo moves the clock to an absolute time, and a null result from GetEvent means that the
 * event is over. Panels start points figures as events of their own in the same manager, so the
 * tests also follow those and their removal. The last test needs no events: it checks that scoring
 * a zoo for display leaves the match data alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "EventTimelineFixture.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "board/events/OverlayServices.h"
#include "rules/Player.h"
#include "rules/ZooRules.h"
#include "board/events/UIEventBarnInfo.h"
#include "scene/UIEventCoinsToPlayer.h"
#include "board/events/UIEventEnclosureUpdate.h"
#include "board/events/UIEventMarketplaceUpdate.h"
#include "board/events/UIEventVisitorPoints.h"
#include "board/events/VisitorOverlay.h"

namespace {

// An enclosure with given slots, animals and coin bonus, as the panels read it.
Enclosure MakeEnclosure(int id, int slots, int animals, int coins, bool coinsGiven) {
    Enclosure e;
    e.id = id;
    // The same two values for each enclosure made here, which is why the panel test can expect the
    // texts "5" and "9" in all its cases.
    e.oneShortPoints = 5;
    e.fullPoints = 9;
    e.coinsWhenFull = static_cast<uint16_t>(coins);
    e.coinsGiven = coinsGiven;
    // The first slots get a zebra and the rest are added empty: 4 slots with 2 animals gives two
    // filled slots followed by two free ones.
    for (int i = 0; i < slots; ++i) {
        EnclosureSlot slot;
        if (i < animals) {
            Pad pad;
            pad.type = PAD_TYPE_ANIMAL;
            pad.animalType = ANIMAL_TYPE_ZEBRA;
            slot.SetUp(pad, nullptr);
        }
        e.AddAnimalSlot(slot);
    }
    return e;
}

class OverlayEventTest : public EventTimelineFixture {
protected:
    // Counts the events of one class by trying the ids 1 to 49. An id without an event yields
    // null, and dynamic_cast turns null into null, so gaps add nothing; ids from 50 on are not
    // looked at.
    template <typename T>
    int CountEvents() {
        int n = 0;
        for (int id = 1; id < 50; ++id) n += dynamic_cast<T*>(manager.GetEvent(id)) ? 1 : 0;
        return n;
    }
    GameData data;
};

TEST_F(OverlayEventTest, EnclosurePanelsHighlightTheReachedValueAndPayTheBonusOnce) {
    const struct {
        const char* name;
        int id;
        int animals;
        int coins;
        bool coinsGiven;
        int strip;
        bool background;
        int flyingCoins;
    } cases[] = {
        {"full, one coin", 0, 4, 1, false, 36, true, 1},
        {"full, two coins", 1, 5, 2, false, 36, true, 2},
        {"full, bonus paid earlier", 0, 4, 1, true, 36, true, 0},
        {"one short", 1, 4, 2, false, 16, true, 0},
        {"neither", 0, 1, 1, false, 0, true, 0},
        {"no coins when full", 2, 6, 0, false, 36, false, 0},
    };
    // Each case has six slots, yet enclosure 0 counts as full with 4 animals, enclosure 1 with 5
    // and enclosure 2 with 6. The capacity thus follows the enclosure's id, not the number of
    // slots made. The strip is 36 wide when full, 16 when one short and 0 otherwise.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enclosure enclosure = MakeEnclosure(c.id, 6, c.animals, c.coins, c.coinsGiven);
        // Placements ask for the coin flight only for a full enclosure.
        const bool flight = c.strip == 36;
        auto* panel = KEONEW UIEventEnclosureUpdate(&enclosure, 1, 3, flight, &data, &manager);
        EXPECT_EQ(c.strip, panel->GetStripWidth());
        EXPECT_EQ(c.background, panel->HasCoinBackground());
        EXPECT_EQ("5", panel->GetOneShortText());
        EXPECT_EQ("9", panel->GetFullText());
        // The figure already exists because the panel was given its manager when made. Its id is
        // read now, since the panel is gone by the time the figure is checked.
        const int figure = panel->GetVisitorPointsEventID();
        const int id = Start(panel);
        const unsigned start = Elapsed();
        RunTo(start + 1010);
        int coins = 0;
        for (int e = 1; e < 50; ++e) {
            // Inside this condition the name flight means the coin event and hides the bool
            // declared above, which the check after the loop uses again.
            if (auto* flight = dynamic_cast<UIEventCoinsToPlayer*>(manager.GetEvent(e))) {
                for (int i = 0; i < 3; ++i) coins += flight->GetCoin(i) ? 1 : 0;
            }
        }
        EXPECT_EQ(c.flyingCoins, coins);
        // The panel keeps its coin only while a bonus exists, is unpaid and has not flown. The
        // case "one short" keeps it; "full, one coin" has sent it off, and "full, bonus paid
        // earlier" never had it.
        EXPECT_EQ(c.coins > 0 && !c.coinsGiven && !flight, panel->HasCoin()) << "a coin that flew leaves the panel";
        RunTo(start + 2500);
        EXPECT_NE(nullptr, manager.GetEvent(id));
        EXPECT_NE(nullptr, manager.GetEvent(figure));
        // The panel goes one frame before its figure: it is gone at 2510 ms, and the figure by
        // 2520 ms.
        RunTo(start + 2510);
        EXPECT_EQ(nullptr, manager.GetEvent(id));
        RunTo(start + 2520);
        EXPECT_EQ(nullptr, manager.GetEvent(figure)) << "the figure ends with its panel";
        // Leftover events would be counted by the id scan of the next case.
        manager.DeleteAllUIEvents();
    }
}

TEST_F(OverlayEventTest, KeptAlivePanelsStayUntilReleasedThenEndAtTheNextFrame) {
    Enclosure enclosure = MakeEnclosure(0, 4, 2, 1, false);
    auto* panel = KEONEW UIEventEnclosureUpdate(&enclosure, 0, 0, false, &data, &manager);
    panel->SetKeepAlive(true);
    auto* stalls = KEONEW UIEventMarketplaceUpdate(0, MARKETPLACE_TYPE_NONE, &data, &manager);
    stalls->SetKeepAlive(true);
    const int ids[] = {Start(panel), Start(stalls)};
    // Far beyond the 2510 ms after which an enclosure panel is gone when it is not kept alive.
    RunTo(Elapsed() + 6000);
    for (int id : ids) EXPECT_NE(nullptr, manager.GetEvent(id));
    EXPECT_EQ(-1, stalls->GetVisitorPointsEventID()) << "a stall panel without a new kind starts no figure";
    EXPECT_TRUE(sounds().empty());
    panel->SetKeepAlive(false);
    panel->OverrideKeepAliveTime();
    stalls->SetKeepAlive(false);
    stalls->OverrideKeepAliveTime();
    RunTo(Elapsed() + FRAME_MS);
    for (int id : ids) EXPECT_EQ(nullptr, manager.GetEvent(id));
}

// Made without a manager, the panels start their figures in the one they join.
TEST_F(OverlayEventTest, PanelsMadeWithoutAManagerShowTheirFiguresInTheOneTheyJoin) {
    Enclosure enclosure = MakeEnclosure(0, 4, 2, 1, false);
    auto* panel = KEONEW UIEventEnclosureUpdate(&enclosure, 0, 0, false, &data);
    auto* stalls = KEONEW UIEventMarketplaceUpdate(0, MARKETPLACE_TYPE_3, &data);
    EXPECT_EQ(-1, panel->GetVisitorPointsEventID());
    Start(panel);
    Start(stalls);
    // Ids of running events are above 0, while -1 stands for no figure.
    ASSERT_GT(panel->GetVisitorPointsEventID(), 0);
    EXPECT_NE(nullptr, manager.GetEvent(panel->GetVisitorPointsEventID()));
    // The enclosure panel has its figure as soon as it joins, but the stall panel starts its own
    // only when the new kind is checked, 1260 ms after the start.
    RunTo(Elapsed() + 1260);
    ASSERT_GT(stalls->GetVisitorPointsEventID(), 0);
    EXPECT_NE(nullptr, manager.GetEvent(stalls->GetVisitorPointsEventID()));
    manager.DeleteAllUIEvents();
}

TEST_F(OverlayEventTest, ANewStallKindIsCheckedAfterAPauseOnceWithItsSound) {
    auto* stalls = KEONEW UIEventMarketplaceUpdate(0, MARKETPLACE_TYPE_3, &data, &manager);
    Start(stalls);
    const unsigned start = Elapsed();
    RunTo(start + 1250);
    EXPECT_FALSE(stalls->IsChecked(3));
    EXPECT_EQ(0, stalls->GetStallPoints());
    RunTo(start + 1260);
    EXPECT_TRUE(stalls->IsChecked(3));
    EXPECT_FALSE(stalls->IsChecked(2));
    EXPECT_EQ(2, stalls->GetStallPoints());
    EXPECT_GT(stalls->GetVisitorPointsEventID(), 0);
    RunTo(start + 2000);
    // Exactly one sound and still 2 points at 2000 ms show that the check is not repeated in later
    // frames.
    EXPECT_EQ(std::vector<std::string>{"SFX_34_ExpandZoo"}, sounds());
    EXPECT_EQ(2, stalls->GetStallPoints());
}

TEST_F(OverlayEventTest, TheBarnDeductionShowsBlinksAndChanges) {
    auto* barn = KEONEW UIEventBarnInfo(0, 2);
    const int id = Start(barn);
    const unsigned start = Elapsed();
    const struct {
        unsigned at;
        int phase;
        const char* text;
    } timeline[] = {{490, UIEventBarnInfo::PHASE_SHOWN, "0"},
                    {1000, UIEventBarnInfo::PHASE_BLINKING, "0"},
                    {1500, UIEventBarnInfo::PHASE_CHANGED, "- 2"},
                    {2590, UIEventBarnInfo::PHASE_CHANGED, "- 2"}};
    bool hidden = false;
    for (const auto& step : timeline) {
        // The clock goes on frame by frame, because a single jump to the next step would see the
        // visibility at that one moment and could miss the hidden frames.
        while (Elapsed() < start + step.at) {
            RunTo(Elapsed() + FRAME_MS);
            if (!barn->IsVisible()) hidden = true;
        }
        SCOPED_TRACE(step.at);
        EXPECT_EQ(step.phase, barn->GetPhase());
        EXPECT_EQ(step.text, barn->GetText());
        if (step.phase == UIEventBarnInfo::PHASE_CHANGED) {
            EXPECT_TRUE(barn->IsVisible());
        }
    }
    EXPECT_TRUE(hidden) << "it blinks between 500 and 1500 ms";
    RunTo(start + 2600);
    EXPECT_EQ(nullptr, manager.GetEvent(id));
}

// A panel's destructor ends its figure; the figure is added first, so the manager's deletion
// passes delete it before the panel looks it up.
TEST_F(OverlayEventTest, PanelsDeletedWithTheirFiguresInOnePassAreSafe) {
    Enclosure enclosure = MakeEnclosure(0, 4, 4, 1, false);
    // The first round deletes everything at once; the second uses ClearUIEvents and runs two
    // frames before counting.
    for (int round = 0; round < 2; ++round) {
        auto* panel = KEONEW UIEventEnclosureUpdate(&enclosure, 0, 0, false, &data, &manager);
        auto* stalls = KEONEW UIEventMarketplaceUpdate(0, MARKETPLACE_TYPE_1, &data, &manager);
        Start(panel);
        Start(stalls);
        // After 1300 ms the stall figure, due at 1260 ms, has joined the enclosure figure, and
        // neither panel has ended yet, so both pairs are present when the deletion comes.
        RunTo(Elapsed() + 1300);
        EXPECT_EQ(2, CountEvents<UIEventVisitorPoints>());
        if (round == 0) {
            manager.DeleteAllUIEvents();
        } else {
            manager.ClearUIEvents();
            RunTo(Elapsed() + FRAME_MS);
            RunTo(Elapsed() + FRAME_MS);
        }
        EXPECT_EQ(0u, manager.GetActiveCount());
    }
}

// Held, the visitor button's stall panel checks every kind that stands in the viewed zoo, however
// the stall got there, and counts two points for each.
TEST_F(OverlayEventTest, TheVisitorButtonsStallPanelChecksTheKindsStandingInTheZoo) {
    Player player;
    player.zooData.CreateEnclosures();
    data.players.push_back(player);
    // The player was copied into the data, so the stalls must be set up in that copy; changes to
    // the local player would not reach the overlay.
    ZooData& zoo = data.players[0].zooData;
    zoo.GetEnclosure(0)->GetMarketplaceSlot(1)->SetUp(Pad::Marketplace(MARKETPLACE_TYPE_2), nullptr);
    zoo.GetEnclosure(2)->GetMarketplaceSlot(0)->SetUp(Pad::Marketplace(MARKETPLACE_TYPE_4), nullptr);
    VisitorOverlay overlay;
    overlay.Show(data, 0, &manager);
    // The stall panel is the overlay's last one, hence the index PANELS - 1.
    auto* stalls =
        dynamic_cast<UIEventMarketplaceUpdate*>(manager.GetEvent(overlay.GetPanelID(VisitorOverlay::PANELS - 1)));
    ASSERT_NE(nullptr, stalls);
    for (int kind = MARKETPLACE_TYPE_1; kind <= MARKETPLACE_TYPE_4; ++kind)
        EXPECT_EQ(kind == MARKETPLACE_TYPE_2 || kind == MARKETPLACE_TYPE_4, stalls->IsChecked(kind)) << kind;
    // Two kinds stand in the zoo, 2 and 4, at two points each.
    EXPECT_EQ(4, stalls->GetStallPoints());
    overlay.Hide(&manager);
}

}  // namespace

// The overlays score a zoo to show it; scoring refreshes the enclosures' cached points, which the
// full-enclosure payout reads, so the match's own copy must come out of it untouched: otherwise
// the board pays a coin that no other participant pays.
TEST_F(OverlayEventTest, ScoringForAnOverlayLeavesTheFullEnclosurePayoutAsItWas) {
    Player owner;
    owner.zooData.enclosures.push_back(MakeEnclosure(0, 4, 4, 1, false));
    data.players.push_back(owner);
    // Starting from 0 gives the later check its meaning: any scoring done on the match's own
    // enclosure would show up as a changed value.
    ASSERT_EQ(0u, data.GetPlayer(0)->zooData.GetEnclosure(0)->GetPoints());

    // A result above 0 proves that the zoo really was scored, so the checks below do not pass
    // merely because nothing happened.
    EXPECT_GT(OverlayServices::VisitorPoints(&data, 0), 0);

    Player& inMatch = *data.GetPlayer(0);
    EXPECT_EQ(0u, inMatch.zooData.GetEnclosure(0)->GetPoints());
    EXPECT_EQ(1, ZooRules::PayFullEnclosureCoins(inMatch, *inMatch.zooData.GetEnclosure(0)));
}
