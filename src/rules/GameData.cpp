/*
 * Holds the state of a match and gives bounds-checked access to its players, trucks and pads.
 * Constructing with a setup fixes playerCount, which CreateTrucks needs; LoadData then fills the
 * player list, and StartNewRound resets the players and trucks that exist by then.
 */
#include "rules/GameData.h"

#include <utility>

#include "rules/QGameSetup.h"

GameData::GameData()
    : started(false), currentPlayer(0), playerCount(0), padsLeft(0), selectedTruck(-1), selectedTruckSlot(-1) {}

GameData::GameData(QGameSetup& setup) : GameData() { playerCount = static_cast<uint16_t>(setup.GetPlayerCount()); }

bool GameData::LoadData(QGameSetup& setup) {
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
        PlayerState state = setup.GetPlayerState(seat);
        if (state == PLAYERSTATE_OFF || state == PLAYERSTATE_CLOSED) continue;
        Player player;
        player.name = setup.GetPlayerName(seat);
        player.cpu = state == PLAYERSTATE_CPU;
        // The character follows the seat, not the position in the list. With seat 1 closed, seat 2
        // becomes player 1 but still gets character 2 + 2 = 4.
        if (seat == 0)
            player.character = setup.IsPlayerMale() ? CHARACTER_OWNER_MALE : CHARACTER_OWNER_FEMALE;
        else
            player.character = static_cast<CHARACTER>(seat + 2);
        player.zooData.CreateEnclosures();
        players.push_back(player);
    }
    return true;
}

void GameData::CreateTrucks() {
    // One truck per counted player, appended to those already there. With playerCount still 0 none
    // is made.
    for (unsigned short i = 0; i < playerCount; ++i) trucks.push_back(Truck());
}

void GameData::StartNewRound() {
    for (unsigned i = 0; i < players.size(); ++i) {
        players[i].inRound = true;
        // Trucks and players are separate lists, so the check keeps the index inside the trucks
        // when there are fewer of them.
        if (i < trucks.size()) trucks[i].available = true;
    }
}

Player* GameData::GetCurrentPlayer() { return GetPlayer(currentPlayer); }

const Player* GameData::GetCurrentPlayer() const { return GetPlayer(currentPlayer); }

// as_const picks the const overload, which holds the bounds check; without it this function would
// call itself forever. Casting const away is sound because this object is not const here.
Player* GameData::GetPlayer(int index) { return const_cast<Player*>(std::as_const(*this).GetPlayer(index)); }

const Player* GameData::GetPlayer(int index) const {
    if (index < 0 || index >= static_cast<int>(players.size())) return nullptr;
    return &players[static_cast<unsigned>(index)];
}

Truck* GameData::GetTruck(int index) {
    if (index < 0 || index >= static_cast<int>(trucks.size())) return nullptr;
    return &trucks[static_cast<unsigned>(index)];
}

ZooData* GameData::GetPlayersZooData(unsigned short player) {
    Player* found = GetPlayer(player);
    return found ? &found->zooData : nullptr;
}

Pad GameData::GetPadFromTruck(unsigned short truck, unsigned short slot) const {
    if (truck >= trucks.size() || slot >= Truck::SLOT_COUNT) return Pad();
    return *trucks[truck].GetPad(slot);
}

Pad GameData::GetSelectedPadFromTruck() const {
    // -1 means nothing is selected. It must be caught before the casts, which would turn it into
    // 65535.
    if (selectedTruck < 0 || selectedTruckSlot < 0) return Pad();
    return GetPadFromTruck(static_cast<unsigned short>(selectedTruck), static_cast<unsigned short>(selectedTruckSlot));
}

// One available truck with room left decides the answer. With no available truck the result is
// true.
bool GameData::AllTrucksFull() const {
    for (const Truck& truck : trucks) {
        if (truck.available && !truck.IsFull()) return false;
    }
    return true;
}
