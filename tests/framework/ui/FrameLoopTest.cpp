// The widget tree inside the real frame loop: the headless platform queues the touches, the
// application's update routes them, its draw draws the tree.
#include "HeadlessApp.h"

#include <string>
#include <vector>

#include "app/KEOApplication.h"
#include "ui/KEOButtonListener.h"
#include "ui/KEODragObject.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"

namespace {

typedef std::vector<std::string> CallLog;

// Takes the drop in the drag test. It shares the test's log, so its entry can be ordered against
// those of the button and the drag callbacks.
class DropTarget : public KEOWidget {
public:
    explicit DropTarget(CallLog* l) : KEOWidget(20), log(l) {}
    // Returns true to take the drop. The id logged is the drag object's, 33 in this test, not the
    // widget's own 20.
    bool ObjectDropped(unsigned short objectId) override {
        log->push_back("dropped:" + std::to_string(objectId));
        return true;
    }
    CallLog* log;
};

// A screen with a button at (20, 20, 80, 40), a card at (20, 200, 40, 40) that can be dragged,
// a target at (300, 200, 100, 100) and a panel that slides in from below.
class TreeApplication : public KEOApplication, public KEOButtonListener {
public:
    explicit TreeApplication(CallLog* l) : log(l) {}

    void Start() override {
        KEOWidgetButton* button = KEONEW KEOWidgetButton(7, this);
        button->Resize(20, 20, 80, 40);
        keoWidgetManager->AddWidget(button);

        card = KEONEW KEOWidget(10);
        card->Resize(20, 200, 40, 40);
        // The picture has the card's size, 40 by 40. The application keeps the pointer itself,
        // because Quit still has to free it once the tree is gone.
        picture = renderer->CreateSurface(40, 40, 32, true);
        KEODragObject* object = KEONEW KEODragObject(33, nullptr);
        object->surface = picture;
        // Both callbacks write into the log that the test owns, so the expected list can fix their
        // order against the target's own entry.
        object->startCallback = [this](unsigned id) { log->push_back("start:" + std::to_string(id)); };
        object->endCallback = [this](unsigned id) { log->push_back("end:" + std::to_string(id)); };
        card->SetDragObject(object);
        keoWidgetManager->AddWidget(card);

        DropTarget* target = KEONEW DropTarget(log);
        target->Resize(300, 200, 100, 100);
        keoWidgetManager->AddWidget(target);

        panel = KEONEW KEOWidget(30);
        panel->Resize(0, 320, 480, 100);
        keoWidgetManager->AddWidget(panel);
        // Slides the panel up by 100 pixels in 500 ms of the widget clock, from y 320 to y 220.
        panel->DoMove({0, 320}, {0, 220}, 500, 0, 0, 0);
    }
    void Draw() override {
        KEOGraphics g(nullptr);
        keoWidgetManager->DrawAll(&g);
    }
    void Quit() override {
        // The tree goes first: the card's drag object points at the picture.
        keoWidgetManager->RemoveAllWidgets(true, true);
        renderer->FreeSurface(picture);
    }
    bool ButtonPress(unsigned id) override {
        log->push_back("press:" + std::to_string(id));
        return true;
    }
    bool ButtonDepress(unsigned id) override {
        log->push_back("depress:" + std::to_string(id));
        return true;
    }

    CallLog* log;
    KEOWidget* card = nullptr;
    KEOWidget* panel = nullptr;
    KEOSurface* picture = nullptr;
};

class FrameLoopTest : public HeadlessApp {
protected:
    // Launches the application through a factory that also stores the pointer in a local captured
    // by reference, so a test gets the typed object that the harness runs. Returns null when the
    // launch fails, which is why the tests assert on it before using it.
    TreeApplication* Start() {
        TreeApplication* made = nullptr;
        bool launched = Launch([this, &made] {
            made = new TreeApplication(&log);
            return made;
        });
        return launched ? made : nullptr;
    }
    CallLog log;
};

TEST_F(FrameLoopTest, TapPressesTheButtonAndDragDropsTheCardOnTheTarget) {
    TreeApplication* app = Start();
    ASSERT_NE(nullptr, app);
    harness->StepFrames(2);

    // The tap hits the centre of the button, which spans x 20 to 100 and y 20 to 60. The drag goes
    // from the card's centre, (40, 220), to the target's centre, (350, 250).
    harness->Tap(60, 40);
    harness->Drag(40, 220, 350, 250, 300);
    harness->StepFrames(2);

    // The order matters here: the drag object's end callback runs before the target is told of the
    // drop.
    EXPECT_EQ((CallLog{"press:7", "depress:7", "start:33", "end:33", "dropped:33"}), log);
    EXPECT_EQ(nullptr, keoWidgetManager->GetDraggedWidget());
    EXPECT_FALSE(harness->IsTerminated());
}

TEST_F(FrameLoopTest, PanelSlidesInOnTheWidgetClock) {
    TreeApplication* app = Start();
    ASSERT_NE(nullptr, app);
    // Half of the 500 ms slide has passed, so y must lie strictly between its ends; an exact value
    // would depend on how frames fall. The next wait brings the total to 650 ms, past the end of
    // the slide.
    harness->Wait(250);
    EXPECT_GT(app->panel->y, 220);
    EXPECT_LT(app->panel->y, 320);
    harness->Wait(400);
    EXPECT_EQ(220, app->panel->y);
    EXPECT_FALSE(app->panel->IsMoving());
}

}  // namespace
