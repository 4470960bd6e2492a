/*
 * Builds the seat selection as a set of buttons over one background and writes each change
 * straight into the host's game setup. Open closes unbought seats, creates the buttons and slides
 * the screen in; ButtonPress then routes a press to going back, stepping a seat or starting play.
 * A seat's look is derived from its stored state by ShowSeatState, so state is changed first and
 * shown second. Seats are passed around as profile indices 0 to 4, one less than the number on the
 * screen. Leaving is a slide that Update follows, and backPressed decides whether the main menu
 * opens after it.
 */
#include "menus/MenuGameSetup.h"

#include "menus/DialogConfirm.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneAssets.h"
#include "scene/MenuSlide.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"
#include "menus/TextFit.h"

#include <string>

namespace {

const unsigned SLIDE_IN_MS = 500;
const unsigned SLIDE_OUT_MS = 300;
const TKEOPoint<int> NAME_OFFSET(15, 109);
// From the name's offset to the right end of the card's name strip, less a margin.
const int NAME_WIDTH = 100;

// Seat names are drawn in the game font that the application sets for every frame.
std::string FittedName(const std::string& name) {
    return TextFit::CutToWidth(SceneAssets::Font("game_font"), name, NAME_WIDTH);
}

struct SeatLayout {
    int buttonX, buttonY;
    int markerX, markerY;
    // The picture whose size the computer marker takes.
    const char* markerSizeOf;
};

// Indexed by the seat's profile index; index 0, the owner, has no marker.
const SeatLayout SEAT_LAYOUT[QGameSetup::SEAT_COUNT] = {
    {31, 25, 0, 0, nullptr},
    {169, 25, 163, 23, "game_player_2.png"},
    {309, 24, 303, 23, "game_player_3.png"},
    {99, 164, 93, 162, "player_cpu_norm"},
    {238, 163, 227, 161, "player_cpu_norm"},
};

// Seat n of the screen is profile index n - 1, and its pictures carry the number n.
std::string SeatImageId(unsigned short seat, const char* suffix) {
    // Index 3 with the suffix "_closed" gives "game_player_4_closed.png".
    return "game_player_" + std::to_string(seat + 1) + suffix + ".png";
}

// The names of the computer players in seats 2 to 5 (seat 1 is always the owner).
const char* ComputerNameKey(unsigned short seat) {
    static const char* const keys[] = {"GameSetup.Slot2.Name", "GameSetup.Slot2.Name", "GameSetup.Slot3.Name",
                                       "GameSetup.Slot4.Name", "GameSetup.Slot5.Name"};
    // Index 0 repeats the key of index 1 to keep the table aligned with the profile indices. An
    // index above 4 is held at the last entry, so the lookup stays inside the table.
    return keys[seat < 5 ? seat : 4];
}

// Indices 3 and 4 are seats 4 and 5 on the screen.
bool CanBeClosed(unsigned short seat) { return seat >= 3; }

// The shop item that opens a seat that starts closed.
const char* ShopItemOf(unsigned short seat) {
    // Any index other than 3 gets the item of seat 5, so callers pass only seats for which
    // CanBeClosed holds.
    return seat == 3 ? QGameSetup::SHOP_ITEM_SLOT4 : QGameSetup::SHOP_ITEM_SLOT5;
}

}  // namespace

// The game setup is fetched once, here, and may be null; the methods that use it check for that.
// Seat buttons stay null until Open creates them.
MenuGameSetup::MenuGameSetup(SceneHost& screenHost)
    : playerButton1(nullptr),
      playerButton2(nullptr),
      cpuButton2(nullptr),
      playerButton3(nullptr),
      cpuButton3(nullptr),
      playerButton4(nullptr),
      cpuButton4(nullptr),
      playerButton5(nullptr),
      cpuButton5(nullptr),
      backPressed(false),
      background(nullptr),
      gameSetup(screenHost.GetGameSetup()),
      host(screenHost) {
    buffered = false;
    Resize(0, 0, 480, 320);
}

MenuGameSetup::~MenuGameSetup() {
    static const char* const RELEASED[] = {
        "game_player_1m.png",       "game_player_1f.png",      "game_player_2.png",        "game_player_3.png",
        "game_player_4.png",        "game_player_5.png",       "game_player_2_closed.png", "game_player_3_closed.png",
        "game_player_4_closed.png", "game_player_5_closed.png"};
    // Pictures are released by the same ids under which AvatarImage and SeatImageId request them,
    // so a renamed picture has to be changed in both places.
    for (const char* id : RELEASED) KEOResourceManager::SharedResourceManager()->ReleaseResource(id);
}

KEOWidgetButton* MenuGameSetup::MakeButton(unsigned buttonId, KEOSurface* normal, KEOSurface* pressed, int bx, int by,
                                           KEOSurface* sizeOf) {
    KEOWidgetButton* button = new KEOWidgetButton(buttonId, this);
    button->imageNormal = normal;
    button->imagePressed = pressed;
    // The size comes from a separate picture because a computer marker is created without any
    // image of its own. If that picture is missing, the button has zero width and height.
    button->Resize(bx, by, SceneAssets::ImageWidth(sizeOf, 0), SceneAssets::ImageHeight(sizeOf, 0));
    return button;
}

KEOSurface* MenuGameSetup::AvatarImage() {
    // Without a game setup the "1f" picture is used.
    const bool male = gameSetup && gameSetup->IsPlayerMale();
    return SceneAssets::Image(male ? "game_player_1m.png" : "game_player_1f.png");
}

// Returns a reference to the member itself, so that AddSeat can store a new button through it as
// well as read it. Index 0 and anything above 4 lead to the owner's button.
KEOWidgetButton*& MenuGameSetup::SeatButton(unsigned short seat) {
    switch (seat) {
        case 1: return playerButton2;
        case 2: return playerButton3;
        case 3: return playerButton4;
        case 4: return playerButton5;
        default: return playerButton1;
    }
}

// The owner has no marker: index 0 would fall through to the marker of seat 5, so pass 1 to 4.
KEOWidgetButton*& MenuGameSetup::ComputerMarker(unsigned short seat) {
    switch (seat) {
        case 1: return cpuButton2;
        case 2: return cpuButton3;
        case 3: return cpuButton4;
        default: return cpuButton5;
    }
}

void MenuGameSetup::Open(unsigned mode) {
    (void)mode;
    background = SceneAssets::Image("gamescreen.png");
    KEOSurface* backNormal = SceneAssets::Image("button_left_norm.png");
    AddWidget(MakeButton(BUTTON_BACK, backNormal, SceneAssets::Image("button_left_hi.png"), 4, 250, backNormal));
    KEOSurface* playNormal = SceneAssets::Image("main_button2_norm");
    KEOWidgetButton* play =
        MakeButton(BUTTON_PLAY, playNormal, SceneAssets::Image("main_button2_hi"), 383, 250, playNormal);
    play->SetText(SceneAssets::Text("GameSetup.Play"));
    AddWidget(play);
    // This must come before the seats are added, because AddSeat draws them from the stored state
    // and the loop below disables those that are closed.
    CloseUnboughtSeats();
    AddOwnerSeat();
    for (unsigned short seat = 1; seat < QGameSetup::SEAT_COUNT; ++seat) AddSeat(seat);
    for (unsigned short seat = 3; seat < QGameSetup::SEAT_COUNT; ++seat) {
        // SeatButton is dereferenced unchecked here, which relies on the loop above having created
        // a button for every seat.
        if (gameSetup && gameSetup->GetPlayerState(seat) == PLAYERSTATE_CLOSED) SeatButton(seat)->SetDisabled(true);
    }
    // The screen starts one full width to the right and slides to its place; StartClose runs the
    // same path backwards.
    DoMove(TKEOPoint<float>(480.0f, 0.0f), TKEOPoint<float>(0.0f, 0.0f), SLIDE_IN_MS, 0);
    KEOMenuBase::Open(0);
}

// Only the shop opens seats 4 and 5. A profile that holds one of them open although it was never
// bought (written by hand, or by an earlier version) would show it as free and let it join a
// match; the seat is closed again, so that what the screen shows is what the match gets. Asking
// whether it was bought comes first: that takes over an earlier version's purchase record, which
// opens its seat.
void MenuGameSetup::CloseUnboughtSeats() {
    if (!gameSetup) return;
    for (unsigned short seat = 3; seat < QGameSetup::SEAT_COUNT; ++seat) {
        const bool bought = gameSetup->IsShopItemBought(ShopItemOf(seat));
        // A bought seat keeps whatever state the player last gave it, and a closed one needs no
        // change or warning.
        if (bought || gameSetup->GetPlayerState(seat) == PLAYERSTATE_CLOSED) continue;
        KEO_LOG_WARN("Seat %d was never bought in the shop; it is closed again.", seat + 1);
        gameSetup->SetPlayerState(seat, PLAYERSTATE_CLOSED);
    }
}

void MenuGameSetup::AddOwnerSeat() {
    KEOSurface* avatar = AvatarImage();
    playerButton1 = MakeButton(BUTTON_SEAT_1, avatar, avatar, SEAT_LAYOUT[0].buttonX, SEAT_LAYOUT[0].buttonY, avatar);
    // The name is cut to the strip's width before it reaches the button; without a game setup it
    // is empty.
    playerButton1->SetText(FittedName(gameSetup ? gameSetup->GetPlayerName(0) : std::string()));
    playerButton1->alignment = KEO_ALIGN_OFFSET;
    playerButton1->textOffset = NAME_OFFSET;
    AddWidget(playerButton1);
}

void MenuGameSetup::AddSeat(unsigned short seat) {
    const SeatLayout& layout = SEAT_LAYOUT[seat];
    KEOSurface* seatImage = SceneAssets::Image(SeatImageId(seat, ""));
    KEOWidgetButton* button =
        MakeButton(BUTTON_SEAT_1 + seat, seatImage, seatImage, layout.buttonX, layout.buttonY, seatImage);
    // Only seats 4 and 5 get a closed picture, which appears when Open disables the button.
    if (CanBeClosed(seat)) button->imageDisabled = SceneAssets::Image(SeatImageId(seat, "_closed"));
    button->alignment = KEO_ALIGN_OFFSET;
    button->textOffset = NAME_OFFSET;
    // Button and marker must both be stored before ShowSeatState runs, since it looks them up by
    // seat and returns if either is null.
    SeatButton(seat) = button;
    AddWidget(button);

    // Marker ids run from 126 for index 1 to 129 for index 4. The images are null at first and are
    // filled in by ShowSeatState.
    ComputerMarker(seat) = MakeButton(MARKER_SEAT_2 + seat - 1, nullptr, nullptr, layout.markerX, layout.markerY,
                                      SceneAssets::Image(layout.markerSizeOf));
    ShowSeatState(seat);
    // With the last seat the owner's picture is fetched again and set on the first button, so
    // AddOwnerSeat has to run before the seats are added.
    if (seat == QGameSetup::SEAT_COUNT - 1) {
        KEOSurface* avatar = AvatarImage();
        playerButton1->imageNormal = avatar;
        playerButton1->imagePressed = avatar;
        playerButton1->MarkDirty();
    }
    AddWidget(ComputerMarker(seat));
}

void MenuGameSetup::ShowSeatState(unsigned short seat) {
    KEOWidgetButton* button = SeatButton(seat);
    KEOWidgetButton* marker = ComputerMarker(seat);
    if (!button || !marker || !gameSetup) return;
    // Pictures, text and marker are all worked out first and applied together below. A state that
    // leaves the text empty and the marker null therefore clears what an earlier state had put
    // there.
    const PlayerState state = gameSetup->GetPlayerState(seat);
    KEOSurface* seatImage = nullptr;
    std::string text;
    KEOSurface* markerImage = nullptr;
    if (state == PLAYERSTATE_HUMAN) {
        seatImage = SceneAssets::Image(SeatImageId(seat, ""));
        text = SceneAssets::Text("GameSetup.HumanPlayer");
        markerImage = SceneAssets::Image("player_cpu_off");
    } else if (state == PLAYERSTATE_CPU) {
        seatImage = SceneAssets::Image(SeatImageId(seat, ""));
        text = SceneAssets::Text(ComputerNameKey(seat));
        markerImage = SceneAssets::Image("player_cpu_norm");
    } else if (state == PLAYERSTATE_OFF || CanBeClosed(seat)) {
        // A closed seat looks off; its disabled button then shows the closed picture.
        seatImage = SceneAssets::Image(SeatImageId(seat, "_disabled"));
    } else {
        // Seats 2 and 3 have no look for any other state, so they keep the one they had.
        return;
    }
    button->imageNormal = seatImage;
    button->imagePressed = seatImage;
    button->SetText(FittedName(text));
    marker->imageNormal = markerImage;
    marker->imagePressed = markerImage;
    button->MarkDirty();
    marker->MarkDirty();
}

void MenuGameSetup::StepSeat(unsigned short seat) {
    if (!gameSetup) return;
    // Each press moves a seat one step round the cycle off, human, computer, off. A closed seat is
    // not part of the cycle and stays closed, without a redraw.
    switch (gameSetup->GetPlayerState(seat)) {
        case PLAYERSTATE_OFF: gameSetup->SetPlayerState(seat, PLAYERSTATE_HUMAN); break;
        case PLAYERSTATE_HUMAN: gameSetup->SetPlayerState(seat, PLAYERSTATE_CPU); break;
        case PLAYERSTATE_CPU: gameSetup->SetPlayerState(seat, PLAYERSTATE_OFF); break;
        default: return;
    }
    ShowSeatState(seat);
}

bool MenuGameSetup::StartConditionsFulfilled() {
    if (!gameSetup) return false;
    // The owner takes part without being asked, so the count starts at 1. One human and one
    // computer player make 3 and are enough; a single opponent makes 2 and is not.
    int players = 1;
    for (unsigned short seat = 1; seat < QGameSetup::SEAT_COUNT; ++seat) {
        const PlayerState state = gameSetup->GetPlayerState(seat);
        if (state == PLAYERSTATE_HUMAN || state == PLAYERSTATE_CPU) ++players;
    }
    return players > 2;
}

bool MenuGameSetup::ButtonPress(unsigned buttonId) {
    // Presses are ignored while the screen is sliding in or out, so a seat cannot change and play
    // cannot start twice during the closing slide.
    if (menuState != KEO_MENU_OPEN) return false;
    if (buttonId == BUTTON_BACK) {
        host.PlaySound("SFX_04_Button_Click");
        // Only remembered here: the main menu is opened by Update once the slide has been stepped
        // to its end.
        backPressed = true;
        StartClose();
        return true;
    }
    // The lower bound leaves out the owner's seat and the upper one the markers, so presses on
    // those are reported as not handled. Id 123 gives index 2, the third seat.
    if (buttonId > BUTTON_SEAT_1 && buttonId <= BUTTON_SEAT_5) {
        host.PlaySound("SFX_04_Button_Click");
        StepSeat(static_cast<unsigned short>(buttonId - BUTTON_SEAT_1));
        return true;
    }
    if (buttonId == BUTTON_PLAY) {
        PressPlay();
        return true;
    }
    return false;
}

DialogConfirm* MenuGameSetup::OpenDialog(const char* textKey, bool withCancel) {
    // The dialog is shared, so one that is already open keeps its text and the caller gets null.
    if (host.IsMenuOpen(ScreenId::CONFIRM_DIALOG)) return nullptr;
    // The cast also gives null when the menu registered under this id is of another type.
    DialogConfirm* dialog = dynamic_cast<DialogConfirm*>(host.GetMenu(ScreenId::CONFIRM_DIALOG));
    if (!dialog) return nullptr;
    dialog->SetTextHeadline(SceneAssets::Text(textKey));
    dialog->EnableCancel(withCancel);
    host.OpenMenu(ScreenId::CONFIRM_DIALOG, false, 0);
    return dialog;
}

void MenuGameSetup::PressPlay() {
    if (!StartConditionsFulfilled()) {
        // Too few players: the dialog only informs, without a cancel button, and the screen stays
        // open.
        OpenDialog("InfoDialog.InfoMinPlayers.Msg", false);
        return;
    }
    host.PlaySound("SFX_04_Button_Click");
    if (!gameSetup) return;
    if (!gameSetup->GetAskTutorial()) {
        // Cleared explicitly because the setup may still hold a choice from an earlier match.
        // backPressed stays false on this path, so the closing slide does not lead to the main
        // menu.
        gameSetup->SetRunTutorial(false);
        StartClose();
        host.RaiseStartGameFlag();
        return;
    }
    // When the question is due, nothing is started here; the match has to wait for the answer, and
    // this screen stays open behind the dialog.
    DialogConfirm* dialog = OpenDialog("Tutorial.PlayTutorialDialog.Text", true);
    // Open clears the flag, so it is set afterwards.
    if (dialog) dialog->isTutorialQuestion = true;
}

void MenuGameSetup::StartClose() {
    MenuSlide::StartClosing(this, host);
    DoMove(TKEOPoint<float>(0.0f, 0.0f), TKEOPoint<float>(480.0f, 0.0f), SLIDE_OUT_MS, 0);
}

void MenuGameSetup::Close() {
    // The buttons are deleted with the removal at the end of this frame.
    SetRemoveRequest(true, true);
    // The members are cleared at once because the widgets will be deleted; ShowSeatState treats a
    // null button as nothing to show.
    playerButton1 = playerButton2 = playerButton3 = playerButton4 = playerButton5 = nullptr;
    cpuButton2 = cpuButton3 = cpuButton4 = cpuButton5 = nullptr;
    KEOMenuBase::Close();
}

void MenuGameSetup::Update() {
    KEOMenuBase::Update();
    // The slide is stepped on every update, whichever way the screen was left; the rest runs only
    // after a press on back.
    if (!MenuSlide::Step(this, SLIDE_OUT_MS, host) || !backPressed) return;
    // Cleared before the menu opens, so one press opens it once.
    backPressed = false;
    if (!host.GetMenuManager()) return;
    host.OpenMenu(ScreenId::MAIN_MENU, false, 0);
    // Focus is moved after the main menu has been opened, so that input goes to it and not to the
    // screen that has just left.
    if (KEOWidgetManager* widgets = host.GetWidgetManager()) widgets->SetFocus(host.GetMenu(ScreenId::MAIN_MENU));
}

void MenuGameSetup::Draw(KEOGraphics* g) {
    // The background is drawn by this method alone; the buttons are widgets of their own.
    if (!g || menuState == KEO_MENU_CLOSED) return;
    if (background) g->DrawImage(background, 7, 6);
}

void MenuGameSetup::DrawAfter(KEOGraphics* g) { (void)g; }
