#ifndef BOARDPARTSFAKES_H
#define BOARDPARTSFAKES_H

// Stand-ins for what the board gives its parts: an application that is only a host, the
// tutorial's gates set by hand, a server that writes down what reaches it, and hosts that record
// what the parts tell them.

#include <string>
#include <vector>

#include "app/KEOApplication.h"
#include "board/match/ClientListener.h"
#include "board/controls/ControlsHost.h"
#include "board/controls/PlayerDisplay.h"
#include "board/money/MoneyBoard.h"
#include "board/zoo/ZooPageHost.h"
#include "board/zoo/ZooPager.h"
#include "board/zoo/ZooPagerHost.h"
#include "net/KEOPacket.h"
#include "rules/GMFactory.h"
#include "rules/GameMessage.h"
#include "rules/GameServer.h"
#include "scene/SceneHost.h"
#include "scene/TutorialGates.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "ui/KEOButtonListener.h"

namespace boardparts {

// Without a game timer the game clock is the virtual clock the fixture moves.
class PartsHostApp : public KEOApplication, public SceneHost {
public:
    UIEventManager* GetEventManager() override { return events; }
    SpriteManager* GetSpriteManager() const override { return nullptr; }
    KEOSoundPlayer* GetSoundPlayer() const override { return nullptr; }
    KEOMusicPlayer* GetMusicPlayer() const override { return nullptr; }
    KEOFont* GetGameFont() const override { return nullptr; }
    QGameSetup* GetGameSetup() const override { return nullptr; }
    TutorialGates* GetTutorialGates() const override { return gates; }
    GAME_STATE GetGameState() const override { return state; }
    void SetGameState(GAME_STATE value) override { state = value; }
    bool IsStartGameFlagRaised() const override { return false; }
    bool IsQuitGameFlagRaised() const override { return false; }
    void RaiseStartGameFlag() override {}
    void RaiseQuitGameFlag() override {}
    // Every effect played through the host, in order.
    void PlaySound(const std::string& id) override { sounds.push_back(id); }

    UIEventManager* events = nullptr;
    std::vector<std::string> sounds;
    TutorialGates* gates = nullptr;
    GAME_STATE state = GAME_STATE_GAME;
};

// Every gate open, as while no tutorial step runs; a test closes the ones it needs closed.
class HandGates : public TutorialGates {
public:
    bool IsAllowedBigButton() const override { return bigButton; }
    bool IsAllowedMoneyAction() const override { return moneyAction; }
    bool IsAllowedExpandOnly() const override { return expandOnly; }
    bool IsAllowedTruckSelect(unsigned truck) const override { return static_cast<int>(truck) != truckSelectShut; }
    bool IsAllowedTruckDrop(unsigned truck) const override { return static_cast<int>(truck) != truckDropShut; }
    bool IsAllowedAnimalPlacement(int) const override { return animalPlacement; }
    bool IsAllowedMarketPlacement(int) const override { return marketPlacement; }
    bool IsAllowedOverview() const override { return true; }
    bool IsPreventViewZoo() const override { return preventViewZoo; }

    bool bigButton = true;
    bool moneyAction = true;
    bool expandOnly = false;
    bool animalPlacement = true;
    bool marketPlacement = true;
    bool preventViewZoo = false;
    // The one truck that may not be taken, respectively take the drawn card; -1 for none.
    int truckSelectShut = -1;
    int truckDropShut = -1;
};

// The real referee while a match is dealt; afterwards it only writes down what the board's client
// sends, so a part's message is seen as it left and nothing comes back.
class RecordingServer : public GameServer {
public:
    explicit RecordingServer(QGameSetup* setup) : GameServer(setup) {}

    void ReceivePacket(KEOPacket packet) override {
        if (referee) {
            GameServer::ReceivePacket(packet);
            return;
        }
        GameMessage* message = GMFactory::CreateGameMessage(packet.GetID());
        message->Deserialize(packet.GetData(), packet.GetSize());
        received.push_back(message->ToText());
        delete message;
    }

    bool referee = true;
    // The messages as text, in the order they arrived.
    std::vector<std::string> received;
};

// A tutorial step that waits for the expected condition (none: nothing) and then for a press
// that never comes, so it runs until the test ends.
class ListeningStep : public TutorialBase {
public:
    static const unsigned NEVER_PRESSED = 9999;

    explicit ListeningStep(TutorialCondition* expected)
        : TutorialBase(TUTORIAL_TYPE_ID_DROP_PAD, "listening"), expected(expected) {}
    ~ListeningStep() override { delete expected; }
    void StartTutorial() override {
        if (expected) AddTutorialCondition(expected);
        expected = nullptr;
        AddTutorialCondition(new TutorialConditionButtonPress(NEVER_PRESSED));
    }
    void OnConditionsFulfilled() override {}

private:
    TutorialCondition* expected;
};

class RecordingMoneyBoard : public MoneyBoard {
public:
    void UpdateGameUI() override { ++uiUpdates; }
    void ViewZoo(unsigned short player, bool) override { viewed.push_back(player); }
    unsigned short GetViewedZoo() const override { return viewed.empty() ? 0 : viewed.back(); }

    int uiUpdates = 0;
    std::vector<unsigned short> viewed;
};

// Refreshes the player strip on every page turn, as the board does.
class RecordingPagerHost : public ZooPagerHost {
public:
    unsigned PageViewRetryDelay() const override { return retryDelayMs; }
    void PageTurned() override {
        ++turns;
        if (strip) strip->Refresh();
    }

    // Non-zero holds every view that is not forced back by that long.
    unsigned retryDelayMs = 0;
    int turns = 0;
    PlayerDisplay* strip = nullptr;
};

class FixedPageHost : public ZooPageHost {
public:
    bool IsBarnOpenable() const override { return false; }
};

class IdleControlsHost : public ControlsHost {
public:
    void DrawnCardTurned() override {}
    bool IsCardDragged() const override { return false; }
    void UpdateGameUI() override {}
    CLIENT_STATE GetClientState() override { return CLIENT_STATE_IDLE; }
};

class SilentButtons : public KEOButtonListener {};

// The board as its client sees it: the calls written down as "Name args", the parts the
// animations start from handed over by the fixture once they are built.
class RecordingClientListener : public ClientListener {
public:
    void StartGame() override { calls.push_back("StartGame"); }
    void GameOver() override { calls.push_back("GameOver"); }
    // Every message ends here: kept apart so that the calls show only what is particular.
    void MessageApplied(unsigned messageId) override { applied.push_back(messageId); }
    void UpdateGameUI() override { ++uiUpdates; }
    void UncoverPad(const Pad&) override { calls.push_back("UncoverPad"); }
    void TruckAddPad(unsigned short truck, bool landed) override {
        calls.push_back("TruckAddPad " + std::to_string(truck) + (landed ? " landed" : " lost"));
    }
    void SelectTruckID(short truck) override { calls.push_back("SelectTruckID " + std::to_string(truck)); }
    void ResetTruckButtons() override { calls.push_back("ResetTruckButtons"); }
    void BarnShowRemovePad(Pad) override { calls.push_back("BarnShowRemovePad"); }
    void RaiseNextPlayerMessageFlag(short seat) override {
        calls.push_back("RaiseNextPlayerMessageFlag " + std::to_string(seat));
    }
    void SwitchPlayer(short seat) override { calls.push_back("SwitchPlayer " + std::to_string(seat)); }
    bool IsScriptedSeat(unsigned short) const override { return false; }
    void ViewZoo(unsigned short player, bool force) override {
        calls.push_back("ViewZoo " + std::to_string(player) + (force ? " forced" : ""));
    }
    unsigned short GetViewedZoo() const override { return pages ? pages->GetViewedZoo() : 0; }
    ZooPager& GetZooPager() override { return *pages; }
    MoneyActions& GetMoneyActions() override { return *moneyActions; }
    BoardLayout* GetLayout() const override { return layout; }
    SelectedTruck* GetSelectedTruck() const override { return bar; }

    std::vector<std::string> calls;
    std::vector<unsigned> applied;
    int uiUpdates = 0;
    ZooPager* pages = nullptr;
    MoneyActions* moneyActions = nullptr;
    BoardLayout* layout = nullptr;
    SelectedTruck* bar = nullptr;
};

}  // namespace boardparts

#endif
