#include "board/events/OverlayServices.h"

#include "rules/GameData.h"
#include "rules/Player.h"

int OverlayServices::VisitorPoints(GameData* data, unsigned player) {
    const Player* who = data ? data->GetPlayer(static_cast<int>(player)) : nullptr;
    if (!who) return 0;
    // Scoring refreshes the enclosures' cached points, and the full-enclosure payout reads that
    // cache: an overlay must not touch the match's own copy, or the board would pay differently
    // from every other participant.
    Player scored = *who;
    return scored.CalcVisitorPoints();
}
