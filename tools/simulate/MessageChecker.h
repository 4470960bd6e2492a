#ifndef MESSAGECHECKER_H
#define MESSAGECHECKER_H

#include <string>

#include "rules/GameMessageHandler.h"

class GameData;
class Player;

// Whether one broadcast is legal on the game state before it is applied: a placement names a
// free slot of an enclosure that takes the pad, a money action is paid for and finds what it
// needs. The rules are those every participant asks (`ZooLegality`); this only names the breach.
class MessageChecker : private GameMessageHandler {
public:
    // The empty text when the message is legal on before, else what is wrong with it.
    static std::string Check(const GameMessage& message, GameData& before);

private:
    MessageChecker(GameData& before, Player& seat);

    void OnPadDrawn(const GMPadDrawn& drawn) override;
    void OnPlacePad(const TruckMessage& message) override;
    void OnGetTruck(const TruckMessage& message) override;
    void OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) override;
    void OnChildBorn(const GMChildBorn& born) override;
    void OnChildPlaced(const GMChildPlaced& placed) override;
    void OnExpand(const GameMessage&) override;
    void OnSwap(const GMMASwap& swap) override;
    void OnBuy(const GMMABuy& buy) override;
    void OnRelease(const GMMARelease& release) override;
    void OnMove(const GMMAMove& move) override;

    void CheckTruck(unsigned id, unsigned short truck);

    GameData& before;
    Player& seat;
    std::string breach;
};

#endif
