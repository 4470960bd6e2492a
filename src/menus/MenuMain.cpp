/*
 * Runs the title screen from opening to leaving it. Open builds the buttons, texts and animal
 * sprites and starts a slide; Update then moves three tweened points each frame, and Draw places
 * the bar, name, panel, figures and animals from them. The four text buttons move on their own
 * through DoMove, while the avatar button follows its tweened point. A press starts the closing
 * slide and opens the target screen in the same call, and Update closes this menu in the manager
 * once the slide time is over. One table ties each button id to its screen and its place in the
 * column.
 */
#include "menus/MenuMain.h"

#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "ui/KEOMenuManager.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneAssets.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"
#include "scene/SpriteManager.h"
#include "scene/SpriteZooObject.h"
#include "scene/Tween.h"

#include <climits>
#include <cstdio>

namespace {

// Marks slideStart as idle. Zero would not do, since a game clock may really read zero when a
// slide starts.
const unsigned NO_SLIDE = UINT_MAX;
const int BUTTON_X = 292;
// The buttons are drawn on their images' upper part; the shadow below is not touchable.
const int BUTTON_SHADOW = 5;

const char* const IMAGE_STATS_BAR = "startscreen_statsbar.png";
const char* const IMAGE_AVATAR_MALE = "startscreen_player1m.png";
const char* const IMAGE_AVATAR_FEMALE = "startscreen_player1f.png";
const char* const IMAGE_BUTTON = "main_button_norm.png";
const char* const IMAGE_BUTTON_PRESSED = "main_button_hi.png";
const char* const IMAGE_PANEL = "mainmenu_encyclopedia";
const char* const IMAGE_TEXT_FIELD = "startscreen_textfield.png";
const char* const SOUND_CLICK = "SFX_04_Button_Click";

// The owner's name plate under the avatar: from the name's left end to the avatar.
const int NAME_WIDTH = 124;
// The figures stand right-aligned in their fields right of their icons on the statistics bar.
const int STARS_RIGHT = 245;
const int STARS_Y = 71;
// With the right edge at 245, a figure that fills this width begins at 163; anything wider
// switches to the smaller font.
const int STARS_FIELD_WIDTH = 82;
const int MEDAL_FIELD_WIDTH = 34;
const int SMALL_FIGURE_DROP = 4;

// One button's target screen and its vertical travel. toFront asks ButtonPress to put the opened
// screen in front of the other widgets as well as giving it the focus.
struct ButtonRow {
    unsigned id;
    ScreenId menu;
    bool toFront;
    // Where the button rests, and how far above the screen it waits (in button heights) when it
    // slides out.
    int restY;
    int outHeights;
};

// Rest positions lie 45 pixels apart. The out heights fall from 4 to 1 down the column, so the
// buttons keep their order while leaving. The avatar's zeros are not used for movement, because
// its button follows avatarPosition. A new text button needs a row here: Open and StartClose use
// the result of RowOf without a null check.
const ButtonRow ROWS[] = {
    {MenuMain::BUTTON_PLAY, ScreenId::GAME_SETUP, false, 10, 4},
    {MenuMain::BUTTON_SHOP, ScreenId::SHOP, true, 55, 3},
    {MenuMain::BUTTON_OPTIONS, ScreenId::OPTIONS, false, 100, 2},
    {MenuMain::BUTTON_HELP, ScreenId::MANUAL, true, 145, 1},
    {MenuMain::BUTTON_AVATAR, ScreenId::PROFILE, true, 0, 0},
};

const ButtonRow* RowOf(unsigned id) {
    for (const ButtonRow& row : ROWS) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Sixteen characters hold the longest 32-bit value, "-2147483648", with its terminator.
std::string Number(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

TKEOPoint<float> At(float x, float y) { return TKEOPoint<float>(x, y); }

TKEOPoint<float> PositionOf(KEOWidgetButton* button) {
    return At(static_cast<float>(button->x), static_cast<float>(button->y));
}

}  // namespace

// The setup is taken from the parameter, not from the member host: members are initialised in
// declaration order, and host is declared last, so it is not yet bound at that point.
MenuMain::MenuMain(SceneHost& screenHost)
    : KEOMenuBase(),
      gameSetup(screenHost.GetGameSetup()),
      slideStart(NO_SLIDE),
      animalSprites(),
      animalSpriteIDs(),
      encyclopedia(),
      statsBar(nullptr),
      optionsButton(nullptr),
      playButton(nullptr),
      shopButton(nullptr),
      helpButton(nullptr),
      avatarButton(nullptr),
      host(screenHost) {
    // After a save that failed, the profile in memory is the only whole copy of this run's changes.
    if (gameSetup && !gameSetup->HasUnsavedChanges()) gameSetup->DoLoad();
    Resize(0, 0, 480, 320);
}

MenuMain::~MenuMain() {
    // A main menu deleted while open (a match starting) still holds its animals.
    ForgetAnimalSprites(true);
    KEOResourceManager* resources = KEOResourceManager::SharedResourceManager();
    for (const char* id : {IMAGE_STATS_BAR, IMAGE_AVATAR_MALE, IMAGE_AVATAR_FEMALE, IMAGE_BUTTON, IMAGE_BUTTON_PRESSED,
                           IMAGE_TEXT_FIELD}) {
        resources->ReleaseResource(id);
    }
}

// Also serves ButtonPress as the test for whether an id belongs to this menu.
std::optional<ScreenId> MenuMain::TargetMenu(unsigned buttonId) {
    const ButtonRow* row = RowOf(buttonId);
    if (!row) return std::nullopt;
    return row->menu;
}

// Gives null for a known id too, before the first Open and after Close, which clears the pointers.
KEOWidgetButton* MenuMain::GetButton(unsigned buttonId) const {
    switch (buttonId) {
        case BUTTON_PLAY: return playButton;
        case BUTTON_SHOP: return shopButton;
        case BUTTON_OPTIONS: return optionsButton;
        case BUTTON_HELP: return helpButton;
        case BUTTON_AVATAR: return avatarButton;
        default: return nullptr;
    }
}

void MenuMain::Open(unsigned mode) {
    KEOMenuBase::Open(mode);
    statsBar = SceneAssets::Image(IMAGE_STATS_BAR);

    playButton = CreateTextButton(BUTTON_PLAY, "MainMenu.PlayButton");
    shopButton = CreateTextButton(BUTTON_SHOP, "MainMenu.ShopButton");
    optionsButton = CreateTextButton(BUTTON_OPTIONS, "MainMenu.OptionsButton");
    helpButton = CreateTextButton(BUTTON_HELP, "MainMenu.HelpButton");

    // The state is open while the parts are still sliding in, so a press during the slide is
    // answered; ButtonPress ignores only a closing or closed menu.
    menuState = KEO_MENU_OPEN;
    // Must come before CreateAvatarButton, which places the button at the avatarPosition set here.
    // The bar and the avatar start at y 320, the bottom of the menu's area, and the panel starts
    // 200 pixels to the left.
    StartSlide(At(0, 320), At(0, 194), At(273, 320), At(273, 198), At(-200, 0), At(0, 0));
    CreateAvatarButton();

    // The avatar button is left out because Update places it every frame; a DoMove would compete
    // with that.
    for (KEOWidgetButton* button : {playButton, shopButton, optionsButton, helpButton}) {
        const ButtonRow* row = RowOf(button->GetID());
        TKEOPoint<float> from = PositionOf(button);
        button->DoMove(from, At(static_cast<float>(BUTTON_X), static_cast<float>(row->restY)), SLIDE_MILLIS, 0);
    }

    // Title, text and animal type come from one draw, so the sprites match the words beside them.
    AnimalEntry entry = encyclopedia.GetRandomEntry();
    entryTitle = entry.title;
    entryText = entry.text;
    CreateAnimalSprites(entry.type);

    // The figures are read once per opening. A change in the profile while the menu is open shows
    // only at the next Open. Without a setup they read 0.
    starsText = Number(gameSetup ? gameSetup->GetStars() : 0);
    goldText = Number(gameSetup ? gameSetup->GetMedalsGold() : 0);
    silverText = Number(gameSetup ? gameSetup->GetMedalsSilver() : 0);
    bronzeText = Number(gameSetup ? gameSetup->GetMedalsBronce() : 0);
}

KEOWidgetButton* MenuMain::CreateTextButton(unsigned buttonId, const char* textKey) {
    KEOWidgetButton* button = new KEOWidgetButton(buttonId, this);
    button->imageNormal = SceneAssets::Image(IMAGE_BUTTON);
    button->imagePressed = SceneAssets::Image(IMAGE_BUTTON_PRESSED);
    button->SetText(SceneAssets::Text(textKey));
    int w = SceneAssets::ImageWidth(button->imageNormal, 180);
    // An image 50 high gives h = 45. The play button then starts at y -70 and the others at -45,
    // all fully above the screen.
    int h = SceneAssets::ImageHeight(button->imageNormal, 50) - BUTTON_SHADOW;
    // The play button waits a little higher, so the column arrives with it on top.
    int startY = buttonId == BUTTON_PLAY ? -h - 25 : -h;
    button->Resize(BUTTON_X, startY, w, h);
    AddWidget(button);
    return button;
}

void MenuMain::CreateAvatarButton() {
    avatarButton = new KEOWidgetButton(BUTTON_AVATAR, this);
    // The female image gives the size for both avatars, so the touch area does not depend on the
    // one shown. Without a setup the female avatar is used.
    KEOSurface* sizeOf = SceneAssets::Image(IMAGE_AVATAR_FEMALE);
    bool male = gameSetup && gameSetup->IsPlayerMale();
    KEOSurface* avatar = male ? SceneAssets::Image(IMAGE_AVATAR_MALE) : sizeOf;
    avatarButton->imageNormal = avatar;
    avatarButton->imagePressed = avatar;
    avatarButton->Resize(static_cast<int>(avatarPosition.x), static_cast<int>(avatarPosition.y),
                         SceneAssets::ImageWidth(sizeOf, 100), SceneAssets::ImageHeight(sizeOf, 110));
    avatarButton->MarkDirty();
    AddWidget(avatarButton);
}

void MenuMain::CreateAnimalSprites(ANIMAL_TYPE type) {
    SpriteManager* sprites = host.GetSpriteManager();
    struct Animal {
        bool young;
        short animation;
    };
    // Two grown animals with different animations and one young one, in the order of the offsets
    // in Draw.
    const Animal animals[3] = {{false, 0}, {false, 2}, {true, 0}};
    for (int i = 0; i < 3; ++i) {
        SpriteZooObject* sprite =
            sprites ? dynamic_cast<SpriteZooObject*>(sprites->AddInstance(ST_ZOO_OBJECT)) : nullptr;
        // The slot is written even when no sprite came back, so a null there is what the other
        // methods test for.
        animalSprites[i] = sprite;
        if (!sprite) continue;
        animalSpriteIDs[i] = sprite->GetID();
        sprite->SetHost(&host);
        sprite->SetAnimalType(type, animals[i].young);
        sprite->SetAnimalGender(ANIMAL_GENDER_NONE);
        sprite->PlayAnimation(animals[i].animation);
    }
}

// Looks each sprite up by its id, so a sprite manager that is gone (the application quitting) or
// that dropped the sprite is never touched through a stale pointer.
void MenuMain::ForgetAnimalSprites(bool removeThem) {
    SpriteManager* sprites = host.GetSpriteManager();
    for (int i = 0; i < 3; ++i) {
        if (!animalSprites[i]) continue;
        // Id and pointer must both match: the lookup compares addresses without reading through
        // the stored pointer, and an id that now belongs to another sprite is left alone.
        if (removeThem && sprites && sprites->GetInstance(animalSpriteIDs[i]) == animalSprites[i]) {
            animalSprites[i]->SetRemoveRequest(0);
        }
        // Clearing the slot makes a second call do nothing, as when the destructor runs after
        // Close.
        animalSprites[i] = nullptr;
    }
}

void MenuMain::StartSlide(const TKEOPoint<float>& fromStats, const TKEOPoint<float>& toStats,
                          const TKEOPoint<float>& fromAvatar, const TKEOPoint<float>& toAvatar,
                          const TKEOPoint<float>& fromPanel, const TKEOPoint<float>& toPanel) {
    // One start time serves all three parts. The current positions are set to the start points
    // below at once, so a Draw before the next Update does not show the previous resting places.
    slideStart = host.GetGameClock();
    fromA = fromStats;
    toA = toStats;
    fromB = fromAvatar;
    toB = toAvatar;
    fromC = fromPanel;
    toC = toPanel;
    statsPosition = fromA;
    avatarPosition = fromB;
    panelPosition = fromC;
}

// Only starts the way out; the menu stays alive and drawn until Update sees that SLIDE_MILLIS have
// passed. The toC.y passed on is still the last slide's target, as arguments are evaluated before
// StartSlide overwrites it.
void MenuMain::StartClose() {
    menuState = KEO_MENU_CLOSING;
    closeStartTime = host.GetGameClock();
    // The avatar's slide starts 12 pixels above where it rests, a jump the eye does not catch.
    StartSlide(At(0, 194), At(0, 320), At(273, 186), At(273, 320), At(0, 0), At(-300, toC.y));
    for (KEOWidgetButton* button : {shopButton, playButton, optionsButton, helpButton}) {
        if (!button) continue;
        const ButtonRow* row = RowOf(button->GetID());
        // Starting from the present position lets a button that is still dropping in turn back
        // without a jump. At a height of 45, play leaves to y -180 and help to -45.
        TKEOPoint<float> from = PositionOf(button);
        TKEOPoint<float> to = At(from.x, static_cast<float>(-row->outHeights * button->GetHeight()));
        button->DoMove(from, to, SLIDE_MILLIS, 0);
    }
}

void MenuMain::Update() {
    KEOMenuBase::Update();
    // Runs first so that the avatar button, moved at the end, gets this frame's position.
    UpdateSlide();
    unsigned now = host.GetGameClock();
    if (menuState == KEO_MENU_CLOSING && now - closeStartTime >= SLIDE_MILLIS) {
        if (KEOMenuManager* menus = host.GetMenuManager()) menus->Close(GetMenuName());
        menuState = KEO_MENU_CLOSED;
    } else if (menuState == KEO_MENU_OPENING && !moving) {
        menuState = KEO_MENU_OPEN;
    }
    // The button is null before Open and once Close has run, which may happen while the menu
    // object still exists.
    if (avatarButton) avatarButton->Move(static_cast<int>(avatarPosition.x), static_cast<int>(avatarPosition.y));
}

void MenuMain::UpdateSlide() {
    if (slideStart == NO_SLIDE) return;
    const unsigned now = host.GetGameClock();
    const Tween<TKEOPoint<float>> stats(fromA, toA, slideStart, SLIDE_MILLIS);
    // All three parts share start and duration, so the bar's tween answers for the others. The
    // targets are then assigned directly, which leaves the parts exactly at rest.
    if (stats.IsFinished(now)) {
        statsPosition = toA;
        avatarPosition = toB;
        panelPosition = toC;
        slideStart = NO_SLIDE;
        return;
    }
    statsPosition = stats.ValueAt(now);
    avatarPosition = Tween<TKEOPoint<float>>(fromB, toB, slideStart, SLIDE_MILLIS).ValueAt(now);
    panelPosition = Tween<TKEOPoint<float>>(fromC, toC, slideStart, SLIDE_MILLIS).ValueAt(now);
}

void MenuMain::Close() {
    KEOMenuBase::Close();
    SetRemoveRequest(true, true);
    ForgetAnimalSprites(true);
    // The widgets go with the menu's removal, so these pointers must not outlive this call; Update
    // and StartClose check for null.
    optionsButton = playButton = shopButton = helpButton = avatarButton = nullptr;
}

// True means that the id is one of this menu's, even when nothing opens; false leaves a foreign id
// to the caller.
bool MenuMain::ButtonPress(unsigned buttonId) {
    const std::optional<ScreenId> target = TargetMenu(buttonId);
    if (!target) return false;
    // One answer per closing: a second press during the slide would open a second menu.
    if (menuState == KEO_MENU_CLOSING || menuState == KEO_MENU_CLOSED) return true;
    host.PlaySound(SOUND_CLICK);
    if (!host.GetMenuManager()) return true;
    // Looked up before StartClose, so that a missing screen does not send the main menu away with
    // nothing to follow it.
    KEOMenuBase* menu = host.GetMenu(*target);
    if (!menu) {
        // Logs that no such menu is registered; the main menu stays where it is.
        host.OpenMenu(*target, false, 0);
        return true;
    }
    StartClose();
    host.OpenMenu(*target, false, 0);
    if (KEOWidgetManager* widgets = host.GetWidgetManager()) {
        widgets->SetFocus(menu);
        // RowOf cannot be null here, since TargetMenu has found the same id in the table.
        if (RowOf(buttonId)->toFront) widgets->PutInFront(menu);
    }
    return true;
}

void MenuMain::Draw(KEOGraphics* g) {
    if (!g || menuState == KEO_MENU_CLOSED || removeRequest) return;
    g->PushState();
    int ax = static_cast<int>(statsPosition.x);
    int ay = static_cast<int>(statsPosition.y);
    if (statsBar) {
        g->DrawImage(statsBar, ax, ay);
        const std::string name = gameSetup ? gameSetup->GetPlayerName(0) : std::string();
        // The name hangs on the avatar's position, not the bar's. At rest it starts at x 273 - 130
        // = 143, and its 124 pixels end at 267, just short of the avatar. It is read every frame,
        // so a changed name shows at once.
        g->DrawText(shownName.Fit(SceneAssets::Font("game_font"), name, NAME_WIDTH),
                    static_cast<int>(avatarPosition.x) - 130, static_cast<int>(avatarPosition.y) + 94);
    }
    KEOSurface* panel = SceneAssets::Image(IMAGE_PANEL);
    int cx = static_cast<int>(panelPosition.x);
    int cy = static_cast<int>(panelPosition.y);
    g->DrawImage(panel, cx, cy);
    KEOFont* defaultFont = SceneAssets::Font("default_font");
    g->SetFont(defaultFont);
    g->DrawText(entryTitle, cx + 20, cy + 35);
    // A panel 280 wide wraps the text at 235. The clamp to zero matters because a negative width
    // cast to unsigned would become a huge one.
    int wrapWidth = SceneAssets::ImageWidth(panel, 280) - 45;
    g->DrawTextWrapped(entryText, cx + 20, cy + 75, static_cast<unsigned>(wrapWidth > 0 ? wrapWidth : 0));

    int fieldWidth = SceneAssets::ImageWidth(SceneAssets::Image(IMAGE_TEXT_FIELD), 267);
    // Distances left from the field's right edge and down from the panel's top. With a field 267
    // wide and the panel at rest, the animals stand at x 167, 127 and 147. Setting them every
    // frame makes them slide with the panel.
    const int offsets[3][2] = {{100, 10}, {140, 15}, {120, 20}};
    for (int i = 0; i < 3; ++i) {
        if (animalSprites[i]) animalSprites[i]->SetPos(cx + fieldWidth - offsets[i][0], cy + offsets[i][1]);
    }
    DrawNumbers(g);

    g->SetFont(defaultFont);
    // Drawn after the panel, so the animals stand in front of it, and after SetPos, so they use
    // this frame's places.
    if (SpriteManager* sprites = host.GetSpriteManager()) sprites->Draw(g);
    g->PopState();
}

void MenuMain::DrawNumbers(KEOGraphics* g) {
    KEOFont* font = SceneAssets::Font("game_font");
    g->SetFont(font);
    int ax = static_cast<int>(statsPosition.x);
    int ay = static_cast<int>(statsPosition.y);
    // Right edges and heights are relative to the bar's corner, so the figures travel with it:
    // with the bar at rest at y 194, the stars are drawn at 265.
    const Figure figures[] = {{&starsText, STARS_RIGHT, STARS_Y, STARS_FIELD_WIDTH},
                              {&goldText, 462, 33, MEDAL_FIELD_WIDTH},
                              {&silverText, 432, 64, MEDAL_FIELD_WIDTH},
                              {&bronzeText, 456, 95, MEDAL_FIELD_WIDTH}};
    for (const Figure& f : figures) DrawFigure(g, font, f, ax, ay);
}

// A figure too wide for its field between its icon and the field's right edge is drawn in the
// smaller font, lowered to sit on the same line.
void MenuMain::DrawFigure(KEOGraphics* g, KEOFont* gameFont, const Figure& figure, int ax, int ay) {
    KEOFont* font = gameFont;
    int y = ay + figure.y;
    int width = font ? font->GetStringWidth(*figure.text) : 0;
    KEOFont* smaller = SceneAssets::Font("default_font");
    // A gold figure 40 wide exceeds its field of 34, so it is measured again in the smaller font
    // and drawn 4 pixels lower. It is not cut if it is still too wide.
    if (width > figure.fieldWidth && smaller) {
        font = smaller;
        width = font->GetStringWidth(*figure.text);
        y += SMALL_FIGURE_DROP;
    }
    g->SetFont(font);
    // Subtracting the width keeps the right edge fixed: stars 20 wide start at 225 from the bar's
    // left. Without a font the width is 0 and the text would start at that edge.
    g->DrawText(*figure.text, ax + figure.right - width, y);
    g->SetFont(gameFont);
}

void MenuMain::DrawAfter(KEOGraphics*) {}
