/*
 * Prefers the object the caller passes in and falls back to the shared board or scene host when it
 * is null; a missing link further along the chain gives 0 or null.
 */
#include "OverlayServices.h"

#include "Board.h"
#include "GameData.h"
#include "Player.h"
#include "SceneHost.h"

GameData* OverlayServices::Data(GameData* given) {
    if (given) return given;
    Board* board = Board::Shared();
    return board ? board->GetGameData() : nullptr;
}

int OverlayServices::VisitorPoints(GameData* given, unsigned player) {
    GameData* data = Data(given);
    Player* who = data ? data->GetPlayer(static_cast<int>(player)) : nullptr;
    return who ? who->CalcVisitorPoints() : 0;
}

UIEventManager* OverlayServices::Events(UIEventManager* own) {
    if (own) return own;
    SceneHost* app = SceneHost::Shared();
    return app ? app->GetEventManager() : nullptr;
}
