#include "board/zoo/ZooSlotPlace.h"

#include "board/Board.h"
#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "rules/GameData.h"
#include "rules/Player.h"

bool ZooSlotPlace(short enclosure, short slot, TKEOPoint<int>* place) {
    Board* board = Board::Shared();
    GameData* data = board ? board->GetGameData() : nullptr;
    Player* current = data ? data->GetCurrentPlayer() : nullptr;
    Enclosure* target = current ? current->zooData.GetEnclosure(enclosure) : nullptr;
    const EnclosureSlot* where = target ? target->GetAnimalSlot(slot) : nullptr;
    if (!where) return false;
    *place = TKEOPoint<int>(where->GetPosX(), where->GetPosY());
    return true;
}
