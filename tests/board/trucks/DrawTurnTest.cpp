/*
 * Plays the owner's draw turn on the real board with mouse input, and compares the game data with
 * what the board shows. The drag tests share one start, in which a tap draws a card and the test
 * waits until it can be dragged. They then drop it on a truck, beside the trucks, or twice within
 * one frame, and count the pads on all trucks to see how often it landed. One test taps the pile
 * while the trucks are full. The last compares a reused button's card picture with that of a fresh
 * button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/moves/BoardMoves.h"
#include "board/controls/BigButton.h"
#include "board/layout/BoardLayout.h"
#include "HeadlessGL.h"
#include "InGameFixture.h"
#include "ui/KEODragObject.h"
#include "ai/QAIClient.h"
#include "board/trucks/TruckButton.h"
#include "board/trucks/TruckSlotButton.h"

namespace {

// The owner's draw turn played with the mouse on the real board.
class DrawTurnTest : public InGameFixture {
protected:
    BigButton* Big() const { return TheBoard()->GetLayout()->bigButton; }
    TruckButton* TruckAt(unsigned t) const { return TheBoard()->GetLayout()->truckButtons[t]; }
    GameData* Data() const { return TheBoard()->GetGameData(); }
    CLIENT_STATE ClientState() const { return TheBoard()->GetGameClient()->GetState(); }
    // Tells only that no request is open at this moment, so the tests check the client's state
    // beside it.
    bool NothingSent() const { return TheBoard()->GetGameClient()->IsFinished(); }

    // Uses the absolute rectangle, because the mouse works in screen coordinates and not in those
    // of the widget's parent. Halves are rounded down: x 10 and width 71 give 45.
    static TKEOPoint<int> Centre(const KEOWidgetContainer* w) {
        const TKEORect<int> r = w->GetRectAbs();
        return TKEOPoint<int>(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Takes the pile's resting place from the layout and not the button's current position, so it
    // fits only once the controls are at rest.
    TKEOPoint<int> CardCentre() const {
        return TKEOPoint<int>(BoardLayout::BIG_BUTTON_X + Big()->width / 2,
                              BoardLayout::BIG_BUTTON_Y + Big()->height / 2);
    }
    // Truck positions are read once and then used as drop targets; a truck still sliding would
    // have left that point before the drop.
    bool ControlsAtRest() const {
        if (Big()->IsMoving()) return false;
        for (TruckButton* truck : TheBoard()->GetLayout()->truckButtons)
            if (truck->IsMoving()) return false;
        return true;
    }
    // Sums over all trucks, so a card that landed a second time shows up whichever truck it went
    // to.
    unsigned PadsOnTrucks(const GameData& data) const {
        unsigned pads = 0;
        for (const Truck& truck : data.trucks) pads += truck.GetUsedPadCount();
        return pads;
    }
    // Gives the lowest numbered truck that is still available and not full, or -1 when there is
    // none.
    int TruckWithRoom() const {
        for (unsigned short t = 0; t < Data()->GetPlayerCount(); ++t) {
            const Truck* truck = Data()->GetTruck(t);
            if (truck && truck->available && !truck->IsFull()) return t;
        }
        return -1;
    }

    // The owner's turn with the card drawn by a tap on the pile and turned over.
    void DrawByTap() {
        // Fatal checks end only this helper, so the tests call it inside ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); }));
        ASSERT_TRUE(WaitFor([&] { return ControlsAtRest(); }));
        const TKEOPoint<int> card = CardCentre();
        harness->Tap(card.x, card.y);
        ASSERT_TRUE(WaitFor([&] { return ClientState() == CLIENT_STATE_PAD_UNCOVERED; }));
        EXPECT_TRUE(Big()->IsTurning());
        EXPECT_FALSE(TheBoard()->IsCardDragable()) << "the card is picked up only once it has turned over";
        // The client knows the card before the picture has turned over, so the wait is for the
        // card to become dragable and for the controls to rest.
        ASSERT_TRUE(WaitFor([&] { return TheBoard()->IsCardDragable() && Quiet() && ControlsAtRest(); }));
    }
};

TEST_F(DrawTurnTest, TheDrawnCardDraggedOntoATruckLandsInItsNextSlotAndTheTurnPasses) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    ASSERT_NO_FATAL_FAILURE(DrawByTap());
    const int t = TruckWithRoom();
    ASSERT_GE(t, 0);
    // The count before the drop is also the index of the next free slot: with 1 pad on the truck,
    // the card goes into slot 1 and the count becomes 2.
    const unsigned short filled = Data()->GetTruck(t)->GetUsedPadCount();
    const unsigned padsBefore = PadsOnTrucks(*Data());
    const TKEOPoint<int> card = CardCentre();
    const TKEOPoint<int> target = Centre(TruckAt(t));

    harness->Press(card.x, card.y);
    harness->Move((card.x + target.x) / 2, (card.y + target.y) / 2);
    harness->Move(target.x, target.y);
    // Runs one frame with the button still held, so that the drag can be looked at before the
    // release.
    harness->StepFrames(1);
    ASSERT_TRUE(TheBoard()->IsCardDragged());
    const KEODragObject* carried = TheBoard()->dragObject;
    EXPECT_EQ(Big()->GetCardSurface(), carried->surface) << "the card itself follows the finger";
    // The card is centred on the finger: with a card 70 wide and the finger at x 200, its left
    // edge is at 165.
    EXPECT_EQ(target.x - carried->GetSurfaceWidth() / 2, carried->position.x);
    EXPECT_EQ(target.y - carried->GetSurfaceHeight() / 2, carried->position.y);
    harness->Release(target.x, target.y);
    harness->StepFrames(1);
    EXPECT_FALSE(TheBoard()->IsCardDragable()) << "the card leaves the pile as it is sent";

    // The pad appears in the game data only some frames after the release, so it is waited for and
    // then counted exactly.
    ASSERT_TRUE(WaitFor([&] { return PadsOnTrucks(*Data()) > padsBefore; }));
    EXPECT_EQ(filled + 1, Data()->GetTruck(t)->GetUsedPadCount()) << "one pad onto that truck";
    EXPECT_EQ(padsBefore + 1, PadsOnTrucks(*Data()));
    EXPECT_TRUE(TruckAt(t)->slotButtons[filled]->IsVisible()) << "in the truck's next free slot";
    EXPECT_FALSE(Big()->HasUncovered());
    // The truck's position is compared only after it has stopped sliding.
    ASSERT_TRUE(WaitFor([&] { return !TruckAt(t)->IsMoving(); }));
    EXPECT_EQ(BoardLayout::TruckTargetX(true, static_cast<short>(filled)), TruckAt(t)->x)
        << "the truck slides out as it fills";
    EXPECT_TRUE(PlayUntil([&] { return !TheBoard()->IsOwnerTurn(); }, 2000)) << "the next player follows";
}

// A missed drop must send nothing and leave the client waiting with the same card, which a second
// drag then brings to a truck.
TEST_F(DrawTurnTest, ACardDroppedBesideEveryTruckStaysOnThePileAndCanBeDraggedAgain) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    ASSERT_NO_FATAL_FAILURE(DrawByTap());
    const unsigned padsBefore = PadsOnTrucks(*Data());
    const TKEOPoint<int> card = CardCentre();
    harness->Drag(card.x, card.y, 240, 160, 300);
    harness->StepFrames(2);
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(CLIENT_STATE_PAD_UNCOVERED, ClientState());
    EXPECT_TRUE(Big()->HasUncovered());
    EXPECT_TRUE(TheBoard()->IsCardDragable());
    EXPECT_FALSE(TheBoard()->IsCardDragged()) << "the card is back on the pile";

    const int t = TruckWithRoom();
    ASSERT_GE(t, 0);
    const TKEOPoint<int> target = Centre(TruckAt(t));
    // Starts from the same point as the first drag, which works only if the card has really gone
    // back to the pile.
    harness->Drag(card.x, card.y, target.x, target.y, 300);
    ASSERT_TRUE(WaitFor([&] { return PadsOnTrucks(*Data()) > padsBefore; }));
    EXPECT_EQ(padsBefore + 1, PadsOnTrucks(*Data()));
}

TEST_F(DrawTurnTest, TwoDropsInOneFrameSendTheCardOnce) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    ASSERT_NO_FATAL_FAILURE(DrawByTap());
    const unsigned padsBefore = PadsOnTrucks(*Data());
    const TKEOPoint<int> card = CardCentre();
    const TKEOPoint<int> first = Centre(TruckAt(0));
    const TKEOPoint<int> second = Centre(TruckAt(1));
    // No frame runs between the two drags, so the second starts before the board has had a frame
    // to follow up the first.
    for (const TKEOPoint<int>& target : {first, second}) {
        harness->Press(card.x, card.y);
        harness->Move(target.x, target.y);
        harness->Release(target.x, target.y);
    }
    harness->StepFrames(1);
    ASSERT_TRUE(WaitFor([&] { return PadsOnTrucks(*Data()) > padsBefore; }));
    // A second echo would follow in the next frames, long before a computer seat's card lands.
    harness->StepFrames(20);
    // Had both drops been sent, the count could have risen by 2. The sum leaves open which of the
    // two trucks received the card.
    EXPECT_EQ(padsBefore + 1, PadsOnTrucks(*Data()));
}

// Tries the draw by a tap and again by the move itself, so the refusal does not rest on the greyed
// button alone.
TEST_F(DrawTurnTest, ThePileIsRefusedWhileEveryTruckIsFull) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    ASSERT_TRUE(PlayUntil([&] { return OwnerIdle() && Data()->AllTrucksFull(); }, 60000));
    ASSERT_TRUE(WaitFor([&] { return ControlsAtRest(); }));
    EXPECT_TRUE(Big()->GetDisabled());
    EXPECT_EQ(BoardLayout::BIG_BUTTON_X, Big()->x) << "the pile stays on screen, greyed";
    // Kept to show at the end that neither attempt took a pad from the pile.
    const unsigned padsLeft = static_cast<unsigned>(Data()->padsLeft);
    const TKEOPoint<int> card = CardCentre();
    harness->Tap(card.x, card.y);
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(CLIENT_STATE_IDLE, ClientState());
    EXPECT_FALSE(TheBoard()->GetMoves()->Draw().Send());
    EXPECT_EQ(padsLeft, static_cast<unsigned>(Data()->padsLeft));
}

// The card's picture is composed on one surface for every draw; a later card shows nothing of
// an earlier one.
class CardSurfaceTest : public SetupTestApp {};

// Draws the same pads on one reused button and on a new one each time; pixels left over from an
// earlier card would make the two pictures differ.
TEST_F(CardSurfaceTest, ALaterCardShowsNothingOfTheCardBefore) {
    ASSERT_TRUE(Launch([] { return new QuillabeeApplication(); }));
    Pad male;
    male.type = PAD_TYPE_ANIMAL;
    male.animalType = ANIMAL_TYPE_ELEPHANT;
    male.animalGender = ANIMAL_GENDER_MALE;
    Pad stall;
    stall.type = PAD_TYPE_MARKETPLACE;
    stall.marketplaceType = MARKETPLACE_TYPE_1;
    Pad female = male;
    female.animalType = ANIMAL_TYPE_PANDA;
    female.animalGender = ANIMAL_GENDER_FEMALE;
    BigButton reused(BoardLayout::ID_BIG_BUTTON, nullptr);
    // Both buttons get the same size, as the pictures are compared pixel by pixel.
    reused.Resize(0, 0, 70, 71);
    // The order puts a stall after each animal and an animal after a stall, so both changes of
    // kind are covered.
    for (const Pad& pad : {male, stall, female, stall}) {
        BigButton fresh(BoardLayout::ID_BIG_BUTTON, nullptr);
        fresh.Resize(0, 0, 70, 71);
        fresh.SetUncovered(pad);
        // The card before has landed: a card still turning over is not turned again.
        reused.ClearUncovered(false);
        reused.SetUncovered(pad);
        ASSERT_NE(nullptr, reused.GetCardSurface());
        EXPECT_EQ(ReadSurfacePixels(fresh.GetCardSurface()), ReadSurfacePixels(reused.GetCardSurface()))
            << "pad of type " << pad.type << " gender " << pad.animalGender;
    }
    // A second draw arriving while the card still turns over leaves the card as it is.
    reused.ClearUncovered(false);
    reused.SetUncovered(male);
    const auto turning = ReadSurfacePixels(reused.GetCardSurface());
    // The male's card has not been cleared, so this call must change nothing and the picture has
    // to stay the elephant's.
    reused.SetUncovered(stall);
    EXPECT_EQ(turning, ReadSurfacePixels(reused.GetCardSurface()));
}

}  // namespace
