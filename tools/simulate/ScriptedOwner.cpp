/*
 * Plays a turn by the client's state: each call of Act reads the state afresh and sends what fits
 * it, so it has to be called repeatedly while the match runs. Between calls it remembers only the
 * truck slots already sent and the number of moves made. Unload works through a taken truck over
 * several calls, one pad each, with ChooseTarget naming the place.
 */
#include "ScriptedOwner.h"

#include "board/Board.h"
#include "board/match/GameClient.h"
#include "board/moves/BoardMoves.h"
#include "rules/GameData.h"
#include "rules/ZooRules.h"

namespace {

// The enclosure and slot the policy chooses for a pad of the current player; -1 the barn.
void ChooseTarget(Player& player, const Pad& pad, short* enclosure, unsigned short* slot) {
    *enclosure = -1;
    *slot = 0;
    // The lowest enclosure that fits wins: when 1 and 2 would both take the pad, it goes to 1.
    // When none fits, the barn set above stands.
    for (short e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        Enclosure* target = player.zooData.GetEnclosure(e);
        if (!target || !target->IsActive()) continue;
        if (pad.type == PAD_TYPE_ANIMAL && ZooRules::TakesAnimal(*target, pad)) {
            *enclosure = e;
            *slot = static_cast<unsigned short>(target->GetNextFreeAnimalSlotID());
            return;
        }
        // For a stall only the enclosure is chosen; the slot stays 0.
        if (pad.type == PAD_TYPE_MARKETPLACE && !target->MarketplaceSlotsFull()) {
            *enclosure = e;
            return;
        }
    }
}

}  // namespace

bool ScriptedOwner::Act(Board& board) {
    GameClient* client = board.GetGameClient();
    GameData* data = board.GetGameData();
    BoardMoves* owner = board.GetMoves();
    // False here only postpones: nothing has been sent or changed, and a later call tries again.
    if (!client || !data || !owner || !board.IsOwnerTurn() || client->HasPendingMessage()) return false;
    // The owner plays once the own page has come to the screen.
    if (board.IsViewPending() || board.GetPageContainer()->IsMoving()) return false;
    bool moved = false;
    switch (client->GetState()) {
        case CLIENT_STATE_IDLE:
            // Slot numbers are the same on every truck, so those of the last one must be forgotten
            // or they would block pads of the next.
            slotsSent.clear();
            // The trucks are tried only when the draw is refused, and the loop ends at the first
            // take that is accepted.
            moved = owner->Draw().Send();
            for (unsigned short t = 0; !moved && t < data->GetPlayerCount(); ++t) moved = owner->TakeTruck().Send(t);
            break;
        case CLIENT_STATE_PAD_UNCOVERED:
            for (unsigned short t = 0; !moved && t < data->GetPlayerCount(); ++t) moved = owner->CardToTruck().Send(t);
            break;
        case CLIENT_STATE_TRUCK_TAKEN: moved = Unload(board); break;
        default: break;
    }
    if (moved) ++moves;
    return moved;
}

bool ScriptedOwner::Unload(Board& board) {
    GameData* data = board.GetGameData();
    Player* player = data->GetCurrentPlayer();
    if (!player || data->selectedTruck < 0) return false;
    const unsigned short truck = static_cast<unsigned short>(data->selectedTruck);
    // One pad at a time: the next is chosen once the last one has landed.
    for (unsigned s : slotsSent) {
        if (data->GetPadFromTruck(truck, static_cast<unsigned short>(s)).type != PAD_TYPE_NONE) return false;
    }
    for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
        if (slotsSent.count(s)) continue;
        const Pad pad = data->GetPadFromTruck(truck, s);
        if (pad.type != PAD_TYPE_ANIMAL && pad.type != PAD_TYPE_MARKETPLACE) continue;
        short enclosure = -1;
        unsigned short slot = 0;
        ChooseTarget(*player, pad, &enclosure, &slot);
        // The slot is noted only after a successful send, so a refused pad is tried again by the
        // next call.
        if (!board.GetMoves()->PlacePad().Send(s, enclosure, slot)) return false;
        slotsSent.insert(s);
        return true;
    }
    return false;
}
