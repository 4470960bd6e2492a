/*
 * Carries out what the tutorial's steps ask for by passing each request to the board, the server,
 * the computer seats or the owner's client. Animations are built here as events and go through
 * Add, which yields the id a step can use later. The event manager is fetched from the host once,
 * at construction, and kept from then on.
 */
#include "board/tutorial/BoardTutorial.h"

#include "board/controls/BigButton.h"
#include "board/seat/ClientLink.h"
#include "board/match/ClientListener.h"
#include "board/layout/BoardLayout.h"
#include "rules/GameData.h"
#include "rules/GameServer.h"
#include "core/KEOMemory.h"
#include "ui/KEOWidgetManager.h"
#include "rules/Player.h"
#include "ai/QAIClient.h"
#include "board/events/UIEventAIBigButton.h"
#include "board/events/UIEventAITruckUnload.h"
#include "board/events/UIEventEnclosureUpdate.h"
#include "board/events/UIEventEndOfTurn.h"
#include "scene/SceneHost.h"
#include "scene/UIEventManager.h"

BoardTutorial::BoardTutorial(ClientListener& board, GameData& data, GameServer& server, QAIClient& computerSeats,
                             ClientLink& client, SceneHost& host)
    : board(board),
      data(data),
      server(server),
      computerSeats(computerSeats),
      client(client),
      host(host),
      events(host.GetEventManager()) {}

// Takes the event over in either case, so a caller must not touch its pointer after a result of
// -1.
int BoardTutorial::Add(QUIEvent* event) {
    if (!events) {
        delete event;
        return -1;
    }
    return events->AddEvent(event);
}

GameData* BoardTutorial::GetGameData() { return &data; }

Deck* BoardTutorial::GetServerDeck() { return server.GetDeck(); }

void BoardTutorial::SetTutorialPadsAside() { server.CreateTutorialDeck(); }

void BoardTutorial::SendAsScriptedSeat(GameMessage* message) { computerSeats.SendMessage(message); }

void BoardTutorial::SendAsScriptedSeat(unsigned messageId) { computerSeats.SendMessage(messageId); }

void BoardTutorial::ViewZoo(unsigned short seat, bool force) { board.ViewZoo(seat, force); }

void BoardTutorial::UpdateGameUI() { board.UpdateGameUI(); }

// The client goes idle even when there is no layout or widget manager; then just the focus on the
// big button is left out.
void BoardTutorial::LetOwnerDraw() {
    client.SetState(CLIENT_STATE_IDLE);
    BoardLayout* layout = board.GetLayout();
    KEOWidgetManager* widgets = host.GetWidgetManager();
    if (widgets && layout && layout->bigButton) widgets->SetFocus(layout->bigButton);
}

int BoardTutorial::ShowCardFlight(unsigned short truck) {
    return Add(KEONEW UIEventAIBigButton(truck, board.GetLayout()));
}

int BoardTutorial::ShowTruckUnload(unsigned short truckSlot, short enclosure, unsigned short slot) {
    return Add(KEONEW UIEventAITruckUnload(truckSlot, enclosure, slot, false, board.GetSelectedTruck(), &data));
}

int BoardTutorial::ShowKeptVisitorOverlay(unsigned short seat, short enclosure) {
    Player* player = data.GetPlayer(seat);
    Enclosure* shown = player ? player->zooData.GetEnclosure(enclosure) : nullptr;
    // An unknown seat or enclosure ends here, before any event is made, with the same -1 that Add
    // gives.
    if (!shown) return -1;
    auto* overlay = KEONEW UIEventEnclosureUpdate(shown, seat, 0, false, &data, events);
    overlay->SetKeepAlive(true);
    return Add(overlay);
}

void BoardTutorial::ReleaseVisitorOverlay(int eventId) {
    // The overlay is looked up by id instead of through a kept pointer; an id that yields nothing,
    // or another kind of event, is ignored.
    if (auto* overlay = events ? dynamic_cast<UIEventEnclosureUpdate*>(events->GetEvent(eventId)) : nullptr)
        overlay->SetKeepAlive(false);
}

int BoardTutorial::HoldMatch(int ms, QUIEvent::EndedCallback ended) {
    // FOREVER is translated to the event's own constant; another value, such as 1500, is passed on
    // as it is.
    auto* hold = KEONEW UIEventEndOfTurn(ms == FOREVER ? UIEventEndOfTurn::UNTIL_KILLED : ms);
    hold->SetEventEndedCallback(ended);
    return Add(hold);
}
