/*
 * Keeps a column of buttons that paint nothing, indexed by player number, and draws portraits and
 * coins at their positions. Init creates the buttons once the shared board has game data. Refresh
 * moves them by which zoo page is viewed, and Draw reads those positions, so a card shifts only
 * after Refresh has run. A press is turned back into a player index and handed to the board.
 */
#include "PlayerDisplay.h"

#include "Board.h"
#include "GameData.h"
#include "KEOFont.h"
#include "KEOGraphics.h"
#include "KEOMemory.h"
#include "PlayerCard.h"
#include "MenuServices.h"
#include "WidgetZoo.h"

#include <string>

namespace {

const char* AvatarName(CHARACTER character) {
    switch (character) {
        case CHARACTER_OWNER_MALE: return "pd_player1m_norm";
        case CHARACTER_OWNER_FEMALE: return "pd_player1f_norm";
        case CHARACTER_SEAT_2: return "pd_player2_norm";
        case CHARACTER_SEAT_3: return "pd_player3_norm";
        case CHARACTER_SEAT_4: return "pd_player4_norm";
        case CHARACTER_SEAT_5: return "pd_player5_norm";
        default: return nullptr;
    }
}

// Player numbers double as page indices; a number past the last page counts as not viewed.
bool IsViewedPage(unsigned player) {
    Board* board = Board::Shared();
    if (!board || player >= board->GetZooPages().size()) return false;
    return board->GetZooPages()[player]->IsViewed();
}

}  // namespace

PlayerDisplay::PlayerDisplay() : KEOWidget(0) {}

PlayerDisplay::~PlayerDisplay() {}

void PlayerDisplay::Init() {
    Board* board = Board::Shared();
    if (!board || !board->GetGameData()) return;
    const unsigned count = board->GetGameData()->GetPlayerCount();
    for (unsigned i = 0; i < count; ++i) {
        // The id carries the player index, which ButtonPress recovers by subtraction: player 2
        // gets 74.
        KEOWidgetButton* card = KEONEW PlayerCard(CARD_ID_FIRST + i, this);
        card->Resize(0, CARD_STEP * static_cast<int>(i), 200, 63);
        AddWidget(card, "Playerbutton " + std::to_string(i));
        cards.push_back(card);
    }
    Refresh();
}

void PlayerDisplay::Refresh() {
    for (unsigned i = 0; i < cards.size(); ++i) {
        const int y = CARD_STEP * static_cast<int>(i);
        if (IsViewedPage(i)) {
            cards[i]->Resize(0, y, 68, 63);
            cards[i]->SetClickBox(TKEORect<int>(0, y, 60, 50));
        } else {
            // Shifted 20 pixels to the left, the card shows 48 of its 68 pixels, so the click box
            // starts at 0 and is 47 wide.
            cards[i]->Resize(-20, y, 68, 63);
            cards[i]->SetClickBox(TKEORect<int>(0, y, 47, 50));
        }
        cards[i]->MarkDirty();
    }
}

void PlayerDisplay::Draw(KEOGraphics* g) {
    Board* board = Board::Shared();
    GameData* data = board ? board->GetGameData() : nullptr;
    if (!data) return;
    KEOFont* font = MenuServices::Font("default_font");
    for (unsigned i = 0; i < cards.size(); ++i) {
        Player* player = data->GetPlayer(static_cast<int>(i));
        if (!player) continue;
        const int x = cards[i]->x;
        const int y = cards[i]->y;
        const bool current = data->currentPlayer == i;
        g->DrawImage(MenuServices::Image(current ? "pd_back_active" : "pd_back_norm"), x, y);
        // The pushed state confines the 0.2 opacity to the portrait; the coins are drawn after it
        // is popped.
        g->PushState();
        if (!player->inRound) g->SetOpacity(0.2f);
        if (const char* avatar = AvatarName(player->character)) g->DrawImage(MenuServices::Image(avatar), x, y);
        g->PopState();
        // The coins stand beside the card.
        g->DrawImage(MenuServices::Image("overview_coin"), x + 50, y + 30);
        g->PushState();
        if (font) g->SetFont(font);
        g->DrawText(std::to_string(player->coins), x + 54, y + 32);
        g->PopState();
    }
}

bool PlayerDisplay::ButtonPress(unsigned id) {
    Board* board = Board::Shared();
    if (!board || board->GetClientState() == CLIENT_STATE_TRUCK_TAKEN) return false;
    // With four cards the ids 72 to 75 pass and 76 is refused.
    if (id < CARD_ID_FIRST || id >= CARD_ID_FIRST + cards.size()) return false;
    MenuServices::PlaySound("SFX_04_Button_Click");
    board->ViewZoo(static_cast<unsigned short>(id - CARD_ID_FIRST), false);
    return true;
}
