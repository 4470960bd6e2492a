#ifndef KEOWIDGETCONTAINER_H
#define KEOWIDGETCONTAINER_H

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "core/TKEOPoint.h"
#include "core/TKEORect.h"

class KEODragObject;
class KEOGraphics;
class KEOKeyboardListener;
class KEOMouseMoveListener;
class KEOSurface;
class KEOWidget;
class KEOWidgetManager;

// Values of GetType().
enum KEOWidgetTypeEnum {
    KEO_WIDGET_TYPE_CONTAINER = 0,
    KEO_WIDGET_TYPE_WIDGET = 1,
    KEO_WIDGET_TYPE_MANAGER = 2,
    KEO_WIDGET_TYPE_BUTTON = 3,
    KEO_WIDGET_TYPE_CHECKBOX = 4,
    KEO_WIDGET_TYPE_MENU = 5
};

// A node of the widget tree. A container does not own its children: they are deleted only when
// they are removed with deletion requested. It owns its drag object and its off-screen buffer.
// Positions are relative to the parent; click boxes and pick rectangles are screen coordinates.
class KEOWidgetContainer {
public:
    typedef std::function<bool(unsigned widgetId, unsigned objectId)> DropCallback;

    explicit KEOWidgetContainer(unsigned id);

    KEOWidgetContainer(const KEOWidgetContainer&) = delete;
    KEOWidgetContainer& operator=(const KEOWidgetContainer&) = delete;

    // Drag notifications while a dragged object is over the widget; the base ignores them.
    virtual void OnDragEnter(unsigned objectId);
    virtual void OnDragLeave(unsigned objectId);
    virtual void OnDragMove(unsigned objectId, const TKEOPoint<int>& local);
    virtual void OnDragCancelled(unsigned objectId);

    // Leaves the parent's list, forgets the children (without deleting them) and clears every
    // widget manager's pointers to this widget, so no event is ever routed to freed memory.
    virtual ~KEOWidgetContainer();

    virtual int GetType() const;

    virtual void AddWidget(KEOWidget* w);
    virtual void AddWidget(KEOWidget* w, std::string name);
    virtual void SetRemoveRequest(bool deleteWidget, bool keepDeleteFlag);
    virtual void RemoveWidget(KEOWidget* w, bool deleteWidget);
    virtual void RemoveAllWidgets(bool deleteWidgets, bool recursive);

    // Asked when an object is dropped on the widget; true takes it.
    virtual bool ObjectDropped(unsigned short objectId);
    virtual void ObjectDragStarted();

    virtual void Update();
    virtual void UpdateAll();
    // Draws the content into the buffer of a buffered widget (or wherever g points).
    virtual void DrawSurface(KEOGraphics* g);
    virtual void Draw(KEOGraphics* g);
    virtual void DrawAll(KEOGraphics* g);
    virtual void MarkDirty();
    virtual void FocusLost();
    virtual void SetClickBox(TKEORect<int> r);
    virtual void ClearClickBox();

    unsigned GetID() const { return id; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool GetDisabled() const { return disabled; }
    void SetDisabled(bool value) { disabled = value; }
    bool IsModal() const { return modal; }
    TKEORect<int> GetClipRect() const { return clipRect; }
    bool IsClippingEnabled() const { return clipping; }
    KEOMouseMoveListener* GetMouseMoveListener() const { return mouseMoveListener; }
    // The listener is not owned, so replacing it never deletes the old one (often the widget
    // itself).
    void SetMouseMoveListener(KEOMouseMoveListener* listener) { mouseMoveListener = listener; }
    TKEOPoint<int> GetPosAbs() const;
    // The rectangle in screen coordinates: GetPosAbs() and the size.
    TKEORect<int> GetRectAbs() const;
    // Replaces the drag object, deleting the one it held.
    void SetDragObject(KEODragObject* object);
    bool HasChild(const KEOWidget* w) const;

    // Drag state helpers used by the widget manager.
    void DragMove(unsigned objectId, const TKEOPoint<int>& local);
    void DragLeave(unsigned objectId);
    void DragCancelled(unsigned objectId);

    // True while w points to a container that has been constructed and not yet destroyed.
    static bool IsAlive(const KEOWidgetContainer* w);

    unsigned id;
    std::list<KEOWidget*> children;
    KEOWidgetManager* manager;
    KEOWidgetContainer* parent;
    int x;
    int y;
    int width;
    int height;
    KEOSurface* buffer;
    KEODragObject* dragObject;
    bool dirty;
    bool removeRequest;
    bool deleteOnRemove;
    bool inTree;
    bool modal;
    bool buffered;
    bool clickBoxSet;
    TKEORect<int> clickBox;
    DropCallback dropCallback;
    KEOKeyboardListener* keyboardListener;
    KEOMouseMoveListener* mouseMoveListener;
    bool disabled;
    bool dragOver;
    TKEORect<int> clipRect;
    bool clipping;

    // The children as they stand now, for walks whose callbacks may change the list.
    std::vector<KEOWidget*> SnapshotChildren() const;
    // True when w is still alive and still one of this container's children.
    bool IsStillChild(const KEOWidget* w) const;

protected:
    void DrawBufferedContent(KEOGraphics* g);
    // DrawAll without the child leftOut (null leaves nothing out).
    void DrawAllWithout(KEOGraphics* g, const KEOWidget* leftOut);
    // Gives the buffer back to the renderer.
    void FreeBuffer();
    // The tree's manager while it exists; null outside a tree or once the manager is gone.
    KEOWidgetManager* LiveManager() const;

private:
    void DetachFromTree();
};

#endif
