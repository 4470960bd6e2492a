/*
 * Turns the frame's queued input into callbacks on a tree of widgets. Each event goes to one
 * target, and the walk below that target visits children before their parent, trying drag start,
 * button, keyboard and gesture handling in that order. Once a drag starts, later events move or
 * drop the dragged object instead of walking the tree for input. Callbacks may delete widgets, so
 * walks use snapshots and check IsAlive and IsStillChild after every call out, while ForgetWidget
 * clears the manager's own pointers. Requested removals wait until the frame's events are done.
 */
#include "ui/KEOWidgetManager.h"

#include "ui/KEODragObject.h"
#include "gfx/KEOGraphics.h"
#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "ui/KEOKeyboardListener.h"
#include "ui/KEOMouseMoveListener.h"
#include "core/KEOTimer.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetButton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

KEOWidgetManager* keoWidgetManager = nullptr;

namespace {
// Beyond these distances a touch is a swipe; a swipe leans at most this far across its axis.
const int SWIPE_MIN_DISTANCE = 51;
const int SWIPE_MAX_CROSS_DISTANCE = 149;

// The list is allocated once and never freed, so it is still usable if a manager is destroyed
// during static destruction.
std::vector<KEOWidgetManager*>& Managers() {
    static auto* managers = new std::vector<KEOWidgetManager*>();
    return *managers;
}

bool IsTouch(const KEOInputEvent* e) {
    return e->type == KEO_INPUT_TOUCH_BEGAN || e->type == KEO_INPUT_TOUCH_ENDED || e->type == KEO_INPUT_TOUCH_MOVED ||
           e->type == KEO_INPUT_TOUCH_CANCELLED;
}

// Both types are cast to KEOWidgetButton once this test passes, so a type may be added here only
// if its class derives from it.
bool IsButtonType(int type) { return type == KEO_WIDGET_TYPE_BUTTON || type == KEO_WIDGET_TYPE_CHECKBOX; }

// A click box replaces the widget's own rectangle entirely; the two are not combined.
TKEORect<int> ButtonHitRect(const KEOWidgetContainer* c) { return c->clickBoxSet ? c->clickBox : c->GetRectAbs(); }

// The moment the finger touched, lifted or moved, on the millisecond clock. The queue is drained
// once per frame, and a frame in which a computer player thinks can hold a touch back for a long
// while; a swipe's duration counts from the touch itself, not from the frame that handled it.
// An event without a time stamp counts at the moment it is handled.
unsigned TouchMillis(const KEOInputEvent* e) {
    // The event's time stamp is in seconds: 12.3456 becomes 12346 ms.
    if (e->timestamp <= 0.0) return KEOTimerGetSystemMillis();
    return static_cast<unsigned>(std::llround(e->timestamp * 1000.0));
}
}  // namespace

KEOWidgetManager::KEOWidgetManager(unsigned managerId)
    : KEOWidgetContainer(managerId),
      touchStartTime(0),
      dragging(false),
      draggedWidget(nullptr),
      focusWidget(nullptr),
      eventX(0),
      eventY(0),
      modalWidget(nullptr),
      tutorialWidget(nullptr) {
    manager = this;
    Managers().push_back(this);
}

KEOWidgetManager::~KEOWidgetManager() {
    // The manager leaves the live list before its tree is deleted, so code that goes through
    // LiveManagers() while the widgets die no longer finds it. The pointers are cleared here by
    // hand for the same reason.
    std::vector<KEOWidgetManager*>& managers = Managers();
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
    draggedWidget = nullptr;
    focusWidget = nullptr;
    modalWidget = nullptr;
    tutorialWidget = nullptr;
    RemoveAllWidgets(true, true);
    // Another manager may be the global one by now, and then it must stay.
    if (keoWidgetManager == this) keoWidgetManager = nullptr;
}

const std::vector<KEOWidgetManager*>& KEOWidgetManager::LiveManagers() { return Managers(); }

int KEOWidgetManager::GetType() const { return KEO_WIDGET_TYPE_MANAGER; }

void KEOWidgetManager::Update() {
    if (keoInput) {
        std::list<KEOInputEvent*>& queue = keoInput->queue;
        // Handlers may queue new events (the driver does); those wait for the next frame.
        std::list<KEOInputEvent*> frameEvents;
        // The swap empties the input queue at once and hands its events to this frame, so handlers
        // can append to the queue without disturbing the loop.
        frameEvents.swap(queue);
        for (KEOInputEvent* e : frameEvents) {
            // Input switched off by a handler drops the rest of the frame's events too.
            if (!keoInput || !keoInput->IsInputDisabled()) RouteInputEvent(e);
            // The events belong to this loop after the swap, so those skipped because input is
            // disabled are freed as well.
            delete e;
        }
    }
    // Runs even without an input object. A widget whose removal was requested by one event
    // therefore stays in the tree for the remaining events of the frame.
    HandleRemoveRequests(this);
}

// Exactly one branch runs and there is no fallback: what the modal widget leaves unhandled is not
// offered to the tree, and a drag in progress receives nothing while a modal widget is set. The
// event still belongs to the caller.
void KEOWidgetManager::RouteInputEvent(KEOInputEvent* e) {
    if (!e) return;
    eventX = static_cast<float>(e->x);
    eventY = static_cast<float>(e->y);
    bool handled = false;
    if (modalWidget) {
        HelperHandleInput(modalWidget, e, handled);
    } else if (draggedWidget) {
        HandleDragObjectInput(e);
    } else if (tutorialWidget) {
        HelperHandleInput(tutorialWidget, e, handled);
    } else if (focusWidget) {
        HelperHandleInput(focusWidget, e, handled);
    } else {
        HelperHandleInput(this, e, handled);
    }
}

// Offers the event to the subtree of c, deepest widgets first. Once handled is set the remaining
// siblings are skipped, but the ancestors still run their own steps; of those, only the button
// step looks at handled.
void KEOWidgetManager::HelperHandleInput(KEOWidgetContainer* c, KEOInputEvent* e, bool& handled) {
    // A disabled widget cuts off its whole subtree, not just itself.
    if (!IsAlive(c) || c->disabled) return;
    for (KEOWidget* child : c->SnapshotChildren()) {
        if (handled || !IsAlive(c)) break;
        // An earlier sibling's callback may have deleted or moved this child, so the snapshot's
        // pointer is checked before it is used.
        if (c->IsStillChild(child)) HelperHandleInput(child, e, handled);
    }
    if (!IsAlive(c)) return;
    bool started = false;
    // A false result means c is gone. A started drag claims the touch, so the button and gesture
    // steps of c are skipped too.
    if (!HandleDragStart(c, e, handled, started) || started) return;
    if (!HandleButtonInput(c, e, handled)) return;
    if (!HandleKeyboardInput(c, e)) return;
    HandleGestureInput(c, e);
}

bool KEOWidgetManager::HandleDragStart(KEOWidgetContainer* c, KEOInputEvent* e, bool& handled, bool& started) {
    KEODragObject* object = c->dragObject;
    if (!object || e->type != KEO_INPUT_TOUCH_BEGAN) return true;
    int px = static_cast<int>(e->x);
    int py = static_cast<int>(e->y);
    // A pick rectangle, when there is one, decides alone where the object can be grabbed;
    // otherwise the whole widget is the handle.
    TKEORect<int> pick = object->pickRect ? *object->pickRect : c->GetRectAbs();
    if (!pick.Contains(px, py)) return true;
    started = true;
    handled = true;
    // Set before the callbacks, so that ForgetWidget can clear it if one of them deletes c.
    draggedWidget = c;
    object->CentreOn(px, py);
    c->ObjectDragStarted();
    if (!IsAlive(c)) return false;
    if (!c->dragObject) {
        // The widget gave up its object as the drag began: there is nothing left to drag.
        if (draggedWidget == c) draggedWidget = nullptr;
        return true;
    }
    // The object is read from c again because ObjectDragStarted may have replaced it, which
    // deletes the one held in the local pointer.
    if (c->dragObject->startCallback) c->dragObject->startCallback(c->dragObject->objectId);
    return IsAlive(c);
}

bool KEOWidgetManager::HandleButtonInput(KEOWidgetContainer* c, KEOInputEvent* e, bool& handled) {
    if (!IsButtonType(c->GetType())) return true;
    KEOWidgetButton* button = static_cast<KEOWidgetButton*>(c);
    if (!button->GetMouseVisible()) return true;
    int px = static_cast<int>(e->x);
    int py = static_cast<int>(e->y);
    // Computed once before the callbacks, so a button that moves in MouseEnter or MouseLeave is
    // still judged by where it was when the event arrived.
    bool inside = ButtonHitRect(c).Contains(px, py);
    if (!handled && (e->type == KEO_INPUT_TOUCH_MOVED || e->type == KEO_INPUT_TOUCH_BEGAN)) {
        if (inside) {
            button->MouseEnter();
        } else {
            button->MouseLeave();
        }
        if (!IsAlive(c)) return false;
        if (inside && e->type == KEO_INPUT_TOUCH_BEGAN) {
            // The button decides whether it takes the press: returning false lets the walk go on
            // to other widgets.
            handled = button->MouseDown();
            if (!IsAlive(c)) return false;
        }
    }
    if (!handled && e->type == KEO_INPUT_TOUCH_ENDED) {
        // A release always ends the hover first, even inside the button; MouseUp follows only when
        // the finger lifts over it.
        button->MouseLeave();
        if (!IsAlive(c)) return false;
        if (inside) {
            handled = button->MouseUp();
            if (!IsAlive(c)) return false;
        }
    }
    return true;
}

// Nothing marks a key event as handled, so every enabled widget with a keyboard listener that the
// walk reaches receives it.
bool KEOWidgetManager::HandleKeyboardInput(KEOWidgetContainer* c, KEOInputEvent* e) {
    if (!c->keyboardListener || e->type != KEO_INPUT_KEYBOARD) return true;
    if (e->subType == KEO_INPUT_KEY_TEXT) {
        std::string text = e->text;
        c->keyboardListener->KeyPressed(text);
    } else if (e->subType == KEO_INPUT_KEY_RETURN) {
        c->keyboardListener->KeyInputEnded();
    }
    return IsAlive(c);
}

void KEOWidgetManager::HandleGestureInput(KEOWidgetContainer* c, KEOInputEvent* e) {
    KEOMouseMoveListener* listener = c->mouseMoveListener;
    if (!listener || !IsTouch(e)) return;
    unsigned now = TouchMillis(e);
    // Unsigned subtraction stays right when the clock wraps: with 32 bits, a start at 4294967290
    // and a time of 10 give 16 ms. For a beginning touch the value is not used.
    unsigned ms = now - touchStartTime;
    TKEOPoint<int> p(static_cast<int>(e->x), static_cast<int>(e->y));
    switch (e->type) {
        case KEO_INPUT_TOUCH_CANCELLED:
            // The drag is reported as ending at the last recorded point, so this must come before
            // the points are reset.
            listener->MouseDragEnded(touchStart, touchLast, ms);
            touchStart = TKEOPoint<int>();
            touchLast = TKEOPoint<int>();
            touchStartTime = 0;
            break;
        case KEO_INPUT_TOUCH_BEGAN:
            touchStartTime = now;
            touchStart = p;
            touchLast = p;
            break;
        case KEO_INPUT_TOUCH_ENDED: {
            // Start minus end, so a positive dx means the finger went left: from x 300 to 200
            // gives 100 and MOUSEMOVE_LEFT. A positive dy likewise means up.
            int dx = touchStart.x - p.x;
            int dy = touchStart.y - p.y;
            // Both limits are inclusive and the horizontal test comes first, so 51 across with 149
            // down is still a horizontal swipe. With 200 both ways neither test passes, and the
            // touch ends as a drag if it had moved.
            if (std::abs(dx) >= SWIPE_MIN_DISTANCE && std::abs(dy) <= SWIPE_MAX_CROSS_DISTANCE) {
                dragging = false;
                listener->MouseMove(dx > 0 ? MOUSEMOVE_LEFT : MOUSEMOVE_RIGHT, touchStart, p, ms);
            } else if (std::abs(dy) >= SWIPE_MIN_DISTANCE && std::abs(dx) <= SWIPE_MAX_CROSS_DISTANCE) {
                dragging = false;
                listener->MouseMove(dy > 0 ? MOUSEMOVE_UP : MOUSEMOVE_DOWN, touchStart, p, ms);
            } else if (dragging) {
                dragging = false;
                listener->MouseDragEnded(touchStart, p, ms);
            }
            break;
        }
        case KEO_INPUT_TOUCH_MOVED:
            dragging = true;
            listener->MouseDrag(touchStart, touchLast, p, ms);
            // Updated after the call, so the listener gets the previous point and the new one and
            // can work out the step between them.
            touchLast = p;
            break;
        default: break;
    }
}

void KEOWidgetManager::HandleDragObjectInput(KEOInputEvent* e) {
    KEODragObject* object = draggedWidget->dragObject;
    if (!object) {
        // The dragged widget dropped its object during the drag: the drag is over.
        draggedWidget = nullptr;
        return;
    }
    unsigned objectId = object->objectId;
    int px = static_cast<int>(e->x);
    int py = static_cast<int>(e->y);
    if (e->type == KEO_INPUT_TOUCH_MOVED) {
        object->CentreOn(px, py);
        SendObjectDragEventsToChildren(this, objectId, px, py);
    } else if (e->type == KEO_INPUT_TOUCH_ENDED) {
        // The callbacks below may delete the carrier and its object; only the id is used after.
        finishingDrop = true;
        // The release runs in a fixed order: the end callback, the search for a taker, then the
        // cancel walk, which runs whether or not the object was taken. draggedWidget is cleared
        // last, and finishingDrop keeps ForgetWidget from starting a cancel walk of its own if the
        // carrier is deleted on the way.
        if (object->endCallback) object->endCallback(objectId);
        bool dropped = false;
        SendObjectDropEventsToChildren(this, objectId, px, py, dropped);
        SendObjectDragCancelledToChildren(this, objectId, px, py);
        draggedWidget = nullptr;
        finishingDrop = false;
    }
}

// Tells every widget whether the dragged object is over it, children before parents. No widget can
// claim the move, so a child and its parent under the same point both hear it.
void KEOWidgetManager::SendObjectDragEventsToChildren(KEOWidgetContainer* c, unsigned objectId, int px, int py) {
    // A notification that deleted the carrier has ended the drag: the walk stops with it.
    for (KEOWidget* child : c->SnapshotChildren()) {
        if (!IsAlive(c) || !draggedWidget) return;
        if (c->IsStillChild(child)) SendObjectDragEventsToChildren(child, objectId, px, py);
    }
    if (!IsAlive(c) || !draggedWidget) return;
    TKEORect<int> rect = c->GetRectAbs();
    if (rect.Contains(px, py)) {
        // The position is passed relative to the widget: a point at x 130 over a widget at x 100
        // arrives as 30.
        c->DragMove(objectId, TKEOPoint<int>(px - rect.x, py - rect.y));
    } else {
        c->DragLeave(objectId);
    }
    // Only plain buttons show the hover during a drag; checkboxes are left out here, unlike in
    // HandleButtonInput.
    if (!IsAlive(c) || c->GetType() != KEO_WIDGET_TYPE_BUTTON) return;
    KEOWidgetButton* button = static_cast<KEOWidgetButton*>(c);
    if (!button->GetMouseVisible()) return;
    if (ButtonHitRect(c).Contains(px, py)) {
        button->MouseEnter();
    } else {
        button->MouseLeave();
    }
}

void KEOWidgetManager::SendObjectDropEventsToChildren(KEOWidgetContainer* c, unsigned objectId, int px, int py,
                                                      bool& dropped) {
    // Children are asked before their parent and earlier siblings before later ones; the first to
    // take the object ends the search.
    for (KEOWidget* child : c->SnapshotChildren()) {
        if (dropped || !IsAlive(c)) return;
        if (c->IsStillChild(child)) SendObjectDropEventsToChildren(child, objectId, px, py, dropped);
    }
    if (dropped || !IsAlive(c) || !c->GetRectAbs().Contains(px, py)) return;
    unsigned widgetId = c->id;
    // The id and the callback are copied because ObjectDropped may delete c. Calling the copy also
    // keeps the function object alive if the callback itself deletes the widget.
    DropCallback callback = c->dropCallback;
    dropped = c->ObjectDropped(static_cast<unsigned short>(objectId));
    if (!dropped && callback && IsAlive(c)) dropped = callback(widgetId, objectId);
}

void KEOWidgetManager::SendObjectDragCancelledToChildren(KEOWidgetContainer* c, unsigned objectId, int px, int py) {
    for (KEOWidget* child : c->SnapshotChildren()) {
        if (!IsAlive(c)) return;
        if (c->IsStillChild(child)) SendObjectDragCancelledToChildren(child, objectId, px, py);
    }
    // Chosen by the release point, whereas CancelDragOver has no point to go by and relies on the
    // dragOver flag.
    if (IsAlive(c) && c->GetRectAbs().Contains(px, py)) c->DragCancelled(objectId);
}

void KEOWidgetManager::CancelDragOver(KEOWidgetContainer* c, unsigned objectId) {
    for (KEOWidget* child : c->SnapshotChildren()) {
        if (!IsAlive(c)) return;
        if (c->IsStillChild(child)) CancelDragOver(child, objectId);
    }
    if (IsAlive(c) && c->dragOver) c->DragCancelled(objectId);
}

void KEOWidgetManager::ForgetWidget(KEOWidgetContainer* w) {
    if (!w) return;
    // Pointers are only compared here, apart from the drag object's id read from w when w is the
    // carrier.
    if (focusWidget && static_cast<KEOWidgetContainer*>(focusWidget) == w) focusWidget = nullptr;
    if (tutorialWidget && static_cast<KEOWidgetContainer*>(tutorialWidget) == w) tutorialWidget = nullptr;
    if (modalWidget == w) modalWidget = nullptr;
    if (draggedWidget == w) {
        unsigned objectId = w->dragObject ? w->dragObject->objectId : 0;
        // Cleared before the walk, so callbacks run by CancelDragOver already see that the drag is
        // over.
        draggedWidget = nullptr;
        // The object went with its widget: whatever it was over hears that the drag is off.
        if (!finishingDrop) CancelDragOver(this, objectId);
    }
}

namespace {

// Whether inner is outer or lies somewhere below it.
bool IsWithin(const KEOWidgetContainer* inner, const KEOWidgetContainer* outer) {
    // A null inner gives false, so callers need not check that a tutorial widget is set.
    for (const KEOWidgetContainer* w = inner; w; w = w->parent) {
        if (w == outer) return true;
    }
    return false;
}

}  // namespace

void KEOWidgetManager::ForgetRemovedWidget(KEOWidgetContainer* w) {
    if (w && IsWithin(tutorialWidget, w)) tutorialWidget = nullptr;
}

void KEOWidgetManager::HandleRemoveRequests(KEOWidgetContainer* c) {
    for (auto it = c->children.begin(); it != c->children.end();) {
        KEOWidget* child = *it;
        // The child's own subtree is dealt with first, so requests below it are carried out before
        // the child itself may be deleted.
        HandleRemoveRequests(child);
        if (!child->removeRequest) {
            ++it;
            continue;
        }
        ForgetRemovedWidget(child);
        child->inTree = false;
        child->parent = nullptr;
        // Only the removed widget itself loses the focus here; a focus on a widget below it stays.
        if (focusWidget == child) focusWidget = nullptr;
        // The child is out of the list, its parent link is null and the iterator has moved on
        // before the delete, so its destructor cannot disturb this loop.
        it = c->children.erase(it);
        if (child->deleteOnRemove) delete child;
    }
}

void KEOWidgetManager::DrawAll(KEOGraphics* g) { DrawAllBut(g, nullptr); }

void KEOWidgetManager::DrawAllBut(KEOGraphics* g, const KEOWidget* drawnLater) {
    DrawAllWithout(g, drawnLater);
    DrawDraggedObject(g);
}

void KEOWidgetManager::DrawDraggedObject(KEOGraphics* g) {
    if (!g || !draggedWidget || !draggedWidget->dragObject) return;
    KEODragObject* object = draggedWidget->dragObject;
    // A draw callback takes precedence over the surface; with neither, nothing is drawn.
    if (object->drawCallback) {
        object->drawCallback(object, object->position, g);
    } else if (object->surface) {
        g->DrawImage(object->surface, object->position);
    }
}

void KEOWidgetManager::SetFocus(KEOWidget* w) {
    // Unlike ClearFocus, this tells the old widget. hasFocus is set last, so focusing the same
    // widget again leaves it focused.
    if (focusWidget) focusWidget->FocusLost();
    focusWidget = w;
    if (w) w->hasFocus = true;
}

void KEOWidgetManager::SetModalWidget(KEOWidgetContainer* w) {
    // Only a new, non-null widget releases buttons; clearing the modal widget or setting the same
    // one again does not.
    const bool taken = w && w != modalWidget;
    modalWidget = w;
    if (taken) ReleasePressedButtons(this, w);
}

void KEOWidgetManager::SetTutorialWidget(KEOWidget* w) {
    const bool taken = w && w != tutorialWidget;
    tutorialWidget = w;
    if (taken) ReleasePressedButtons(this, w);
}

// Null means do nothing; passed on, it would match no widget and release every button in the tree.
void KEOWidgetManager::LetGoOfButtonsOutside(const KEOWidgetContainer* keep) {
    if (keep) ReleasePressedButtons(this, keep);
}

void KEOWidgetManager::ReleasePressedButtons(KEOWidgetContainer* c, const KEOWidgetContainer* keep) {
    // Spares keep and everything below it, while its ancestors and their other children are still
    // visited.
    if (c == keep) return;
    for (KEOWidget* child : c->SnapshotChildren()) {
        if (!IsAlive(c)) return;
        if (c->IsStillChild(child)) ReleasePressedButtons(child, keep);
    }
    // MouseLeave goes to every button reached, without checking whether it is pressed.
    if (IsAlive(c) && IsButtonType(c->GetType())) static_cast<KEOWidgetButton*>(c)->MouseLeave();
}

void KEOWidgetManager::PutInFront(KEOWidget* w) {
    // Without this check push_back would add a widget that was never in the list.
    if (!w || !HasChild(w)) return;
    children.remove(w);
    children.push_back(w);
}

int KEOWidgetManager::SetWidgetsMouseVisible(unsigned buttonId, bool flag) {
    return SetWidgetsMouseVisible(this, buttonId, flag);
}

int KEOWidgetManager::SetWidgetsMouseVisible(KEOWidgetContainer* c, unsigned buttonId, bool flag) {
    int changed = 0;
    // Counts every matching button, even one that already had this setting. The walk uses the live
    // child list, so SetMouseVisible must not change it.
    if (c->GetType() == KEO_WIDGET_TYPE_BUTTON && c->id == buttonId) {
        static_cast<KEOWidgetButton*>(c)->SetMouseVisible(flag);
        ++changed;
    }
    for (KEOWidget* child : c->children) changed += SetWidgetsMouseVisible(child, buttonId, flag);
    return changed;
}
