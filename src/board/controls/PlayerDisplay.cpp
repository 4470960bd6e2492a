/*
 * Builds a column of player cards, paints each one's picture and turns taps into page changes.
 * Init creates the cards and their surfaces once; Refresh then repaints them from the game data
 * and places them by the page viewed. A tap only asks the pages to turn, so the strip shows the
 * new page after the next Refresh. Cards and pictures share the player's index.
 */
#include "board/controls/PlayerDisplay.h"

#include "board/controls/ControlsHost.h"
#include "scene/CharacterPictures.h"
#include "rules/GameData.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneHost.h"
#include "scene/SceneAssets.h"
#include "board/controls/PlayerCard.h"
#include "board/controls/PageTurner.h"

#include <string>

PlayerDisplay::PlayerDisplay(GameData& gameData, ControlsHost& controlsHost, PageTurner& zooPages,
                             SceneHost& screenHost)
    : KEOWidget(0), data(gameData), host(controlsHost), screen(screenHost), pages(zooPages) {}

PlayerDisplay::~PlayerDisplay() {
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    for (KEOSurface*& image : images) {
        if (image && renderer) renderer->FreeSurface(image);
        image = nullptr;
    }
}

void PlayerDisplay::Init() {
    if (!cards.empty()) return;
    KEOSurface* back = SceneAssets::Image("pd_back_norm");
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    const unsigned count = data.GetPlayerCount();
    for (unsigned i = 0; i < count; ++i) {
        PlayerCard* card = KEONEW PlayerCard(CARD_ID_FIRST + i, this);
        card->Resize(0, CARD_STEP * static_cast<int>(i), 200, CARD_HEIGHT);
        KEOSurface* image =
            back && renderer ? renderer->CreateSurface(back->GetWidth(), back->GetHeight(), 16, true) : nullptr;
        // The entry is added even when it is null, so that images and cards keep the same indexes;
        // DrawCard skips a null picture.
        images.push_back(image);
        AddWidget(card, "Playerbutton " + std::to_string(i));
        cards.push_back(card);
    }
    Refresh();
}

// The picture is cleared first: a background or portrait with transparent parts must not show
// the card's earlier look through them.
void PlayerDisplay::DrawCard(unsigned player) {
    KEOSurface* image = images[player];
    Player* shown = data.GetPlayer(static_cast<int>(player));
    if (!image || !shown) return;
    KEOGraphics* g = image->GetGraphics();
    if (!g) return;
    if (KEORenderer* renderer = g->GetRenderer()) renderer->Clear(KEOColor(0, 0, 0, 0));
    g->DrawImage(SceneAssets::Image(data.currentPlayer == player ? "pd_back_active" : "pd_back_norm"), 0, 0);
    // The opacity is lowered after the background is drawn, so only the portrait fades.
    if (!shown->inRound) g->SetOpacity(OUT_OF_ROUND_OPACITY);
    if (const char* avatar = CharacterPictures::CardAvatar(shown->character))
        g->DrawImage(SceneAssets::Image(avatar), 0, 0);
    // GetGraphics hands over an object that this method has to delete; the returns above happen
    // before there is one.
    delete g;
}

void PlayerDisplay::Refresh() {
    for (unsigned i = 0; i < cards.size(); ++i) {
        DrawCard(i);
        const int y = CARD_STEP * static_cast<int>(i);
        // Card 2 has y = 104. Viewed, it starts at x = 0; otherwise at -20, which leaves 48 of its
        // 68 pixels on the strip. The click boxes start at x = 0 either way and are 50 high, less
        // than the step of 52, so they do not overlap although the 63-pixel cards do.
        if (pages.IsViewed(i)) {
            cards[i]->Resize(0, y, CARD_WIDTH, CARD_HEIGHT);
            cards[i]->SetClickBox(TKEORect<int>(0, y, 60, 50));
        } else {
            cards[i]->Resize(-TUCKED_IN, y, CARD_WIDTH, CARD_HEIGHT);
            cards[i]->SetClickBox(TKEORect<int>(0, y, 47, 50));
        }
        cards[i]->SetCardImage(images[i]);
        cards[i]->MarkDirty();
    }
}

void PlayerDisplay::Draw(KEOGraphics*) {}

bool PlayerDisplay::ButtonPress(unsigned id) {
    if (host.GetClientState() == CLIENT_STATE_TRUCK_TAKEN) return false;
    // With three cards the ids 72 to 74 are accepted, and 73 stands for player 1.
    if (id < CARD_ID_FIRST || id >= CARD_ID_FIRST + cards.size()) return false;
    screen.PlaySound("SFX_04_Button_Click");
    pages.ViewZoo(static_cast<unsigned short>(id - CARD_ID_FIRST), false);
    return true;
}
