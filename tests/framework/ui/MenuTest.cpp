/*
 * Drives menus through registration, opening, closing and deletion by way of the menu manager. A
 * test registers a SlidingMenu under a name and opens it by that name, then runs frames that
 * advance the virtual clock, and the menu's own Update moves its state on from the slide and the
 * clock. Closing and deleting a menu that is in the tree only leave a request, which a later frame
 * carries out, so the tests look at the registry and the tree separately. The menus write into the
 * fixture's log, which shows the order of deletions and late draws.
 */
#include "UiTestSupport.h"

#include <algorithm>

#include "ui/KEOMenuBase.h"

namespace {

// A menu as the game builds them: slides in on Open, switches to open when the slide ends,
// slides out on StartClose and closes itself after a wait; its widgets are made in Open.
class SlidingMenu : public KEOMenuBase {
public:
    SlidingMenu(CallLog* l, const std::string& label) : log(l), label(label) {}
    ~SlidingMenu() override { log->push_back("deleted:" + label); }

    // Makes a new item at each opening, because Close has the children deleted. The slide from y
    // 320 to 0 takes 300 ms, and Update waits for its end.
    void Open(unsigned mode) override {
        KEOMenuBase::Open(mode);
        Resize(0, 320, 480, 320);
        KEOWidget* item = new KEOWidget(0);
        AddWidget(item);
        DoMove({0, 320}, {0, 0}, 300, 0, 0, 0);
    }
    // Moves the state on after the base update. An opening menu counts as open once its slide has
    // stopped. A closing one waits for more than 200 ms since StartClose, the length of the slide
    // out; in steps of 16 ms the first value past that is 208.
    void Update() override {
        KEOMenuBase::Update();
        if (menuState == KEO_MENU_OPENING && !moving) menuState = KEO_MENU_OPEN;
        if (menuState == KEO_MENU_CLOSING && KEOWidget::GetClockTime() - closeStartTime > 200) {
            keoMenuManager->Close(name);
            menuState = KEO_MENU_CLOSED;
        }
    }
    // Starts only the slide out and the wait. The menu stays in the tree until Update closes it
    // through the manager.
    void StartClose() override {
        menuState = KEO_MENU_CLOSING;
        closeStartTime = KEOWidget::GetClockTime();
        DoMove({0, 0}, {0, 320}, 200, 0, 0, 0);
    }
    void Close() override {
        // Deletes the children but keeps the menu itself, since the registry still holds it for
        // the next opening.
        SetRemoveRequest(true, true);
        KEOMenuBase::Close();
    }
    void DrawAfter(KEOGraphics*) override { log->push_back("drawAfter:" + label); }

    CallLog* log;
    std::string label;
};

class MenuTest : public UiTest {
protected:
    // Registers a new menu whose log label equals its name. The registry owns it from then on, and
    // the fixture's TearDown deletes it through DeleteAll.
    SlidingMenu* Register(const std::string& name) {
        SlidingMenu* menu = new SlidingMenu(&log, name);
        EXPECT_TRUE(keoMenuManager->AddMenu(name, menu));
        return menu;
    }
    // Steps the clock by 16 ms before each frame. Frames(30) covers 480 ms, enough for the 300 ms
    // slide in; Frames(20) covers 320 ms, enough for the 200 ms wait and the removal after it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            KEOTimerAdvanceVirtualClock(16);
            Frame();
        }
    }
};

TEST_F(MenuTest, StatesFollowOpeningAndClosing) {
    SlidingMenu* menu = Register("Options");
    EXPECT_EQ(KEO_MENU_CLOSED, menu->GetMenuState());
    EXPECT_EQ("Options", menu->GetMenuName());
    EXPECT_EQ(0u, menu->GetID());
    EXPECT_FALSE(menu->modal);

    keoMenuManager->Open("Options", false, 0);
    EXPECT_EQ(KEO_MENU_OPENING, menu->GetMenuState());
    // The menu counts as open and is in the tree from the call on, not only when its slide has
    // ended.
    EXPECT_TRUE(keoMenuManager->IsOpen("Options"));
    EXPECT_TRUE(menu->inTree);

    Frames(30);
    EXPECT_EQ(KEO_MENU_OPEN, menu->GetMenuState());
    EXPECT_EQ(0, menu->y);

    menu->StartClose();
    EXPECT_EQ(KEO_MENU_CLOSING, menu->GetMenuState());
    Frames(20);
    EXPECT_EQ(KEO_MENU_CLOSED, menu->GetMenuState());
    EXPECT_FALSE(keoMenuManager->IsOpen("Options"));
    EXPECT_FALSE(menu->inTree);
    EXPECT_TRUE(menu->children.empty());
    EXPECT_TRUE(manager->children.empty());

    // The registry keeps the menu for its next opening.
    keoMenuManager->Open("Options", false, 0);
    Frames(30);
    EXPECT_EQ(KEO_MENU_OPEN, menu->GetMenuState());
    // One child rather than two: the item of the first opening was deleted when the menu left the
    // tree.
    EXPECT_EQ(1u, menu->children.size());
}

TEST_F(MenuTest, OpenedMenuJoinsTheTopOfTheTreeOnce) {
    RecordingWidget* earlier = AddRecorder("earlier", 0, 0, 10, 10);
    SlidingMenu* menu = Register("Main");
    keoMenuManager->Open("Main", false, 0);
    EXPECT_EQ(menu, manager->children.back());

    // Closed and opened again before the removal was carried out: one entry, removal cancelled.
    keoMenuManager->Close("Main");
    keoMenuManager->Open("Main", false, 0);
    EXPECT_EQ(1, std::count(manager->children.begin(), manager->children.end(), menu));
    Frame();
    EXPECT_TRUE(menu->inTree);
    EXPECT_EQ((std::list<KEOWidget*>{earlier, menu}), manager->children);
}

TEST_F(MenuTest, PendingRemovalOutsideTheTreeDoesNotStopOpening) {
    SlidingMenu* menu = Register("Shop");
    // Sets the flag on a menu that is not in the tree. Opening has to clear it, or the next frame
    // would take the menu straight out again.
    menu->removeRequest = true;
    keoMenuManager->Open("Shop", false, 0);
    EXPECT_FALSE(menu->removeRequest);
    Frame();
    EXPECT_TRUE(menu->inTree);
}

TEST_F(MenuTest, UnknownNamesChangeNothingAndOpeningWarns) {
    testing::internal::CaptureStdout();
    keoMenuManager->Open("Nowhere", false, 0);
    keoMenuManager->Close("Nowhere");
    bool open = keoMenuManager->IsOpen("Nowhere");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(open);
    EXPECT_EQ(nullptr, keoMenuManager->GetMenu("Nowhere"));
    EXPECT_TRUE(manager->children.empty());
    EXPECT_NE(std::string::npos, out.find("WARN"));
    EXPECT_NE(std::string::npos, out.find("Nowhere"));
    // Three calls used the unknown name but only one line was printed, so closing and asking stay
    // silent.
    EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n'));
}

TEST_F(MenuTest, TakenNameIsRefusedAndTheCallerKeepsTheMenu) {
    SlidingMenu* first = Register("Profile");
    // A menu on the stack works here only because a refused menu stays with the caller; the
    // registry deletes the menus it accepts.
    SlidingMenu second(&log, "second");
    EXPECT_FALSE(keoMenuManager->AddMenu("Profile", &second));
    EXPECT_EQ(first, keoMenuManager->GetMenu("Profile"));
    EXPECT_EQ("", second.GetMenuName());
}

TEST_F(MenuTest, DeleteAllDeletesMenusInTheTreeAtTheNextUpdateAndOthersAtOnce) {
    Register("InTree");
    Register("Outside");
    keoMenuManager->Open("InTree", false, 0);

    // Both names leave the registry at once. The menu in the tree lives on until the frame carries
    // out its removal, so nothing is deleted while the tree may still be using it.
    keoMenuManager->DeleteAll();
    EXPECT_EQ((CallLog{"deleted:Outside"}), log);
    EXPECT_EQ(nullptr, keoMenuManager->GetMenu("InTree"));
    EXPECT_EQ(nullptr, keoMenuManager->GetMenu("Outside"));
    Frame();
    EXPECT_EQ((CallLog{"deleted:Outside", "deleted:InTree"}), log);
    EXPECT_TRUE(manager->children.empty());
}

TEST_F(MenuTest, MenuDeletedOutsideTheRegistryLeavesIt) {
    SlidingMenu* menu = Register("Barn");
    Register("Buy");
    keoMenuManager->Open("Barn", false, 0);
    // Deletes the menu through the tree, without asking the registry. The registry must drop its
    // entry then, or DrawAfter below would call a deleted menu.
    menu->SetRemoveRequest(true, false);
    Frame();
    EXPECT_EQ(nullptr, keoMenuManager->GetMenu("Barn"));
    log.clear();
    keoMenuManager->DrawAfter(nullptr);
    EXPECT_EQ((CallLog{"drawAfter:Buy"}), log);
}

TEST_F(MenuTest, DrawAfterReachesEveryMenuInRegistrationOrder) {
    // The names are not in alphabetical order, so a registry that walks them sorted would fail.
    // Opening Shop must not move it in the order either.
    for (const char* name : {"Main", "GameSetup", "Shop", "Profile", "Options", "Instructions", "DialogConfirm"}) {
        Register(name);
    }
    keoMenuManager->Open("Shop", false, 0);
    keoMenuManager->DrawAfter(nullptr);
    EXPECT_EQ((CallLog{"drawAfter:Main", "drawAfter:GameSetup", "drawAfter:Shop", "drawAfter:Profile",
                       "drawAfter:Options", "drawAfter:Instructions", "drawAfter:DialogConfirm"}),
              log);
}

TEST_F(MenuTest, MenuIsTheListenerOfItsOwnButtons) {
    class PressMenu : public KEOMenuBase {
    public:
        bool ButtonPress(unsigned id) override {
            pressed = id;
            return true;
        }
        unsigned pressed = 0;
    };
    PressMenu* menu = new PressMenu();
    keoMenuManager->AddMenu("Press", menu);
    keoMenuManager->Open("Press", false, 0);
    // The menu is passed as the button's listener, which works because the menu base is itself a
    // button listener. The touch that lands is enough for a press; no lift is queued.
    KEOWidgetButton* button = new KEOWidgetButton(12, menu);
    button->Resize(10, 10, 20, 20);
    menu->AddWidget(button);
    Began(15, 15);
    Frame();
    EXPECT_EQ(12u, menu->pressed);
}

}  // namespace
