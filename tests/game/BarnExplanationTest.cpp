/*
 * Plays a seeded match until the barn tutorial appears, then checks that it holds the placement
 * while it is open and does not return afterwards. StartSeededMatch brings up the board, and
 * PlayUntil moves the match on until a condition holds. The helpers read the tutorial manager and
 * the owner's game data directly, and a copy of the taken truck's pads serves as the mark for
 * whether anything was placed.
 */
#include <gtest/gtest.h>

#include "Board.h"
#include "Enclosure.h"
#include "GameClient.h"
#include "GameData.h"
#include "InGameFixture.h"
#include "KEORandom.h"
#include "KEOWidgetButton.h"
#include "MenuServices.h"
#include "Player.h"
#include "SelectedTruck.h"
#include "Truck.h"
#include "TutorialBase.h"
#include "TutorialBoxWidget.h"
#include "TutorialManager.h"
#include "ZooRules.h"

namespace {

// A normal match of the owner and two computer seats, dealt from a fixed seed, played by the
// owner's simple policy until a pad of the taken truck fits none of its enclosures.
class BarnExplanationTest : public InGameFixture {
protected:
    void StartSeededMatch(unsigned seed) {
        ASSERT_TRUE(LaunchToMainMenu());
        Setup()->SetRunTutorial(false);
        Setup()->SetAskTutorial(false);
        for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat)
            Setup()->SetPlayerState(seat, seat == 0   ? PLAYERSTATE_HUMAN
                                          : seat <= 2 ? PLAYERSTATE_CPU
                                                      : PLAYERSTATE_OFF);
        // Seeding comes after the launch and right before the start flag, so random numbers drawn
        // while launching cannot shift the deal.
        KEO_RandomSeed(seed);
        App()->RaiseStartGameFlag();
        // The board appears some frames after the flag is raised, and its zoo pages may follow
        // later, so both are awaited, for at most 600 frames.
        for (int i = 0; i < 600 && !(TheBoard() && !TheBoard()->GetZooPages().empty()); ++i) harness->StepFrames(1);
        ASSERT_NE(nullptr, TheBoard());
        harness->Wait(1000);
    }
    TutorialManager* Tutor() const { return App()->GetTutorialManager(); }
    bool StepRuns() const { return Tutor() && Tutor()->IsTutorialActive(); }
    // True only while the box is shown with exactly this key's text and its continue button can be
    // seen; without a tutorial manager or a box it is false.
    bool BoxShows(const char* key) const {
        TutorialBoxWidget* box = Tutor() ? Tutor()->GetTutorialBox() : nullptr;
        return box && box->IsShown() && box->GetBoxText() == MenuServices::Text(key) &&
               box->GetContinueButton()->IsVisible();
    }
    // Copies the pads in slot order, so two copies are equal as long as no slot of the selected
    // truck has changed.
    std::vector<Pad> TakenTruck() const {
        GameData* data = TheBoard()->GetGameData();
        std::vector<Pad> pads;
        for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s)
            pads.push_back(data->GetPadFromTruck(static_cast<unsigned short>(data->selectedTruck), s));
        return pads;
    }
    // Tests the next pad to be placed against the owner's active enclosures. An animal needs an
    // enclosure that takes it, a marketplace a free marketplace slot; a pad of another kind fits
    // nowhere and gives false.
    bool FramedPadFitsSomewhere() const {
        GameData* data = TheBoard()->GetGameData();
        const int next = SelectedTruck::NextSlotToPlace(*data);
        const Pad pad =
            data->GetPadFromTruck(static_cast<unsigned short>(data->selectedTruck), static_cast<unsigned short>(next));
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            Enclosure* enclosure = data->GetPlayer(0)->zooData.GetEnclosure(e);
            if (!enclosure || !enclosure->IsActive()) continue;
            if (pad.IsAnimal() && ZooRules::TakesAnimal(*enclosure, pad)) return true;
            if (pad.IsMarketplace() && !enclosure->MarketplaceSlotsFull()) return true;
        }
        return false;
    }
};

TEST_F(BarnExplanationTest, APadThatFitsNoEnclosureExplainsTheBarnOnceAndHoldsItsPlacement) {
    StartSeededMatch(11);
    ASSERT_FALSE(Setup()->GetHasSeenBarnTutorial());
    // Game over ends the play as well, so a deal that never leads to the barn fails with the
    // message below instead of using up the limit.
    ASSERT_TRUE(PlayUntil([&] { return StepRuns() || TheBoard()->GetGameClient()->IsGameOver(); }));
    ASSERT_TRUE(StepRuns()) << "the match ended before any pad fitted nowhere";
    EXPECT_EQ(TUTORIAL_TYPE_ID_BARN, Tutor()->GetActiveTutorial()->GetID());
    EXPECT_FALSE(FramedPadFitsSomewhere());
    EXPECT_TRUE(BoxShows("Tutorial.40"));

    // Nothing is placed meanwhile, not even into the barn.
    const std::vector<Pad> waiting = TakenTruck();
    // The owner's policy keeps trying to act for 120 frames, so an unchanged truck shows that the
    // open tutorial blocks the placement, not that nobody tried.
    for (int i = 0; i < 120; ++i) {
        owner.Act(*TheBoard());
        harness->StepFrames(1);
    }
    EXPECT_EQ(waiting, TakenTruck());

    // Each tap on the continue button leads to the next page, and the tap on the third ends the
    // step. Tutorial.42 is not among the pages shown here.
    for (const char* page : {"Tutorial.40", "Tutorial.41", "Tutorial.43"}) {
        ASSERT_TRUE(BoxShows(page)) << page;
        TapWidget(Tutor()->GetTutorialBox()->GetContinueButton());
        harness->Wait(100);
    }
    EXPECT_FALSE(StepRuns());
    EXPECT_TRUE(Setup()->GetHasSeenBarnTutorial());
    EXPECT_FALSE(Tutor()->GetTutorialBox()->IsVisible());

    // The pad goes into the barn, the match goes on, and the explanation never comes again.
    ASSERT_TRUE(PlayUntil([&] { return TakenTruck() != waiting || StepRuns(); }, 2000));
    EXPECT_FALSE(StepRuns());
    EXPECT_FALSE(PlayUntil([&] { return StepRuns(); }, 600));
}

}  // namespace
