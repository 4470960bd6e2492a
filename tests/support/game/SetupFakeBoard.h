#ifndef SETUPFAKEBOARD_H
#define SETUPFAKEBOARD_H

#include <string>
#include <vector>

#include "scene/BoardServices.h"
#include "scene/MoneyChoices.h"
#include "rules/GameData.h"
#include "rules/QGameSetup.h"

// Stands in for the board and its money actions under their menus: holds the game data they read,
// answers with a chosen client state and records every call in order.
class SetupFakeBoard : public BoardServices, public MoneyChoices {
public:
    GameData* GetGameData() override { return &data; }
    void UpdateGameUI() override { ++uiUpdates; }
    CLIENT_STATE GetClientState() override { return clientState; }

    void Buy_SelectPadFromBarn(unsigned short playerIndex, unsigned short barnIndex) override {
        calls.push_back("Buy_SelectPadFromBarn(" + std::to_string(playerIndex) + "," + std::to_string(barnIndex) + ")");
    }
    // A cancel leaves the client idle at once, as the board's does; a confirmed action only sends
    // its message, and the client stays in its state until the server's answer comes back.
    void Buy_Cancel() override { Cancel("Buy_Cancel"); }
    void Swap_Execute() override { calls.push_back("Swap_Execute"); }
    void Swap_Cancel() override { Cancel("Swap_Cancel"); }
    void Release_Execute() override { calls.push_back("Release_Execute"); }
    void Release_Cancel() override { Cancel("Release_Cancel"); }
    void Move_Execute() override { calls.push_back("Move_Execute"); }
    void Move_Cancel() override { Cancel("Move_Cancel"); }

    // The players of the setup's playing seats, as a new match deals them.
    void SeatPlayers(QGameSetup& setup) {
        data = GameData(setup);
        data.LoadData(setup);
    }

    GameData data;
    CLIENT_STATE clientState = CLIENT_STATE_IDLE;
    int uiUpdates = 0;
    std::vector<std::string> calls;

private:
    void Cancel(const char* call) {
        calls.push_back(call);
        clientState = CLIENT_STATE_IDLE;
    }
};

#endif
