#include "menus/DialogConfirm.h"

#include "scene/BoardServices.h"
#include "scene/MoneyChoices.h"
#include "gfx/KEOGraphics.h"
#include "ui/KEOMenuManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneAssets.h"
#include "scene/MenuSlide.h"
#include "menus/ProfileResetListener.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"

namespace {

const char* const PANEL_IMAGE = "startscreen_textfield.png";
// The panel's own size, used when its picture is missing so that the buttons still sit inside.
const int FALLBACK_WIDTH = 267;
const int FALLBACK_HEIGHT = 190;
const int BUTTON_Y = 140;
const int TEXT_X = 20;
const int TEXT_Y = 30;
// A notice's words and the folder below them take five lines, which start higher than a
// question's words so that the last of them ends inside the panel's light field.
const int NOTICE_TEXT_Y = 14;
const unsigned SLIDE_MS = 200;

}  // namespace

DialogConfirm::DialogConfirm(SceneHost& screenHost, BoardServices* boardServices, MoneyChoices* moneyChoices)
    : cancelEnabled(true),
      isTutorialQuestion(false),
      isNotice(false),
      board(boardServices),
      choices(moneyChoices),
      restX(0),
      restY(0),
      host(screenHost) {
    modal = true;
    buffered = false;
    KEOSurface* panel = SceneAssets::Image(PANEL_IMAGE);
    const int w = SceneAssets::ImageWidth(panel, FALLBACK_WIDTH);
    const int h = SceneAssets::ImageHeight(panel, FALLBACK_HEIGHT);
    restX = 240 - w / 2;
    restY = 160 - h / 2;
    Resize(restX, restY, w, h);
}

DialogConfirm::~DialogConfirm() {}

void DialogConfirm::SetTextHeadline(std::string text) { textHeadline = text; }

void DialogConfirm::EnableCancel(bool enable) { cancelEnabled = enable; }

void DialogConfirm::OpenNotice(const std::string& text) {
    SetTextHeadline(text);
    const bool cancelOfQuestions = cancelEnabled;
    cancelEnabled = false;
    KEOMenuManager* menus = host.GetMenuManager();
    if (menus && menus->GetMenu(name) == this) {
        menus->Open(name, false, 0);
    } else {
        Open(0);
    }
    cancelEnabled = cancelOfQuestions;
    isNotice = true;
}

void DialogConfirm::AddAnswerButton(unsigned buttonId, const std::string& textKey, int buttonX) {
    KEOWidgetButton* button = new KEOWidgetButton(buttonId, this);
    button->imageNormal = SceneAssets::Image("dialog_button2_norm");
    button->imagePressed = SceneAssets::Image("dialog_button2_hi");
    button->SetText(SceneAssets::Text(textKey));
    button->Resize(buttonX, BUTTON_Y, SceneAssets::ImageWidth(button->imageNormal, 0),
                   SceneAssets::ImageHeight(button->imagePressed, 0));
    AddWidget(button);
}

void DialogConfirm::Open(unsigned mode) {
    (void)mode;
    isTutorialQuestion = false;
    isNotice = false;
    if (cancelEnabled) AddAnswerButton(BUTTON_CANCEL, "ReallyQuit.CancelButton", 9);
    AddAnswerButton(BUTTON_YES, "ReallyQuit.YesButton", 138);
    KEOMenuBase::Open(0);
    DoMove(TKEOPoint<float>(-480.0f, static_cast<float>(restY)),
           TKEOPoint<float>(static_cast<float>(restX), static_cast<float>(restY)), SLIDE_MS, 0);
    host.PlaySound("SFX_28_Menu_Down");
}

void DialogConfirm::StartClose() {
    host.PlaySound("SFX_29_Menu_Up");
    MenuSlide::StartClosing(this, host);
    DoMove(TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y)),
           TKEOPoint<float>(480.0f, static_cast<float>(y)), SLIDE_MS, 0);
}

void DialogConfirm::Close() {
    SetRemoveRequest(true, true);
    KEOMenuBase::Close();
}

void DialogConfirm::Update() {
    KEOMenuBase::Update();
    MenuSlide::Step(this, SLIDE_MS, host);
}

void DialogConfirm::Draw(KEOGraphics* g) {
    if (!g) return;
    KEOSurface* panel = SceneAssets::Image(PANEL_IMAGE);
    if (panel) g->DrawImage(panel, 0, 0);
    g->DrawTextWrapped(textHeadline, TEXT_X, isNotice ? NOTICE_TEXT_Y : TEXT_Y,
                       static_cast<unsigned>(width > 2 * TEXT_X ? width - 2 * TEXT_X : 0));
}

bool DialogConfirm::ButtonPress(unsigned id) {
    if (id != BUTTON_CANCEL && id != BUTTON_YES) return false;
    // The dialog stays touchable while it slides; only the first answer counts, or a quick
    // second tap would pay a money action twice or start a second game.
    if (menuState != KEO_MENU_OPEN) return true;
    if (isNotice) {
        StartClose();
    } else if (id == BUTTON_CANCEL) {
        AnswerCancel();
    } else {
        AnswerYes();
    }
    return true;
}

void DialogConfirm::AnswerCancel() {
    StartClose();
    if (board && choices) {
        if (board->GetClientState() == CLIENT_STATE_SWAP_CHOSEN) choices->Swap_Cancel();
        if (board->GetClientState() == CLIENT_STATE_RELEASE_CHOSEN) choices->Release_Cancel();
        if (board->GetClientState() == CLIENT_STATE_MOVE_CHOSEN) choices->Move_Cancel();
    }
    if (isTutorialQuestion) StartGameFromTutorialQuestion(false);
}

void DialogConfirm::AnswerYes() {
    StartClose();
    if (host.IsMenuOpen(ScreenId::PROFILE)) {
        QGameSetup* setup = host.GetGameSetup();
        if (setup) {
            setup->ResetProfile();
            // Written at once: a reset the player confirmed must survive a quit right after it.
            host.SaveProfile(setup);
        }
        // The profile screen shows the defaults again (and writes them once more).
        ProfileResetListener* screen = dynamic_cast<ProfileResetListener*>(host.GetMenu(ScreenId::PROFILE));
        if (screen) screen->ResetPlayersProfile();
    }
    if (isTutorialQuestion) {
        StartGameFromTutorialQuestion(true);
    } else if (board && choices) {
        if (board->GetClientState() == CLIENT_STATE_SWAP_CHOSEN) choices->Swap_Execute();
        if (board->GetClientState() == CLIENT_STATE_RELEASE_CHOSEN) choices->Release_Execute();
        if (board->GetClientState() == CLIENT_STATE_MOVE_CHOSEN) choices->Move_Execute();
    }
}

void DialogConfirm::StartGameFromTutorialQuestion(bool withTutorial) {
    KEOMenuBase* setupScreen = host.GetMenu(ScreenId::GAME_SETUP);
    if (setupScreen) setupScreen->StartClose();
    QGameSetup* setup = host.GetGameSetup();
    if (setup && withTutorial) {
        // The tutorial game is played by three humans in seats 1 to 3; bought seats sit out.
        setup->SetPlayerState(1, PLAYERSTATE_HUMAN);
        setup->SetPlayerState(2, PLAYERSTATE_HUMAN);
        for (unsigned short seat = 3; seat < QGameSetup::SEAT_COUNT; ++seat) {
            if (setup->GetPlayerState(seat) != PLAYERSTATE_CLOSED) setup->SetPlayerState(seat, PLAYERSTATE_OFF);
        }
    }
    if (setup) setup->SetRunTutorial(withTutorial);
    host.RaiseStartGameFlag();
}
