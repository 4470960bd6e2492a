#ifndef KEOWIDGETMANAGER_H
#define KEOWIDGETMANAGER_H

#include "ui/KEOWidgetContainer.h"
#include "core/TKEOPoint.h"

class KEOInputEvent;
class KEOWidget;

// The root of the widget tree and the only consumer of the input queue. Once per frame it
// routes every queued event (to the modal widget, else the dragged object, else the tutorial
// widget, else the focus widget, else the whole tree), runs drag and drop and swipe detection,
// and then carries out the removals requested during the frame.
class KEOWidgetManager : public KEOWidgetContainer {
public:
    explicit KEOWidgetManager(unsigned id);
    // Deletes the whole tree.
    ~KEOWidgetManager() override;

    int GetType() const override;
    void Update() override;
    // The tree, then the dragged object above everything.
    void DrawAll(KEOGraphics* g) override;
    // DrawAll without the top-level widget drawnLater, which its caller draws over what it
    // draws after the tree.
    void DrawAllBut(KEOGraphics* g, const KEOWidget* drawnLater);

    void SetFocus(KEOWidget* w);
    void ClearFocus() { focusWidget = nullptr; }
    KEOWidget* GetFocus() const { return focusWidget; }
    // While w is set, the touches that no modal widget or dragged object takes go to w alone; a
    // button outside it that the finger holds down is let go now, as for a modal widget.
    void SetTutorialWidget(KEOWidget* w);
    KEOWidget* GetTutorialWidget() const { return tutorialWidget; }
    KEOWidgetContainer* GetModalWidget() const { return modalWidget; }
    // From now on w takes every touch. A button outside it that the finger holds down would
    // never hear the touch end, so it is let go (as if the finger had left it) now.
    void SetModalWidget(KEOWidgetContainer* w);
    // Lets go of every button outside keep that the finger holds down, as SetModalWidget does,
    // for a caller that turns the touches to keep by other means (the focus).
    void LetGoOfButtonsOutside(const KEOWidgetContainer* keep);
    KEOWidgetContainer* GetDraggedWidget() const { return draggedWidget; }
    bool IsDragging() const { return dragging; }
    void PutInFront(KEOWidget* w);
    // Sets the touch reaction of every plain button with that id; returns how many changed.
    int SetWidgetsMouseVisible(unsigned id, bool flag);

    // Routes one event as Update does for each queued one (the driver and tests feed events
    // through here too).
    void RouteInputEvent(KEOInputEvent* e);
    // Called by every container's destructor: clears the focus, modal, tutorial and dragged
    // pointers to w and ends a drag that w carries.
    void ForgetWidget(KEOWidgetContainer* w);
    // Called when w leaves the tree, deleted or not: a tutorial widget that is w or lies inside it
    // is let go, so no touch is routed to a widget out of the tree. (The focus survives a removal
    // without deletion: menus are taken out and put back with it.)
    void ForgetRemovedWidget(KEOWidgetContainer* w);

    // Every widget manager that exists.
    static const std::vector<KEOWidgetManager*>& LiveManagers();

    TKEOPoint<int> touchStart;
    TKEOPoint<int> touchLast;
    unsigned touchStartTime;
    bool dragging;
    KEOWidgetContainer* draggedWidget;
    KEOWidget* focusWidget;
    float eventX;
    float eventY;
    KEOWidgetContainer* modalWidget;
    KEOWidget* tutorialWidget;

private:
    // True while a release finishes a drag: the drop's own cancel walk follows.
    bool finishingDrop = false;

    void HelperHandleInput(KEOWidgetContainer* c, KEOInputEvent* e, bool& handled);
    // Each step returns false when c did not survive the callbacks it made.
    bool HandleDragStart(KEOWidgetContainer* c, KEOInputEvent* e, bool& handled, bool& started);
    bool HandleButtonInput(KEOWidgetContainer* c, KEOInputEvent* e, bool& handled);
    bool HandleKeyboardInput(KEOWidgetContainer* c, KEOInputEvent* e);
    void HandleGestureInput(KEOWidgetContainer* c, KEOInputEvent* e);
    void HandleDragObjectInput(KEOInputEvent* e);
    void SendObjectDragEventsToChildren(KEOWidgetContainer* c, unsigned objectId, int px, int py);
    void SendObjectDropEventsToChildren(KEOWidgetContainer* c, unsigned objectId, int px, int py, bool& dropped);
    void SendObjectDragCancelledToChildren(KEOWidgetContainer* c, unsigned objectId, int px, int py);
    void CancelDragOver(KEOWidgetContainer* c, unsigned objectId);
    void HandleRemoveRequests(KEOWidgetContainer* c);
    int SetWidgetsMouseVisible(KEOWidgetContainer* c, unsigned id, bool flag);
    void ReleasePressedButtons(KEOWidgetContainer* c, const KEOWidgetContainer* keep);
    void DrawDraggedObject(KEOGraphics* g);
};

// The global widget manager, created by KEOApplication::DoInit and deleted by DoQuit.
extern KEOWidgetManager* keoWidgetManager;

#endif
