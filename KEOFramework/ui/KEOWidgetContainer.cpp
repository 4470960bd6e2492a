#include "ui/KEOWidgetContainer.h"

#include "ui/KEODragObject.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetManager.h"

#include <algorithm>
#include <unordered_set>

namespace {
// Every container between its constructor and its destructor. Input callbacks may delete
// widgets at any moment; walks ask here before they touch a widget again. Never freed, so
// widgets deleted during static destruction still find it.
std::unordered_set<const KEOWidgetContainer*>& LiveContainers() {
    static auto* live = new std::unordered_set<const KEOWidgetContainer*>();
    return *live;
}
}  // namespace

KEOWidgetContainer::KEOWidgetContainer(unsigned widgetId)
    : id(widgetId),
      manager(nullptr),
      parent(nullptr),
      x(0),
      y(0),
      width(0),
      height(0),
      buffer(nullptr),
      dragObject(nullptr),
      dirty(true),
      removeRequest(false),
      deleteOnRemove(false),
      inTree(false),
      modal(false),
      buffered(false),
      clickBoxSet(false),
      keyboardListener(nullptr),
      mouseMoveListener(nullptr),
      disabled(false),
      dragOver(false),
      clipping(false) {
    LiveContainers().insert(this);
}

KEOWidgetContainer::~KEOWidgetContainer() {
    DetachFromTree();
    LiveContainers().erase(this);
    FreeBuffer();
    delete dragObject;
    dragObject = nullptr;
}

void KEOWidgetContainer::DetachFromTree() {
    // Compared as containers: the widget part of this object is already destroyed.
    if (inTree && IsAlive(parent)) {
        parent->children.remove_if([this](KEOWidget* c) { return static_cast<KEOWidgetContainer*>(c) == this; });
    }
    parent = nullptr;
    inTree = false;
    // Children outlive a container that does not own them; they must not reach back to it.
    for (KEOWidget* child : children) {
        if (!IsAlive(child)) continue;
        child->parent = nullptr;
        child->inTree = false;
    }
    children.clear();
    // A copy: ending a drag notifies widgets, whose handlers could make or delete a manager.
    std::vector<KEOWidgetManager*> managers = KEOWidgetManager::LiveManagers();
    for (KEOWidgetManager* m : managers) {
        if (m != this) m->ForgetWidget(this);
    }
}

bool KEOWidgetContainer::IsAlive(const KEOWidgetContainer* w) { return w && LiveContainers().count(w) != 0; }

void KEOWidgetContainer::OnDragEnter(unsigned) {}
void KEOWidgetContainer::OnDragLeave(unsigned) {}
void KEOWidgetContainer::OnDragMove(unsigned, const TKEOPoint<int>&) {}
void KEOWidgetContainer::OnDragCancelled(unsigned) {}

int KEOWidgetContainer::GetType() const { return KEO_WIDGET_TYPE_CONTAINER; }

void KEOWidgetContainer::AddWidget(KEOWidget* w) {
    if (!w) return;
    // A menu opened again before its removal was carried out is still a child; a second entry
    // would route and draw it twice.
    if (!HasChild(w)) children.push_back(w);
    w->inTree = true;
    w->manager = manager;
    w->parent = this;
    KEOWidgetManager* m = LiveManager();
    if (w->modal && m) m->SetModalWidget(w);
}

void KEOWidgetContainer::AddWidget(KEOWidget* w, std::string name) {
    if (!w) return;
    w->SetName(name);
    AddWidget(w);
}

void KEOWidgetContainer::SetRemoveRequest(bool deleteWidget, bool keepDeleteFlag) {
    removeRequest = true;
    if (!keepDeleteFlag) deleteOnRemove = deleteWidget;
    KEOWidgetManager* m = LiveManager();
    if (modal && m && m->modalWidget == this) m->modalWidget = nullptr;
    for (KEOWidget* child : children) child->SetRemoveRequest(deleteWidget, false);
}

void KEOWidgetContainer::RemoveWidget(KEOWidget* w, bool deleteWidget) {
    if (!w || !HasChild(w)) return;
    // Before the children go: the manager finds what lies inside w through their parents.
    if (KEOWidgetManager* m = LiveManager()) m->ForgetRemovedWidget(w);
    w->RemoveAllWidgets(deleteWidget, true);
    w->parent = nullptr;
    w->inTree = false;
    KEOWidgetManager* m = LiveManager();
    if (m && m->modalWidget == w) m->modalWidget = nullptr;
    children.remove(w);
    if (deleteWidget) delete w;
}

void KEOWidgetContainer::RemoveAllWidgets(bool deleteWidgets, bool recursive) {
    while (!children.empty()) {
        KEOWidget* child = children.front();
        if (recursive) child->RemoveAllWidgets(deleteWidgets, recursive);
        RemoveWidget(child, deleteWidgets);
    }
}

bool KEOWidgetContainer::ObjectDropped(unsigned short) { return false; }
void KEOWidgetContainer::ObjectDragStarted() {}
void KEOWidgetContainer::Update() {}

void KEOWidgetContainer::UpdateAll() {
    if (removeRequest) return;
    Update();
    if (!IsAlive(this) || disabled) return;
    for (KEOWidget* child : SnapshotChildren()) {
        if (!IsAlive(this)) return;
        if (IsStillChild(child) && !child->removeRequest) child->UpdateAll();
    }
}

void KEOWidgetContainer::DrawSurface(KEOGraphics*) {}
void KEOWidgetContainer::Draw(KEOGraphics*) {}

void KEOWidgetContainer::DrawAll(KEOGraphics* g) { DrawAllWithout(g, nullptr); }

void KEOWidgetContainer::DrawAllWithout(KEOGraphics* g, const KEOWidget* leftOut) {
    if (!g) return;
    g->PushState();
    if (clipping) g->SetClipRect(clipRect);
    g->EnableClipping(clipping);
    g->Translate(TKEOPoint<int>(x, y));
    if (dirty && buffered) DrawBufferedContent(g);
    Draw(g);
    dirty = false;
    for (KEOWidget* child : children) {
        if (child->visible && child != leftOut) child->DrawAll(g);
    }
    g->PopState();
}

void KEOWidgetContainer::DrawBufferedContent(KEOGraphics* g) {
    // A widget drawn before its first Resize has no buffer yet: it is drawn once it has one.
    if (!buffer) return;
    KEOGraphics* bufferGraphics = buffer->GetGraphics();
    if (!bufferGraphics) return;
    bufferGraphics->SetFont(g->GetFont());
    DrawSurface(bufferGraphics);
    delete bufferGraphics;
}

void KEOWidgetContainer::MarkDirty() { dirty = buffered; }
void KEOWidgetContainer::FocusLost() {}
void KEOWidgetContainer::SetClickBox(TKEORect<int>) {}
void KEOWidgetContainer::ClearClickBox() {}

TKEOPoint<int> KEOWidgetContainer::GetPosAbs() const {
    TKEOPoint<int> pos(x, y);
    if (parent) pos += parent->GetPosAbs();
    return pos;
}

TKEORect<int> KEOWidgetContainer::GetRectAbs() const {
    TKEOPoint<int> pos = GetPosAbs();
    return TKEORect<int>(pos.x, pos.y, width, height);
}

void KEOWidgetContainer::SetDragObject(KEODragObject* object) {
    if (object == dragObject) return;
    delete dragObject;
    dragObject = object;
}

bool KEOWidgetContainer::HasChild(const KEOWidget* w) const {
    return std::find(children.begin(), children.end(), w) != children.end();
}

void KEOWidgetContainer::DragMove(unsigned objectId, const TKEOPoint<int>& local) {
    if (!dragOver) {
        OnDragEnter(objectId);
        dragOver = true;
    }
    OnDragMove(objectId, local);
}

void KEOWidgetContainer::DragLeave(unsigned objectId) {
    if (!dragOver) return;
    OnDragLeave(objectId);
    dragOver = false;
}

void KEOWidgetContainer::DragCancelled(unsigned objectId) {
    DragLeave(objectId);
    OnDragCancelled(objectId);
}

std::vector<KEOWidget*> KEOWidgetContainer::SnapshotChildren() const {
    return std::vector<KEOWidget*>(children.begin(), children.end());
}

KEOWidgetManager* KEOWidgetContainer::LiveManager() const { return IsAlive(manager) ? manager : nullptr; }

// Every way into a child list sets parent and inTree and every way out clears them, so this
// stands for the linear search of the list.
bool KEOWidgetContainer::IsStillChild(const KEOWidget* w) const { return IsAlive(w) && w->parent == this && w->inTree; }

void KEOWidgetContainer::FreeBuffer() {
    if (!buffer) return;
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    if (renderer) {
        renderer->FreeSurface(buffer);
    } else {
        // Without a renderer there is no texture left to release, only the object.
        delete buffer;
    }
    buffer = nullptr;
}
