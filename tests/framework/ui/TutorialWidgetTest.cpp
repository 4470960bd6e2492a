/*
 * Checks that the manager forgets its tutorial widget when that widget leaves the tree, by itself
 * or with its parent. Each case takes the widget or its parent out in one way, and the test then
 * expects a null tutorial widget. What is left over is deleted according to who owns it by then. A
 * last test makes sure that the removal of an unrelated widget changes nothing.
 */
#include "UiTestSupport.h"

namespace {

// The widget that every touch goes to while it is the tutorial widget must stop being it the
// moment it leaves the tree, whether it is deleted then or kept.
struct LeaveCase {
    const char* label;
    // Takes `w` (or its parent `outer`) out of the tree.
    std::function<void(KEOWidgetManager&, KEOWidget* outer, KEOWidget* w)> remove;
    // True when the case deletes `w`, after which the test may not touch it.
    bool deleted;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.label; }

const LeaveCase LEAVE_CASES[] = {
    {"removed_and_kept", [](KEOWidgetManager&, KEOWidget* outer, KEOWidget* w) { outer->RemoveWidget(w, false); },
     false},
    {"removed_and_deleted", [](KEOWidgetManager&, KEOWidget* outer, KEOWidget* w) { outer->RemoveWidget(w, true); },
     true},
    {"remove_request_kept",
     [](KEOWidgetManager& m, KEOWidget*, KEOWidget* w) {
         // A request alone removes nothing, so the case runs the update that carries it out before
         // the test looks.
         w->SetRemoveRequest(false, true);
         m.UpdateAll();
     },
     false},
    {"parent_removed_and_kept", [](KEOWidgetManager& m, KEOWidget* outer, KEOWidget*) { m.RemoveWidget(outer, false); },
     false},
    {"parent_remove_request_kept",
     [](KEOWidgetManager& m, KEOWidget* outer, KEOWidget*) {
         outer->SetRemoveRequest(false, true);
         m.UpdateAll();
     },
     false},
};

class TutorialWidgetLeaveTest : public UiTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(TutorialWidgetLeaveTest, NoInputGoesToAWidgetOutOfTheTree) {
    const LeaveCase& c = GetParam();
    KEOWidget* outer = new KEOWidget(1);
    KEOWidget* box = new KEOWidget(2);
    manager->AddWidget(outer);
    outer->AddWidget(box);
    manager->SetTutorialWidget(box);

    // The tutorial widget is a grandchild of the manager, so the cases that remove `outer` check
    // that the manager notices a whole branch leaving.
    c.remove(*manager, outer, box);
    EXPECT_EQ(nullptr, manager->GetTutorialWidget());

    // The order of the conditions matters: a deleted box must not be read. A box that still has
    // its parent left the tree together with `outer` and is deleted with it below.
    if (!c.deleted && box->parent == nullptr) delete box;
    // An `outer` that is still in the tree belongs to the manager, and TearDown deletes it.
    if (manager->HasChild(outer)) return;
    delete outer;
}

INSTANTIATE_TEST_SUITE_P(Ways, TutorialWidgetLeaveTest, testing::ValuesIn(LEAVE_CASES),
                         [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.label); });

// The counterpart of the cases above: it fails if the manager drops the tutorial widget at any
// removal.
TEST_F(UiTest, ATutorialWidgetElsewhereInTheTreeStaysWhenAnotherWidgetLeaves) {
    KEOWidget* box = new KEOWidget(1);
    KEOWidget* other = new KEOWidget(2);
    manager->AddWidget(box);
    manager->AddWidget(other);
    manager->SetTutorialWidget(box);
    manager->RemoveWidget(other, true);
    EXPECT_EQ(box, manager->GetTutorialWidget());
}

}  // namespace
