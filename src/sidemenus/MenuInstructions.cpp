/*
 * Shows the manual as three chapters, each a column on its own widget that a finger drags up and
 * down, with tabs to switch between them. Open builds all the widgets and starts the slide in;
 * Update turns the end of that slide into the open state, the only one in which ButtonPress acts.
 * StartClose begins the way out and Update completes it by time. The flag calledFromInGame decides
 * which menu comes back and which masks are drawn. MouseDrag relies on shownChapterWidget and
 * shownChapterHeight belonging to the same chapter.
 */
#include "sidemenus/MenuInstructions.h"

#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "ui/KEOMenuManager.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "sidemenus/ManualColumn.h"
#include "scene/MenuFadeInSwitch.h"
#include "scene/SceneHost.h"
#include "scene/SceneAssets.h"

#include <vector>

namespace {

const char* const IMAGE_BACKGROUND = "gamescreen.png";
const char* const IMAGE_BACK = "button_left_norm.png";
const char* const IMAGE_BACK_PRESSED = "button_left_hi.png";
const char* const IMAGE_TAB = "dialog_button2_norm";
const char* const IMAGE_TAB_CHOSEN = "dialog_button2_hi";
const char* const IMAGE_LAYER = "gameover_layer";
const char* const SOUND_CLICK = "SFX_04_Button_Click";
const char* const FONT_BODY = "default_font";
const char* const FONT_HEADLINE = "game_font";

const int BACK_X = 4;
const int BACK_Y = 250;
const int TAB_Y = 5;
// TAB_X, CHAPTER_TABS and TAB_KEYS are read with the same index, so entry i of each must describe
// the same chapter, i + 1.
const int TAB_X[MenuInstructions::CHAPTER_COUNT] = {30, 180, 330};
// The tab images end in a shadow that is not part of the touch box.
const int TAB_SHADOW = 5;
const unsigned CHAPTER_TABS[MenuInstructions::CHAPTER_COUNT] = {
    MenuInstructions::BUTTON_CHAPTER1, MenuInstructions::BUTTON_CHAPTER2, MenuInstructions::BUTTON_CHAPTER3};
const char* const TAB_KEYS[MenuInstructions::CHAPTER_COUNT] = {"Manual.Chapter1", "Manual.Chapter2", "Manual.Chapter3"};

// One element of chapter 1: a text (font and key) or an icon (picture, id, x, name, and how far
// below its top the next text starts).
struct ChapterRow {
    // Also decides which fields count: CreateChapter1 passes on only resource and keyOrName of a
    // text row, so the zeros in its other fields are not used.
    bool icon;
    const char* resource;
    const char* keyOrName;
    // Ids may repeat, as 9994 and 9997 do: AddIcon gives its buttons no listener, so these ids do
    // not reach ButtonPress.
    unsigned iconId;
    int iconX;
    int textBelow;
};

ChapterRow Body(const char* key) { return {false, FONT_BODY, key, 0, 0, 0}; }
ChapterRow Headline(const char* key) { return {false, FONT_HEADLINE, key, 0, 0, 0}; }
ChapterRow Icon(const char* image, unsigned id, int x, const char* name, int textBelow) {
    return {true, image, name, id, x, textBelow};
}
// The money actions' icons stand at the left edge, their texts 50 pixels below their tops.
ChapterRow ActionIcon(const char* image, unsigned id, const char* name) { return Icon(image, id, 0, name, 50); }

const std::vector<ChapterRow>& Chapter1Rows() {
    // Built on the first call and kept. The rows hold keys, not texts, so each Open looks the
    // texts up anew.
    static const std::vector<ChapterRow> rows = {
        Body("Manual.Chapter1.Text1"),
        Body("Manual.Chapter1.Text2"),
        Headline("Manual.Chapter1.Text3.HeadLine"),
        Body("Manual.Chapter1.Text3"),
        Icon("bubble_icon_bigbutton", 9993, 50, "img bigbutton", 60),
        Body("Manual.Chapter1.Text3.2"),
        Headline("Manual.Chapter1.Text4.HeadLine"),
        Body("Manual.Chapter1.Text4"),
        Icon("bubble_icon_wagon", 9994, 50, "img truckbutton", 45),
        Body("Manual.Chapter1.Text4.2"),
        Headline("Manual.Chapter1.Text13.HeadLine"),
        Body("Manual.Chapter1.Text13"),
        Body("Manual.Chapter1.Text14"),
        ActionIcon("moneyaction_icon_move", 9994, "img MA_move"),
        Body("Manual.Chapter1.Text14.2"),
        Body("Manual.Chapter1.Text15"),
        ActionIcon("moneyaction_icon_swap", 9995, "img MA_swap"),
        // Moving and swapping cost the same, so both share the one price text.
        Body("Manual.Chapter1.Text14.2"),
        Body("Manual.Chapter1.Text16"),
        ActionIcon("moneyaction_icon_buy", 9996, "img MA_buy"),
        Body("Manual.Chapter1.Text16.2"),
        Body("Manual.Chapter1.Text17"),
        ActionIcon("moneyaction_icon_sell", 9997, "img MA_sell"),
        Body("Manual.Chapter1.Text17.2"),
        Body("Manual.Chapter1.Text18"),
        ActionIcon("moneyaction_icon_expand", 9997, "img MA_expand"),
        Body("Manual.Chapter1.Text18.2"),
        Body("Manual.Chapter1.Text19"),
        Body("Manual.Chapter1.Text19.2"),
    };
    return rows;
}

// Fills a chapter made of body texts alone. The result is the top of the last one, which becomes
// the chapter's scroll limit.
int BuildTexts(KEOWidget* chapter, const std::vector<const char*>& keys) {
    ManualColumn column(chapter);
    for (const char* key : keys) column.AddText(FONT_BODY, key);
    return column.GetLastTextY();
}

KEOSurface* ImageOrLogged(const char* id) {
    KEOSurface* image = SceneAssets::Image(id);
    if (!image) KEO_LOG_ERROR("No picture '%s' for the manual; it is drawn as nothing.", id);
    return image;
}

TKEOPoint<float> At(float x, float y) { return TKEOPoint<float>(x, y); }

}  // namespace

MenuInstructions::MenuInstructions(SceneHost& screenHost)
    : KEOMenuBase(),
      KEOMouseMoveListener(),
      backgroundSurface(nullptr),
      chapter1Widget(nullptr),
      chapter2Widget(nullptr),
      chapter3Widget(nullptr),
      shownChapterWidget(nullptr),
      chapter1Height(0),
      chapter2Height(0),
      chapter3Height(0),
      shownChapterHeight(0),
      calledFromInGame(false),
      chapter1Tab(nullptr),
      chapter2Tab(nullptr),
      chapter3Tab(nullptr),
      host(screenHost) {
    SetMouseMoveListener(this);
    Resize(0, 0, 480, 320);
}

MenuInstructions::~MenuInstructions() {
    KEOResourceManager::SharedResourceManager()->ReleaseResource(IMAGE_BACKGROUND);
}

// Chapters count from 1 here, while the tab arrays count from 0. The result is null before the
// first Open and for a number outside 1 to 3.
KEOWidget* MenuInstructions::GetChapterWidget(int chapter) const {
    switch (chapter) {
        case 1: return chapter1Widget;
        case 2: return chapter2Widget;
        case 3: return chapter3Widget;
        default: return nullptr;
    }
}

int MenuInstructions::GetChapterHeight(int chapter) const {
    switch (chapter) {
        case 1: return chapter1Height;
        case 2: return chapter2Height;
        case 3: return chapter3Height;
        default: return 0;
    }
}

KEOWidgetButton* MenuInstructions::GetChapterTab(int chapter) const {
    switch (chapter) {
        case 1: return chapter1Tab;
        case 2: return chapter2Tab;
        case 3: return chapter3Tab;
        default: return nullptr;
    }
}

// Must be raised again for each opening from the game, because Close clears it.
void MenuInstructions::RaiseFlagCalledFromInGame() { calledFromInGame = true; }

void MenuInstructions::Open(unsigned mode) {
    (void)mode;
    // A menu reopened before its old widgets were removed would otherwise hold them beside the new
    // ones.
    DeletePendingChildren();
    backgroundSurface = ImageOrLogged(IMAGE_BACKGROUND);

    chapter1Widget = AddChapterWidget("Chaper 1 instruction widget");
    CreateChapter1();
    shownChapterWidget = chapter1Widget;
    // Copied after CreateChapter1, which sets chapter1Height; copied earlier, it would be an old
    // value and MouseDrag would stop at the wrong place.
    shownChapterHeight = chapter1Height;
    chapter2Widget = AddChapterWidget("Chaper 2 instruction widget");
    CreateChapter2();
    chapter3Widget = AddChapterWidget("Chaper 3 instruction widget");
    CreateChapter3();
    // Chapters 2 and 3 are built in advance but hidden, so switching later changes only visibility
    // and position.
    chapter2Widget->SetVisible(false);
    chapter3Widget->SetVisible(false);

    AddButton(BUTTON_BACK, IMAGE_BACK, IMAGE_BACK_PRESSED, BACK_X, BACK_Y, 0);
    KEOWidgetButton* tabs[CHAPTER_COUNT];
    for (int i = 0; i < CHAPTER_COUNT; ++i) {
        tabs[i] = AddButton(CHAPTER_TABS[i], i == 0 ? IMAGE_TAB_CHOSEN : IMAGE_TAB, IMAGE_TAB_CHOSEN, TAB_X[i], TAB_Y,
                            TAB_SHADOW);
        tabs[i]->SetText(SceneAssets::Text(TAB_KEYS[i]));
    }
    chapter1Tab = tabs[0];
    chapter2Tab = tabs[1];
    chapter3Tab = tabs[2];

    KEOMenuBase::Open(0);
    // Update waits for the end of this move before it sets the open state, so buttons pressed
    // during the slide do nothing.
    DoMove(At(-480, 0), At(0, 0), SLIDE_MILLIS, 0, 0, 0);
}

void MenuInstructions::DeletePendingChildren() {
    // Loops over a snapshot, because RemoveWidget changes the list of children during the loop.
    for (KEOWidget* child : SnapshotChildren()) {
        if (child->removeRequest) RemoveWidget(child, child->deleteOnRemove);
    }
}

KEOWidget* MenuInstructions::AddChapterWidget(const char* name) {
    KEOWidget* chapter = new KEOWidget(0);
    chapter->x = CHAPTER_X;
    chapter->y = CHAPTER_Y;
    AddWidget(chapter, name);
    return chapter;
}

KEOWidgetButton* MenuInstructions::AddButton(unsigned buttonId, const char* normalImage, const char* pressedImage,
                                             int bx, int by, int heightTrim) {
    KEOWidgetButton* button = new KEOWidgetButton(buttonId, this);
    button->imageNormal = ImageOrLogged(normalImage);
    button->imagePressed = ImageOrLogged(pressedImage);
    // A missing picture makes an empty button that nothing can touch.
    int w = SceneAssets::ImageWidth(button->imageNormal, 0);
    // The trim is also the fallback height, so a missing picture gives exactly 0, for a tab 5 - 5.
    // A tab picture 45 high gives a touch box of 40.
    int h = SceneAssets::ImageHeight(button->imageNormal, heightTrim) - heightTrim;
    button->Resize(bx, by, w, h);
    AddWidget(button);
    return button;
}

void MenuInstructions::CreateChapter1() {
    ManualColumn column(chapter1Widget);
    for (const ChapterRow& row : Chapter1Rows()) {
        if (row.icon) {
            column.AddIcon(row.iconId, row.resource, row.iconX, row.keyOrName, row.textBelow);
        } else {
            column.AddText(row.resource, row.keyOrName);
        }
    }
    // This is the top of the last text, not its end: with the chapter dragged up to minus this
    // height, that text stands at the menu's upper edge.
    chapter1Height = column.GetLastTextY();
}

void MenuInstructions::CreateChapter2() {
    chapter2Height =
        BuildTexts(chapter2Widget, {"Manual.Chapter2.Text1", "Manual.Chapter2.Text2", "Manual.Chapter2.Text3"});
}

void MenuInstructions::CreateChapter3() {
    chapter3Height =
        BuildTexts(chapter3Widget,
                   {"Manual.Chapter3.Text1", "Manual.Chapter3.Text2", "Manual.Chapter3.Text3", "Manual.Chapter3.Text4",
                    "Manual.Chapter3.Text5", "Manual.Chapter3.Text6", "Manual.Chapter3.Text7"});
}

bool MenuInstructions::ButtonPress(unsigned buttonId) {
    if (menuState != KEO_MENU_OPEN) return false;
    if (buttonId == BUTTON_BACK) {
        host.PlaySound(SOUND_CLICK);
        StartClose();
        return true;
    }
    for (int i = 0; i < CHAPTER_COUNT; ++i) {
        if (buttonId != CHAPTER_TABS[i]) continue;
        ShowChapter(i + 1);
        return true;
    }
    return false;
}

void MenuInstructions::ShowChapter(int chapter) {
    for (int i = 1; i <= CHAPTER_COUNT; ++i) {
        KEOWidgetButton* tab = GetChapterTab(i);
        if (tab) tab->imageNormal = SceneAssets::Image(i == chapter ? IMAGE_TAB_CHOSEN : IMAGE_TAB);
    }
    host.PlaySound(SOUND_CLICK);
    shownChapterHeight = GetChapterHeight(chapter);
    // Hiding comes before showing, so pressing the tab of the chapter already on view leaves it
    // visible; the other order would hide it. The Move at the end then takes the chapter back to
    // its beginning.
    if (shownChapterWidget) shownChapterWidget->SetVisible(false);
    shownChapterWidget = GetChapterWidget(chapter);
    if (!shownChapterWidget) return;
    shownChapterWidget->SetVisible(true);
    shownChapterWidget->Move(CHAPTER_X, CHAPTER_Y);
}

// A step that would carry the text past either end is dropped whole: the text stays put, and
// the finger's travel in that step is lost.
void MenuInstructions::MouseDrag(TKEOPoint<int>& start, TKEOPoint<int> previous, TKEOPoint<int> current, unsigned ms) {
    (void)start;
    (void)ms;
    if (!shownChapterWidget) return;
    int newY = shownChapterWidget->y + (current.y - previous.y);
    // With a height of 600 and the chapter at -590, a step of 20 upwards gives -610, which is
    // below -600 and is dropped; a step of 10 gives -600 and is taken.
    if (newY > CHAPTER_Y || newY < -shownChapterHeight) return;
    shownChapterWidget->Move(shownChapterWidget->x, newY);
}

// The two ways back differ in timing: the pause menu is opened at once, while the manual still
// slides out, whereas the main menu waits until Update sees that the slide's time is over.
void MenuInstructions::StartClose() {
    menuState = KEO_MENU_CLOSING;
    closeStartTime = KEOWidget::GetClockTime();
    if (calledFromInGame) {
        KEOMenuBase* pauseMenu = host.GetMenu(ScreenId::IN_GAME_MENU);
        if (pauseMenu) {
            MenuFadeInSwitch* fadeIn = dynamic_cast<MenuFadeInSwitch*>(pauseMenu);
            // Raised before OpenMenu, so that the flag is already set when the pause menu opens. A
            // menu of another type is opened without it.
            if (fadeIn) fadeIn->RaiseIgnoreFadeInFlag();
            host.OpenMenu(ScreenId::IN_GAME_MENU, false, 0);
        } else {
            KEO_LOG_WARN("No menu '%s' to return to; the manual returns to '%s'.", ScreenName(ScreenId::IN_GAME_MENU),
                         ScreenName(ScreenId::MAIN_MENU));
            // With no pause menu to go to, clearing the flag makes Update take the main menu's
            // path once the slide is over.
            calledFromInGame = false;
        }
    }
    DoMove(At(0, 0), At(-480, 0), SLIDE_MILLIS, 0, 0, 0);
}

void MenuInstructions::Update() {
    KEOMenuBase::Update();
    if (menuState == KEO_MENU_OPENING) {
        if (!moving) menuState = KEO_MENU_OPEN;
        return;
    }
    // The closing goes on once at least SLIDE_MILLIS have passed; it is measured on the clock and
    // does not look at moving, as the opening does.
    if (menuState != KEO_MENU_CLOSING || KEOWidget::GetClockTime() - closeStartTime <= SLIDE_MILLIS - 1) return;
    if (calledFromInGame) {
        if (KEOMenuManager* menus = host.GetMenuManager()) menus->Close(GetMenuName());
    } else {
        ReturnToMainMenu();
    }
    // Set even when there is no menu manager, so the closing is not tried again on the next pass.
    menuState = KEO_MENU_CLOSED;
}

void MenuInstructions::ReturnToMainMenu() {
    KEOMenuManager* menus = host.GetMenuManager();
    if (!menus) return;
    host.OpenMenu(ScreenId::MAIN_MENU, false, 0);
    KEOMenuBase* mainMenu = host.GetMenu(ScreenId::MAIN_MENU);
    // A missing main menu is logged and the manual still closes; only the focus and the change of
    // order are skipped.
    if (!mainMenu) KEO_LOG_ERROR("No menu '%s' to return to from the manual.", ScreenName(ScreenId::MAIN_MENU));
    KEOWidgetManager* widgets = host.GetWidgetManager();
    if (mainMenu && widgets) widgets->SetFocus(mainMenu);
    menus->Close(GetMenuName());
    if (mainMenu && widgets) widgets->PutInFront(mainMenu);
}

void MenuInstructions::Close() {
    calledFromInGame = false;
    KEOMenuBase::Close();
    SetRemoveRequest(true, true);
}

void MenuInstructions::Draw(KEOGraphics* g) {
    if (!g || menuState == KEO_MENU_CLOSED) return;
    // The layer is left out during both slides. It is drawn first, so the background lies over it.
    if (calledFromInGame && !moving) {
        KEOSurface* layer = SceneAssets::Image(IMAGE_LAYER);
        if (layer) g->DrawImage(layer, 0, 0);
    }
    if (backgroundSurface) g->DrawImage(backgroundSurface, 7, 6);
}

void MenuInstructions::DrawAfter(KEOGraphics* g) {
    // The masks are drawn at the top and bottom ends of the area through which a chapter is
    // dragged, since the menu sets no clipping here; they wait until the slide in is over and
    // vanish when the slide out starts.
    if (!g || !isOpen || moving) return;
    KEOSurface* top = SceneAssets::Image(calledFromInGame ? "InGameMaskUp" : "MainMaskUp");
    KEOSurface* bottom = SceneAssets::Image(calledFromInGame ? "InGameMaskDown" : "MainMaskDown");
    if (top) g->DrawImage(top, 0, 0);
    if (bottom) g->DrawImage(bottom, 0, BOTTOM_MASK_Y);
}
