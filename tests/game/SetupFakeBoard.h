#ifndef SETUPFAKEBOARD_H
#define SETUPFAKEBOARD_H

#include <string>
#include <vector>

#include "BoardServices.h"
#include "GameData.h"

// Stands in for the board under its menus: holds the game data they read, answers with a chosen
// client state and records every call in order.
class SetupFakeBoard : public BoardServices {
public:
    GameData* GetGameData() override { return &data; }
    void UpdateGameUI() override { ++uiUpdates; }
    int GetClientState() override { return clientState; }

    void Buy_SelectPadFromBarn(unsigned short playerIndex, unsigned short barnIndex) override {
        calls.push_back("Buy_SelectPadFromBarn(" + std::to_string(playerIndex) + "," + std::to_string(barnIndex) + ")");
    }
    // A cancelled or confirmed money action leaves the client idle, as the board's does.
    void Buy_Cancel() override { Record("Buy_Cancel"); }
    void Swap_Execute() override { Record("Swap_Execute"); }
    void Swap_Cancel() override { Record("Swap_Cancel"); }
    void Release_Execute() override { Record("Release_Execute"); }
    void Release_Cancel() override { Record("Release_Cancel"); }
    void Move_Execute() override { Record("Move_Execute"); }
    void Move_Cancel() override { Record("Move_Cancel"); }

    GameData data;
    int clientState = CLIENT_STATE_IDLE;
    int uiUpdates = 0;
    std::vector<std::string> calls;

private:
    void Record(const char* call) {
        calls.push_back(call);
        clientState = CLIENT_STATE_IDLE;
    }
};

#endif
