/*
 * Runs the end-of-match screen as a state machine that Update steps while the menu is open. Open
 * starts the fade-in; the sequence then builds and sorts the rows, lets their timed animations
 * play and brings in the bonus panel, where it waits until ButtonPress starts the fade-out. When
 * that fade ends, the menu turns to closing and the next Update hands the close to the menu
 * manager. Places must be assigned before the bonus step, because both the star bonus and the
 * profile award read them.
 */
#include "menus/MenuGameOver.h"

#include "scene/BoardServices.h"
#include "rules/GameData.h"
#include "menus/GameOverDetails.h"
#include "menus/GameOverPlayer.h"
#include "gfx/KEOGraphics.h"
#include "ui/KEOMenuManager.h"
#include "audio/KEOMusicPlayer.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneAssets.h"
#include "scene/Tween.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"

#include <algorithm>

namespace {

// The size of a row when its frame "gameover_player_back" is missing.
const int FALLBACK_ROW_WIDTH = 120;
const int FALLBACK_ROW_HEIGHT = 165;

struct RowLayout {
    int firstX;
    int stepX;
};

// Four rows start at x 40, 135, 230 and 325, five at 0, 90, 180, 270 and 360. Three rows, and any
// other count, use 70, 190, 310 and so on.
RowLayout LayoutFor(size_t playerCount) {
    if (playerCount == 4) return {40, 95};
    if (playerCount == 5) return {0, 90};
    return {70, 120};
}

int RowY(size_t playerCount, size_t position) {
    // Five rows stand only 90 apart, less than the fallback row width of 120, so they alternate
    // between two heights to lessen the overlap.
    if (playerCount == 5) return position % 2 == 0 ? 30 : 90;
    return 60;
}

TKEOPoint<float> At(int px, int py) { return TKEOPoint<float>(static_cast<float>(px), static_cast<float>(py)); }

unsigned PlaceBonus(unsigned place) {
    switch (place) {
        case 1: return 5000;
        case 2: return 3000;
        case 3: return 1000;
        // Rows below third place still hold NO_PLACE and end up here with no bonus.
        default: return 0;
    }
}

}  // namespace

MenuGameOver::MenuGameOver(SceneHost& screenHost, BoardServices* boardServices)
    : sequenceState(SEQUENCE_IDLE),
      opacity(0.0f),
      fadeStart(0),
      phaseStart(0),
      details(nullptr),
      board(boardServices),
      host(screenHost) {
    modal = true;
    buffered = false;
    SetName("MenuGameOver");
    Resize(0, 0, 480, 320);
}

MenuGameOver::~MenuGameOver() {}

void MenuGameOver::Open(unsigned mode) {
    (void)mode;
    DoFadeIn();
    KEOMusicPlayer* music = host.GetMusicPlayer();
    if (music) music->FadeOut("MusicMenu", 2000);
    KEOMenuBase::Open(0);
    if (board) board->UpdateGameUI();
}

void MenuGameOver::StartClose() { menuState = KEO_MENU_CLOSING; }

void MenuGameOver::Close() {
    sequenceState = SEQUENCE_IDLE;
    // The rows and the panel are children: they are deleted with the removal.
    SetRemoveRequest(true, true);
    KEOMenuBase::Close();
    // These pointers do not own the widgets. They are dropped here so that nothing reaches a row
    // or the panel once the removal has deleted it.
    players.clear();
    details = nullptr;
    if (board) board->UpdateGameUI();
    host.RaiseQuitGameFlag();
}

void MenuGameOver::Update() {
    KEOMenuBase::Update();
    if (menuState == KEO_MENU_OPENING) {
        // The sequence is not stepped before the opening movement has ended, although the fade's
        // clock has been running since Open.
        if (!moving) menuState = KEO_MENU_OPEN;
    } else if (menuState == KEO_MENU_OPEN) {
        HandleGameOverSequence();
    } else if (menuState == KEO_MENU_CLOSING) {
        if (KEOMenuManager* menus = host.GetMenuManager()) menus->Close(name);
        // Set whether or not there is a menu manager, so the next Update does not ask for the
        // close again.
        menuState = KEO_MENU_CLOSED;
    }
}

bool MenuGameOver::ButtonPress(unsigned buttonId) {
    if (menuState == KEO_MENU_CLOSING) return false;
    if (buttonId == GameOverDetails::BUTTON_CONTINUE) {
        host.PlaySound("SFX_04_Button_Click");
        DoFadeOut();
    }
    return false;
}

void MenuGameOver::Draw(KEOGraphics* g) {
    if (!g) return;
    // The rows and the panel are drawn after this in the same state, so they fade with the layer.
    if (sequenceState == SEQUENCE_FADE_IN || sequenceState == SEQUENCE_FADE_OUT) g->SetOpacity(opacity);
    g->DrawImage(SceneAssets::Image("gameover_layer"), 0, 0);
}

void MenuGameOver::DoFadeIn() {
    sequenceState = SEQUENCE_FADE_IN;
    opacity = 0.0f;
    fadeStart = host.GetGameClock();
    SetVisible(true);
}

void MenuGameOver::DoFadeOut() {
    sequenceState = SEQUENCE_FADE_OUT;
    opacity = 1.0f;
    fadeStart = host.GetGameClock();
}

void MenuGameOver::HandleGameOverSequence() {
    const unsigned now = host.GetGameClock();
    switch (sequenceState) {
        case SEQUENCE_FADE_IN: {
            const Tween<float> fade(0.0f, 1.0f, fadeStart, FADE_MS);
            if (!fade.IsFinished(now)) {
                opacity = fade.ValueAt(now);
            } else {
                opacity = 1.0f;
                sequenceState = SEQUENCE_BUILD_RANKING;
            }
            break;
        }
        // Building takes one step of its own, and phaseStart is taken in that step, so the ranking
        // time counts from the moment the rows were laid out.
        case SEQUENCE_BUILD_RANKING:
            CreatePlayerRangList();
            sequenceState = SEQUENCE_RANKING;
            phaseStart = now;
            break;
        case SEQUENCE_RANKING:
            // The unsigned difference stays right when the clock wraps between the two readings.
            if (now - phaseStart >= RANKING_MS) {
                // The state moves on before the panel is built, so ShowGameBonus, and with it the
                // profile award, runs once per ranking.
                sequenceState = SEQUENCE_BONUS;
                ShowGameBonus();
            }
            break;
        case SEQUENCE_FADE_OUT: {
            const Tween<float> fade(1.0f, 0.0f, fadeStart, FADE_MS);
            if (!fade.IsFinished(now)) {
                opacity = fade.ValueAt(now);
            } else {
                opacity = 0.0f;
                sequenceState = SEQUENCE_CLOSING;
                SetVisible(false);
                StartClose();
            }
            break;
        }
        default: break;
    }
}

bool MenuGameOver::CompareVisitorScore(GameOverPlayer* a, GameOverPlayer* b) {
    // Equal rows compare as false both ways, which the sort requires. With 12 points each, a
    // player with 3 coins ranks below one with 5.
    if (a->GetVisitorPoints() != b->GetVisitorPoints()) return a->GetVisitorPoints() < b->GetVisitorPoints();
    if (a->GetCoins() != b->GetCoins()) return a->GetCoins() < b->GetCoins();
    return a->GetCharacter() < b->GetCharacter();
}

void MenuGameOver::CreatePlayerRangList() {
    GameData* data = board ? board->GetGameData() : nullptr;
    // Without game data no rows are made, yet the sequence goes on and still brings up the panel.
    if (!data) return;
    for (unsigned short i = 0; i < data->GetPlayerCount(); ++i) {
        Player* player = data->GetPlayer(i);
        GameOverPlayer* row = new GameOverPlayer(host, FIRST_ROW_ID + i);
        // The player's index is kept as the ID because sorting loses it; ShowGameBonus later finds
        // the owner by ID 0.
        row->SetPlayerID(i);
        row->SetCharacter(player->character);
        row->SetCoins(player->coins);
        row->SetVisitorPoints(player->CalcVisitorPoints());
        AddWidget(row);
        players.push_back(row);
    }
    // Ascending order puts the winner at the back. Rows equal in all three criteria keep their
    // player order.
    std::stable_sort(players.begin(), players.end(), CompareVisitorScore);
    LayOutRows();
}

void MenuGameOver::LayOutRows() {
    KEOSurface* frame = SceneAssets::Image("gameover_player_back");
    const int rowWidth = SceneAssets::ImageWidth(frame, FALLBACK_ROW_WIDTH);
    const int rowHeight = SceneAssets::ImageHeight(frame, FALLBACK_ROW_HEIGHT);
    const size_t n = players.size();
    const RowLayout layout = LayoutFor(n);
    for (size_t j = 0; j < n; ++j) {
        GameOverPlayer* row = players[j];
        const int offset = 20 * static_cast<int>(j);
        // Even positions enter from the right and odd ones from the left: position 0 starts at
        // 480, 1 at -120, 2 at 520.
        const int startX = j % 2 == 0 ? 480 + offset : -100 - offset;
        row->Resize(startX, 50, rowWidth, rowHeight);
        // Each row starts two seconds after the one before. Row 0 moves at 250 ms, counts from
        // 1000 to 2750 and drops its medal from 2500 to 2900.
        const unsigned delay = 250 + 2000 * static_cast<unsigned>(j);
        row->DoMove(At(startX, 50), At(layout.firstX + static_cast<int>(j) * layout.stepX, RowY(n, j)), 550, delay, 0,
                    90);
        row->ShowVisitorPointsSequence(delay + 750);
        row->ShowMedalSquence(delay + 2250);
        // The best row is last.
        if (j + 3 >= n) row->SetRang(static_cast<unsigned short>(n - j));
    }
}

void MenuGameOver::ShowGameBonus() {
    // The panel has to exist before the loop, since CalcStarBonus and AwardOwner do nothing while
    // details is null.
    details = new GameOverDetails(DETAILS_ID, this);
    details->DoMove(At(155, -250), At(155, 10), 500, 1500);
    AddWidget(details);
    for (size_t j = 0; j < players.size(); ++j) {
        GameOverPlayer* row = players[j];
        const TKEOPoint<float> from = At(row->x, row->y);
        if (row->GetPlayerID() != 0) {
            // The target x of 530 lies beyond the 480 wide screen, so the other players' rows
            // leave it, one after another, while the owner's row moves to the left side.
            row->DoMove(from, At(530, 35), 400, 250 * static_cast<unsigned>(j), 0, 120);
        } else {
            row->DoMove(from, At(20, 35), 500, 750, 0, 90);
            // The bonus parts are filled in first because AwardOwner reads their total from the
            // panel.
            CalcStarBonus(row);
            AwardOwner(row);
        }
    }
}

void MenuGameOver::AwardOwner(GameOverPlayer* owner) {
    QGameSetup* setup = host.GetGameSetup();
    if (!setup || !details) return;
    setup->SetStars(QGameSetup::AddToCount(setup->GetStars(), details->GetOverallBonus()));
    switch (owner->GetRang()) {
        case 1: setup->SetMedalsGold(QGameSetup::AddToCount(setup->GetMedalsGold(), 1)); break;
        case 2: setup->SetMedalsSilver(QGameSetup::AddToCount(setup->GetMedalsSilver(), 1)); break;
        case 3: setup->SetMedalsBronce(QGameSetup::AddToCount(setup->GetMedalsBronce(), 1)); break;
        default: break;
    }
    // One save after both changes stores the stars and the medal together.
    host.SaveProfile(setup);
}

void MenuGameOver::CalcStarBonus(GameOverPlayer* row) {
    if (!row || !details) return;
    details->SetRang(row->GetRang());
    details->SetRangBonus(PlaceBonus(row->GetRang()));
    details->SetVisitorBonus(100u * row->GetVisitorPoints());
    // The extra bonus needs exactly 40 points. A first place with 40 points thus sets 5000 for the
    // place, 4000 for the points and 5000 here.
    details->SetMaxVisitorBonus(row->GetVisitorPoints() == 40 ? 5000 : 0);
    // With five players this part is set as well as the next one, 500 and 1000.
    details->Set4PlayerBonus(players.size() > 3 ? 500 : 0);
    details->Set5PlayerBonus(players.size() == 5 ? 1000 : 0);
}
