#ifndef GAMEDATA_H
#define GAMEDATA_H

#include <cstdint>
#include <vector>

#include "rules/Pad.h"
#include "rules/Player.h"
#include "rules/Truck.h"

class QGameSetup;

// The whole state of one match as one participant knows it. Every participant keeps its own copy
// and stays in step only by applying the same broadcasts. The game setup comes from the caller,
// so a match runs without an application object.
class GameData {
public:
    GameData();
    // The player count of the setup's playing seats.
    explicit GameData(QGameSetup& setup);

    // Builds the players from the setup's seats; true.
    bool LoadData(QGameSetup& setup);
    void CreateTrucks();
    void StartNewRound();

    unsigned short GetPlayerCount() const { return static_cast<unsigned short>(players.size()); }
    // Null while there are no players.
    Player* GetCurrentPlayer();
    const Player* GetCurrentPlayer() const;
    // Null for an index outside the players.
    Player* GetPlayer(int index);
    const Player* GetPlayer(int index) const;
    Truck* GetTruck(int index);
    ZooData* GetPlayersZooData(unsigned short player);
    Pad GetPadFromTruck(unsigned short truck, unsigned short slot) const;
    Pad GetSelectedPadFromTruck() const;
    // Every available truck holds three pads; unavailable trucks are skipped.
    bool AllTrucksFull() const;

    bool started;
    uint16_t currentPlayer;
    uint16_t playerCount;
    int16_t padsLeft;
    Pad drawnPad;
    int16_t selectedTruck;
    int16_t selectedTruckSlot;
    std::vector<Player> players;
    std::vector<Truck> trucks;
};

#endif
