/*
 * Checks that parent, manager, modal and removal links stay in step as widgets are added, updated,
 * removed and deleted. AddRecorder puts a RecordingWidget under the given parent, or at the top of
 * the manager's tree when none is given. The recorders write their deletions, and their updates
 * where logUpdates is set, into the shared log, so comparing it checks both what happened and in
 * which order.
 */
#include "UiTestSupport.h"

namespace {

class WidgetTreeTest : public UiTest {};

TEST_F(WidgetTreeTest, AddWidgetLinksChildToParentAndManagerOnce) {
    RecordingWidget* parentWidget = AddRecorder("parent", 10, 20, 100, 100);
    RecordingWidget* child = AddRecorder("child", 5, 6, 10, 10, parentWidget);

    EXPECT_EQ(parentWidget, child->parent);
    EXPECT_EQ(manager, child->manager);
    EXPECT_TRUE(child->inTree);
    // Absolute positions add up along the parents: 10 + 5 = 15 across and 20 + 6 = 26 down.
    EXPECT_EQ(15, child->GetPosAbs().x);
    EXPECT_EQ(26, child->GetPosAbs().y);

    // Adding null or a child that is already linked changes nothing, so the count stays at 1.
    parentWidget->AddWidget(nullptr);
    parentWidget->AddWidget(child);
    EXPECT_EQ(1u, parentWidget->children.size());
}

TEST_F(WidgetTreeTest, AddingModalWidgetMakesItTheManagersModalWidget) {
    RecordingWidget* host = AddRecorder("host", 0, 0, 10, 10);
    RecordingWidget* dialog = new RecordingWidget("dialog", &log);
    dialog->modal = true;
    // The name given to AddWidget replaces the constructor's "dialog". The modal flag is set
    // beforehand because the add itself hands the widget to the manager.
    host->AddWidget(dialog, "named");
    EXPECT_EQ("named", dialog->GetName());
    EXPECT_EQ(dialog, manager->modalWidget);

    // The request alone frees the manager's modal place; no update has to run first.
    dialog->SetRemoveRequest(true, false);
    EXPECT_EQ(nullptr, manager->modalWidget);
}

TEST_F(WidgetTreeTest, RemoveAllWidgetsDeletesWholeSubtreeButKeepsContainer) {
    RecordingWidget* root = AddRecorder("root", 0, 0, 10, 10);
    RecordingWidget* a = AddRecorder("a", 0, 0, 10, 10, root);
    AddRecorder("a1", 0, 0, 10, 10, a);
    AddRecorder("b", 0, 0, 10, 10, root);

    root->RemoveAllWidgets(true, true);

    EXPECT_TRUE(root->children.empty());
    EXPECT_TRUE(KEOWidgetContainer::IsAlive(root));
    // Children go before their parent and siblings in the order they were added. The root is
    // spared, so it leaves no entry.
    EXPECT_EQ((CallLog{"deleted:a1", "deleted:a", "deleted:b"}), log);
}

TEST_F(WidgetTreeTest, RemoveWidgetIgnoresWidgetsThatAreNotChildren) {
    RecordingWidget* a = AddRecorder("a", 0, 0, 10, 10);
    RecordingWidget* b = AddRecorder("b", 0, 0, 10, 10);
    // The delete flag must have no effect here, since b is a sibling of a and not its child.
    a->RemoveWidget(b, true);
    EXPECT_TRUE(KEOWidgetContainer::IsAlive(b));
    EXPECT_TRUE(b->inTree);
    EXPECT_TRUE(log.empty());
}

TEST_F(WidgetTreeTest, SetRemoveRequestKeepsOwnDeleteFlagOnlyWhenAsked) {
    RecordingWidget* menu = AddRecorder("menu", 0, 0, 10, 10);
    RecordingWidget* child = AddRecorder("child", 0, 0, 10, 10, menu);

    // The second argument spares only the widget it is called on: the menu loses its delete flag
    // while the child below gets one.
    menu->SetRemoveRequest(true, true);
    EXPECT_TRUE(menu->removeRequest);
    EXPECT_FALSE(menu->deleteOnRemove);
    EXPECT_TRUE(child->removeRequest);
    EXPECT_TRUE(child->deleteOnRemove);

    // Without that argument the flag is set again, so an earlier exemption does not stick.
    menu->SetRemoveRequest(true, false);
    EXPECT_TRUE(menu->deleteOnRemove);
}

TEST_F(WidgetTreeTest, UpdateAllSkipsChildrenOfDisabledAndRemovedWidgets) {
    RecordingWidget* container = AddRecorder("container", 0, 0, 10, 10);
    RecordingWidget* child = AddRecorder("child", 0, 0, 10, 10, container);
    RecordingWidget* removed = AddRecorder("removed", 0, 0, 10, 10);
    container->logUpdates = child->logUpdates = removed->logUpdates = true;

    container->SetDisabled(true);
    removed->removeRequest = true;
    // The qualified call runs the container's own UpdateAll, whatever the manager's class
    // overrides. A disabled widget is still updated itself and only its children are passed over,
    // while a widget marked for removal gets no update at all.
    manager->KEOWidgetContainer::UpdateAll();
    EXPECT_EQ((CallLog{"update:container"}), log);

    log.clear();
    container->SetDisabled(false);
    manager->KEOWidgetContainer::UpdateAll();
    EXPECT_EQ((CallLog{"update:container", "update:child"}), log);
}

TEST_F(WidgetTreeTest, ReplacingTheMouseMoveListenerNeverDeletesIt) {
    // A widget that is its own listener, as the board and the manual menu are.
    class SelfListening : public KEOWidget, public KEOMouseMoveListener {
    public:
        SelfListening() : KEOWidget(0) { SetMouseMoveListener(this); }
    };
    SelfListening* widget = new SelfListening();
    manager->AddWidget(widget);
    // Both a repeated set and a set to null replace a listener that is the widget itself; a setter
    // that deleted the old one would destroy the widget in the middle of the call.
    widget->SetMouseMoveListener(widget);
    widget->SetMouseMoveListener(nullptr);
    EXPECT_TRUE(KEOWidgetContainer::IsAlive(widget));
    EXPECT_EQ(nullptr, widget->GetMouseMoveListener());
}

TEST_F(WidgetTreeTest, DeletingWidgetDirectlyUnlinksItFromParentAndChildren) {
    RecordingWidget* parentWidget = AddRecorder("parent", 0, 0, 10, 10);
    RecordingWidget* middle = AddRecorder("middle", 0, 0, 10, 10, parentWidget);
    RecordingWidget* child = AddRecorder("child", 0, 0, 10, 10, middle);

    delete middle;

    EXPECT_TRUE(parentWidget->children.empty());
    EXPECT_EQ(nullptr, child->parent);
    EXPECT_FALSE(child->inTree);
    // The orphan survived its parent and belongs to no tree now, so the test has to delete it.
    delete child;
}

}  // namespace
