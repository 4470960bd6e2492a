/*
 * Sorts the seat on turn into owner or computer. Without a current player both answers are false,
 * so neither may be used as the negation of the other.
 */
#include "board/seat/SeatTurn.h"

#include "rules/GameData.h"
#include "rules/Player.h"

SeatTurn::SeatTurn() : data(nullptr), tutorialGame(false) {}

void SeatTurn::SetGameData(const GameData* gameData) { data = gameData; }

const Player* SeatTurn::Current() const { return data ? data->GetCurrentPlayer() : nullptr; }

bool SeatTurn::IsOwnerTurn() const {
    const Player* current = Current();
    // Reading data is fine here: a current player implies it is set.
    return current && !current->cpu && !IsScriptedSeat(data->currentPlayer);
}

bool SeatTurn::IsComputerTurn() const {
    const Player* current = Current();
    return current && (current->cpu || IsScriptedSeat(data->currentPlayer));
}
