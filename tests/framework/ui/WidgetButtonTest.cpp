/*
 * Exercises plain buttons and check boxes: pressed state, listener calls, choice of image and the
 * starting point of the text. Most cases build the widget on the stack and call its handlers
 * directly, so no touch routing takes part. The toggle case instead adds a check box to the
 * manager and sends it touches frame by frame. Where calls matter, the listener writes them to the
 * fixture's log, which is compared as a whole, so both order and repeats count.
 */
#include "UiTestSupport.h"

#include "ui/KEOWidgetCheckBox.h"

namespace {

class WidgetButtonTest : public UiTest {};

TEST_F(WidgetButtonTest, EnterAndLeaveReachTheListenerOnlyWhenThePressedStateChanges) {
    RecordingButtonListener listener(&log);
    KEOWidgetButton button(4, &listener);
    button.MouseEnter();
    button.MouseEnter();
    EXPECT_TRUE(button.IsPressed());
    button.MouseLeave();
    button.MouseLeave();
    button.MouseEnter();
    // Losing the focus lets a pressed button go just as a leaving finger does, which gives the
    // fourth log entry.
    button.FocusLost();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ((CallLog{"mouseEnter:4", "mouseLeave:4", "mouseEnter:4", "mouseLeave:4"}), log);
}

TEST_F(WidgetButtonTest, ButtonWithoutListenerReportsNothing) {
    KEOWidgetButton button(1, nullptr);
    button.MouseEnter();
    // With nobody to answer, press and release both count as not handled.
    EXPECT_FALSE(button.MouseDown());
    EXPECT_FALSE(button.MouseUp());
    button.MouseLeave();
}

TEST_F(WidgetButtonTest, ImageFollowsDisabledThenPressedState) {
    StubPicture normal(1, 1), pressedImage(1, 1), disabledImage(1, 1);
    KEOWidgetButton button(1, nullptr);
    button.imageNormal = &normal;
    button.imagePressed = &pressedImage;
    button.imageDisabled = &disabledImage;

    EXPECT_EQ(&normal, button.GetCurrentImage());
    button.MouseEnter();
    EXPECT_EQ(&pressedImage, button.GetCurrentImage());
    // The button was entered and not left, so the disabled image has to win over the pressed one.
    button.SetDisabled(true);
    EXPECT_EQ(&disabledImage, button.GetCurrentImage());
}

struct TextPlacementCase {
    int alignment;
    // Matters for KEO_ALIGN_OFFSET, where -1 centres the text on that axis; the centred case
    // passes 9,9 to show that it is ignored.
    TKEOPoint<int> offset;
    TKEOPoint<int> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type.
void PrintTo(const TextPlacementCase& c, std::ostream* out) {
    *out << "alignment " << c.alignment << " offset " << c.offset.x << "," << c.offset.y;
}

class ButtonTextPlacementTest : public UiTest, public testing::WithParamInterface<TextPlacementCase> {};

// A 101 x 41 button, a font 15 high and a text 30 wide: the halves are rounded toward zero.
TEST_P(ButtonTextPlacementTest, PenStartsWhereTheAlignmentPutsIt) {
    const TextPlacementCase& c = GetParam();
    FakeFont font(15, 0, 10);
    KEOWidgetButton button(1, nullptr);
    button.Resize(0, 0, 101, 41);
    button.SetText("abc");
    button.alignment = c.alignment;
    button.textOffset = c.offset;
    // Right alignment gives 101 - 30 = 71, centring gives (101 - 30) / 2 = 35 across and (41 - 15)
    // / 2 = 13 down.
    TKEOPoint<int> pen = button.GetTextPosition(&font);
    EXPECT_EQ(c.expected.x, pen.x);
    EXPECT_EQ(c.expected.y, pen.y);
}

INSTANTIATE_TEST_SUITE_P(Alignments, ButtonTextPlacementTest,
                         testing::Values(TextPlacementCase{KEO_ALIGN_LEFT, {0, 0}, {0, 13}},
                                         TextPlacementCase{KEO_ALIGN_RIGHT, {0, 0}, {71, 13}},
                                         TextPlacementCase{KEO_ALIGN_CENTER, {9, 9}, {35, 13}},
                                         TextPlacementCase{KEO_ALIGN_OFFSET, {-1, 4}, {35, 4}},
                                         TextPlacementCase{KEO_ALIGN_OFFSET, {2, -1}, {2, 13}},
                                         TextPlacementCase{KEO_ALIGN_OFFSET, {-1, -1}, {35, 13}}));

class CheckBoxTest : public UiTest {};

TEST_F(CheckBoxTest, EachReleaseTogglesBeforeTheListenerHears) {
    class CheckedRecorder : public KEOButtonListener {
    public:
        bool ButtonDepress(unsigned) override {
            // Reads the flag during the callback, so the recorded values show whether the toggle
            // came first.
            seen.push_back(box->IsChecked());
            return true;
        }
        KEOWidgetCheckBox* box = nullptr;
        std::vector<bool> seen;
    };
    CheckedRecorder listener;
    KEOWidgetCheckBox* box = new KEOWidgetCheckBox(9, &listener);
    // The box needs its listener when it is built, so the pointer back can be set only now, before
    // the first touch.
    listener.box = box;
    box->Resize(0, 0, 20, 20);
    manager->AddWidget(box);

    for (int click = 0; click < 2; ++click) {
        Began(5, 5);
        Ended(5, 5);
        Frame();
    }
    EXPECT_EQ((std::vector<bool>{true, false}), listener.seen);
    EXPECT_FALSE(box->IsChecked());
}

TEST_F(CheckBoxTest, ShowsItsOwnImagesAndTheDisabledOneWhateverItsFlag) {
    StubPicture unchecked(1, 1), checked(1, 1), disabledImage(1, 1), buttonImage(1, 1);
    KEOWidgetCheckBox box(1, nullptr);
    box.imageUnchecked = &unchecked;
    box.imageChecked = &checked;
    box.imageDisabled = &disabledImage;
    // Set just to show that a check box does not fall back on the plain button's image.
    box.imageNormal = &buttonImage;

    EXPECT_EQ(&unchecked, box.GetCurrentImage());
    box.SetChecked(true);
    EXPECT_EQ(&checked, box.GetCurrentImage());
    box.SetDisabled(true);
    EXPECT_EQ(&disabledImage, box.GetCurrentImage());
    box.SetChecked(false);
    EXPECT_EQ(&disabledImage, box.GetCurrentImage());
}

TEST_F(CheckBoxTest, LosingFocusKeepsThePressedState) {
    RecordingButtonListener listener(&log);
    KEOWidgetCheckBox box(2, &listener);
    box.MouseEnter();
    box.hasFocus = true;
    // Unlike a plain button, the check box drops the focus but stays pressed and reports no leave.
    box.FocusLost();
    EXPECT_FALSE(box.hasFocus);
    EXPECT_TRUE(box.IsPressed());
    EXPECT_EQ((CallLog{"mouseEnter:2"}), log);
}

}  // namespace
