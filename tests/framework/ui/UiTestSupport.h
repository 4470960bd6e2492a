/*
 * Gives the widget tests a world without a window: a virtual clock, an input queue, a widget
 * manager and a menu manager, set up afresh for each test. A test builds widgets, queues touches
 * or keys and calls Frame, which lets the manager route the queue to the widgets and their
 * listeners. The recording classes turn the calls they get into short strings in a log, and the
 * tests compare that log with an expected list. The log must outlive the widgets, since their
 * destructors write into it as well. The recording renderer and the fake font stand in for real
 * drawing and measuring in the same way.
 */
#ifndef UITESTSUPPORT_H
#define UITESTSUPPORT_H

// Small recording widgets and a frame driver for the widget tests: no window, no GL.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/KEOButtonListener.h"
#include "gfx/KEOFont.h"
#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "ui/KEOKeyboardListener.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOMouseMoveListener.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"

#include "StubPicture.h"

typedef std::vector<std::string> CallLog;

// Builds a log entry such as "draw:panel"; the overload with a value gives "enter:panel:33".
inline std::string Call(const std::string& what, const std::string& who) { return what + ":" + who; }
inline std::string Call(const std::string& what, const std::string& who, unsigned value) {
    return what + ":" + who + ":" + std::to_string(value);
}

// A widget that writes every notification it gets into a shared log.
class RecordingWidget : public KEOWidget {
public:
    // The log is only borrowed. The name is set in the body because it is a member of the base
    // class, whose constructor takes only the id here.
    RecordingWidget(const std::string& widgetName, CallLog* callLog, unsigned widgetId = 0)
        : KEOWidget(widgetId), log(callLog) {
        name = widgetName;
    }
    ~RecordingWidget() override { log->push_back(Call("deleted", name)); }

    void OnDragEnter(unsigned objectId) override { log->push_back(Call("enter", name, objectId)); }
    void OnDragLeave(unsigned objectId) override { log->push_back(Call("leave", name, objectId)); }
    // Adds the position to the entry, as in "move:panel:33@5,6".
    void OnDragMove(unsigned objectId, const TKEOPoint<int>& local) override {
        log->push_back(Call("move", name, objectId) + "@" + std::to_string(local.x) + "," + std::to_string(local.y));
    }
    void OnDragCancelled(unsigned objectId) override { log->push_back(Call("cancelled", name, objectId)); }
    // Logs the drop whether or not it is taken. The answer is false unless the test sets
    // acceptsDrop.
    bool ObjectDropped(unsigned short objectId) override {
        log->push_back(Call("dropped", name, objectId));
        return acceptsDrop;
    }
    void ObjectDragStarted() override { log->push_back(Call("dragStarted", name)); }
    // Logs before the base update, and only on request, since an entry in every frame would bury
    // the others.
    void Update() override {
        if (logUpdates) log->push_back(Call("update", name));
        KEOWidget::Update();
    }
    // Replaces the base drawing and never touches the graphics object, so a tree of these widgets
    // can be drawn with null.
    void Draw(KEOGraphics*) override { log->push_back(Call("draw", name)); }
    void FocusLost() override { log->push_back(Call("focusLost", name)); }

    CallLog* log;
    bool acceptsDrop = false;
    bool logUpdates = false;
};

// A button listener that logs and answers as told.
class RecordingButtonListener : public KEOButtonListener {
public:
    explicit RecordingButtonListener(CallLog* callLog) : log(callLog) {}
    // Logs first, then gives the answer stored in the field. A test changes the field to see what
    // the button does with a false.
    bool ButtonPress(unsigned id) override {
        log->push_back("press:" + std::to_string(id));
        return pressResult;
    }
    bool ButtonDepress(unsigned id) override {
        log->push_back("depress:" + std::to_string(id));
        return depressResult;
    }
    // Entering and leaving are logged too, so a touch on a button leaves "mouseEnter:1" before
    // "press:1".
    void ButtonMouseEnter(unsigned id) override { log->push_back("mouseEnter:" + std::to_string(id)); }
    void ButtonMouseLeave(unsigned id) override { log->push_back("mouseLeave:" + std::to_string(id)); }

    CallLog* log;
    bool pressResult = true;
    bool depressResult = true;
};

// A font whose every character is `advance` pixels wide; it remembers the lines it draws.
class FakeFont : public KEOFont {
public:
    // Sets the height and spacing fields of the base class. A text box adds the two for a line: 12
    // and 3 make 15 pixels.
    FakeFont(int lineHeight, int spacing, int charAdvance) : KEOFont("fake_font", ""), advance(charAdvance) {
        height = lineHeight;
        lineSpacing = spacing;
    }
    // Counts bytes, so a character that takes two bytes in UTF-8 counts twice. "abc" at an advance
    // of 10 is 30 wide.
    int GetStringWidth(const std::string& text) override { return static_cast<int>(text.size()) * advance; }
    void DrawString(KEOGraphics*, const std::string& text, int x, int y) override {
        lines.push_back(text + "@" + std::to_string(x) + "," + std::to_string(y));
    }

    int advance;
    std::vector<std::string> lines;
};

// A renderer that draws nothing and writes the pictures it is asked to draw, and the targets it
// draws into, into a log.
class RecordingRenderer : public KEORenderer {
public:
    // Creating the object makes it the shared renderer, and destroying it clears that again, so no
    // pointer to a dead renderer stays behind.
    RecordingRenderer() { KEORenderer::SetSharedRenderer(this); }
    ~RecordingRenderer() override { KEORenderer::SetSharedRenderer(nullptr); }

    // Gives "?" for null, for a surface that is not a StubPicture and for a picture without a
    // label, so it can be called with any surface.
    std::string NameOf(KEOSurface* s) const {
        StubPicture* fake = dynamic_cast<StubPicture*>(s);
        return fake && !fake->label.empty() ? fake->label : "?";
    }
    void Name(StubPicture* s, const std::string& name) { s->label = name; }

    bool SetRenderContext(KEORenderContext* c) override {
        // Logs only a change of target: setting the same one twice gives one entry. A context that
        // is not a surface, null included, is logged as the screen.
        if (c != context) {
            KEOSurface* s = dynamic_cast<KEOSurface*>(c);
            if (s)
                log.push_back("target:" + NameOf(s));
            else
                log.push_back("target:screen");
        }
        context = c;
        return true;
    }
    KEORenderContext* GetRenderContext() override { return context; }
    void Destroy() override { context = nullptr; }
    // Pictures asked for by name are not loaded; callers get null.
    KEOSurface* CreateSurface(const std::string&) override { return nullptr; }
    // Names the buffers in the order they are made, "buffer1", "buffer2" and so on, so a log tells
    // them apart. The last two arguments are ignored. The caller owns the result and gives it back
    // through FreeSurface.
    KEOSurface* CreateSurface(unsigned w, unsigned h, unsigned char, bool) override {
        StubPicture* s = new StubPicture(w, h);
        Name(s, "buffer" + std::to_string(++buffersMade));
        return s;
    }
    // Null is accepted and not counted. A freed surface that is the current target is dropped as
    // target first, so the context never points at deleted memory.
    void FreeSurface(KEOSurface* s) override {
        if (s) ++buffersFreed;
        if (context == s) context = nullptr;
        delete s;
    }
    // Reports failure while no target is set.
    bool BeginRender() override { return context != nullptr; }
    // Only the end of drawing into a surface is logged; ending on the screen leaves no entry.
    void EndRender() override {
        if (dynamic_cast<KEOSurface*>(context)) log.push_back("end:" + NameOf(dynamic_cast<KEOSurface*>(context)));
    }
    void PresentRender() override {}
    void SaveState() override {}
    void RestoreState() override {}
    void Clear(const KEOColor&) override {}
    void Clear(const TKEORect<int>&, const KEOColor&) override {}
    // Stores the rectangle even while clipping is off; it shows in the log only once SetClipping
    // turns clipping on.
    void Clip(const TKEORect<int>& r) override { clip = r; }
    void Clip(int x, int y, int w, int h) override { clip = TKEORect<int>(x, y, w, h); }
    void SetClipping(bool on) override { clipping = on; }
    void RenderImage(const TKEOPoint<int>& p, KEOSurface* s) override { RenderImage(p.x, p.y, s); }
    // Fractions are cut off toward zero before logging, so 2.9 becomes 2 and -0.5 becomes 0.
    void RenderImage(const TKEOPoint<float>& p, KEOSurface* s) override {
        RenderImage(static_cast<int>(p.x), static_cast<int>(p.y), s);
    }
    // The other two overloads end here, so an image gives one entry whichever is called. With
    // clipping on it reads like "image:buffer1@10,20 clip 0,0,50,30".
    void RenderImage(int x, int y, KEOSurface* s) override {
        std::string entry = "image:" + NameOf(s) + "@" + std::to_string(x) + "," + std::to_string(y);
        if (clipping) {
            entry += " clip " + std::to_string(clip.x) + "," + std::to_string(clip.y) + "," +
                     std::to_string(clip.width) + "," + std::to_string(clip.height);
        }
        log.push_back(entry);
    }
    // From here on the drawing and state calls do nothing and leave no entry, so a log cannot show
    // whether they were made.
    void RenderSubImage(const TKEOPoint<int>&, const TKEORect<int>&, KEOSurface*) override {}
    void RenderSubImage(const TKEOPoint<float>&, const TKEORect<int>&, KEOSurface*) override {}
    void RenderSubImage(int, int, const TKEORect<int>&, KEOSurface*) override {}
    void RenderRect(const TKEORect<int>&) override {}
    void RenderRect(const TKEORect<float>&) override {}
    void RenderRect(int, int, int, int) override {}
    void RenderFilledRect(const TKEORect<int>&) override {}
    void RenderFilledRect(const TKEORect<float>&) override {}
    void RenderFilledRect(int, int, int, int) override {}
    void SetColor(const KEOColor&) override {}
    void SetColor(unsigned char, unsigned char, unsigned char, unsigned char) override {}
    void SetColor(float, float, float, float) override {}
    void SetAlpha(float) override {}
    void Rotate(unsigned short) override {}
    void Translate(float, float) override {}
    void Scale(float, float) override {}

    CallLog log;
    KEORenderContext* context = nullptr;
    TKEORect<int> clip;
    bool clipping = false;
    int buffersMade = 0;
    // Counts any surface that is not null. Compared with buffersMade, it tells whether the buffers
    // were given back.
    int buffersFreed = 0;
};

// A fresh widget manager, input queue, menu manager and a virtual widget clock for every test.
class UiTest : public testing::Test {
protected:
    // The virtual clock is switched on before the timer starts, so the widgets' time moves only
    // when a test advances it. The globals are set to the new objects because engine code and
    // tests reach them that way.
    void SetUp() override {
        KEOTimerUseVirtualClock(true, 10000);
        clock.reset(new KEOTimer());
        clock->Start();
        KEOWidget::SetClock(clock.get());
        keoInput = new KEOInput();
        manager = new KEOWidgetManager(0);
        keoWidgetManager = manager;
        keoMenuManager = new KEOMenuManager();
    }

    void TearDown() override {
        if (keoMenuManager) {
            // Deletes the menus outside the tree at once. Those inside it are only marked, and go
            // when the manager deletes its tree below.
            keoMenuManager->DeleteAll();
            delete keoMenuManager;
        }
        // May be null when a test has already deleted the manager; the delete then does nothing.
        delete manager;
        keoWidgetManager = nullptr;
        delete keoInput;
        keoInput = nullptr;
        // The widgets' shared clock pointer is cleared here because the timer itself dies with the
        // fixture right after.
        KEOWidget::SetClock(nullptr);
        KEOTimerUseVirtualClock(false);
    }

    // Puts a touch into the queue and hands the event over to it, so the test does not delete it.
    // Nothing reaches a widget before the next Frame, and several events queued together are
    // handled in one frame in their order.
    void Queue(int type, double px, double py) {
        KEOInputEvent* e = new KEOInputEvent();
        e->type = type;
        e->x = px;
        e->y = py;
        keoInput->AddInputEvent(e);
    }
    void Began(double px, double py) { Queue(KEO_INPUT_TOUCH_BEGAN, px, py); }
    void Moved(double px, double py) { Queue(KEO_INPUT_TOUCH_MOVED, px, py); }
    void Ended(double px, double py) { Queue(KEO_INPUT_TOUCH_ENDED, px, py); }
    void Cancelled(double px, double py) { Queue(KEO_INPUT_TOUCH_CANCELLED, px, py); }
    // Keys go through the same queue as touches, but carry a subtype and a text instead of a
    // position.
    void Key(int subType, const std::string& text) {
        KEOInputEvent* e = new KEOInputEvent();
        e->type = KEO_INPUT_KEYBOARD;
        e->subType = subType;
        e->text = text;
        keoInput->AddInputEvent(e);
    }
    // One frame of the application: the manager routes the queue, carries out removals, then
    // the tree updates.
    void Frame() { manager->UpdateAll(); }

    // A widget of the tree at (x, y, w, h), added to parent (the manager when null).
    RecordingWidget* AddRecorder(const std::string& widgetName, int px, int py, int w, int h,
                                 KEOWidgetContainer* parentWidget = nullptr) {
        RecordingWidget* widget = new RecordingWidget(widgetName, &log);
        widget->Resize(px, py, w, h);
        (parentWidget ? parentWidget : manager)->AddWidget(widget);
        return widget;
    }
    // The listener stays with the caller: tests pass an object of their own or the menu that holds
    // the button. Of two buttons at the same place the one added later lies on top.
    KEOWidgetButton* AddButton(unsigned id, int px, int py, int w, int h, KEOButtonListener* listener,
                               KEOWidgetContainer* parentWidget = nullptr) {
        KEOWidgetButton* button = new KEOWidgetButton(id, listener);
        button->Resize(px, py, w, h);
        (parentWidget ? parentWidget : manager)->AddWidget(button);
        return button;
    }

    std::unique_ptr<KEOTimer> clock;
    KEOWidgetManager* manager = nullptr;
    // A member of the fixture, so it still exists in TearDown, when the destructors of the
    // remaining widgets write their last entries.
    CallLog log;
};

#endif
