#ifndef MONEYACTIONFRAME_H
#define MONEYACTIONFRAME_H

#include <functional>
#include <vector>

#include "board/money/BarnPickHolder.h"
#include "rules/MoneyActionType.h"
#include "rules/ZooData.h"
#include "scene/ClientState.h"
#include "scene/ScreenId.h"

class BoardLayout;
class ClientLink;
class GameData;
class GameMessage;
class KEOButtonListener;
class KEOWidget;
class MoneyBoard;
class Pad;
class Player;
class SceneHost;
class UIEventManager;
class WidgetZoo;

// What the five money actions share: the player on turn and that player's zoo and page, the
// client's state, the notices and messages sent, the single hint, the confirmation, the fields
// offered on the board and the barn pick.
class MoneyActionFrame {
public:
    static const unsigned short FIELD_COUNT = ZooData::ENCLOSURE_COUNT;

    // Which fields an action offers now, and which of them are lit as chosen.
    struct FieldOffers {
        bool enclosure[FIELD_COUNT] = {};
        bool enclosureChosen[FIELD_COUNT] = {};
        bool stall[FIELD_COUNT] = {};
        bool stallChosen[FIELD_COUNT] = {};
        bool barn = false;
    };

    // What the board hands the money actions; every reference outlives them.
    struct Wiring {
        GameData& data;
        ClientLink& client;
        BoardLayout& layout;
        UIEventManager& events;
        MoneyBoard& board;
        // The board's zoo pages, one per player; filled when the match starts.
        const std::vector<WidgetZoo*>& pages;
        // The board as the barn pick's parent and as the listener of its close button.
        KEOWidget& widget;
        KEOButtonListener& buttons;
        // The screen that plays the effects of the actions' buttons and opens their menus.
        SceneHost& screen;
    };

    // pickDragStarted: the pad of the barn pick is being dragged. refreshFields: shows exactly the
    // fields that the running action offers now.
    MoneyActionFrame(const Wiring& wiring, std::function<void()> pickDragStarted, std::function<void()> refreshFields);

    GameData& Data() const { return data; }
    BoardLayout& Layout() const { return layout; }
    MoneyBoard& Board() const { return board; }
    BarnPickHolder& Pick() { return pick; }
    const BarnPickHolder& Pick() const { return pick; }

    Player* Current() const;
    ZooData* CurrentZoo() const;
    WidgetZoo* CurrentPage() const;

    int GetActionType() const { return actionType; }
    void SetActionType(int type) { actionType = type; }

    CLIENT_STATE GetState() const;
    void SetState(CLIENT_STATE state);
    // A bare notice, such as MoneyActionSwapStart.
    void Send(unsigned notice);
    // The final message of an action; the client sends and frees it.
    void Send(GameMessage* message);

    void ShowHint(const char* key);
    void KillHint();
    int GetHintEventID() const { return hintEventID; }
    // Opens the confirmation with that question, unless it is open already.
    void AskConfirmation(const char* key);

    // The menus of the host's menu manager; without one, nothing opens.
    void OpenMenu(ScreenId id, unsigned mode) const;
    void CloseMenu(ScreenId id) const;

    // The free slot a drop of the pad into that enclosure of the current zoo takes; -1 when the
    // pad does not fit there.
    short DropSlot(unsigned short enclosure, const Pad& pad) const;
    // The slot a drop of the barn pick into that enclosure takes, for an action that waits for the
    // drop and has not yet chosen its destination (a second drop before the echo would send the
    // pad again); -1 when the drop is not taken.
    short PickDropSlot(unsigned short enclosure, const Pad& pad, bool waiting, short chosenDestination) const;

    void ShowFields(const FieldOffers& offers);
    void HideFields();
    // A choice has changed what the running action offers.
    void RefreshFields() { refreshFields(); }

private:
    GameData& data;
    ClientLink& client;
    BoardLayout& layout;
    UIEventManager& events;
    MoneyBoard& board;
    const std::vector<WidgetZoo*>& pages;
    SceneHost& host;
    BarnPickHolder pick;
    std::function<void()> refreshFields;
    int actionType;
    int hintEventID;
};

#endif
