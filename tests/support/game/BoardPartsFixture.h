#ifndef BOARDPARTSFIXTURE_H
#define BOARDPARTSFIXTURE_H

// The board's parts built on their own, without the application and without a window: a match of
// three seats dealt by the real server from a fixed seed and started on the board's client, which
// then sends into a server that only writes the messages down and reports to a stand-in board
// that writes down what it is told; the zoo pages, the money actions, the board's controls and
// fields, the taken truck's bar, the owner's moves, the drop targets, the field taps and the drag
// of the bar's pads on recording hosts; an event manager of the fixture's own on the virtual
// clock; a tutorial that a test may start a step of. Every part is made here and only here, so that
// the tables name what a part does and not how it is put together.

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "BoardPartsFakes.h"
#include "EventTimelineFixture.h"
#include "board/seat/BoardGates.h"
#include "board/layout/BoardLayout.h"
#include "board/match/GameClient.h"
#include "board/money/MoneyActions.h"
#include "board/moves/BoardMoves.h"
#include "board/moves/MoveRefusal.h"
#include "board/moves/TruckPadDrag.h"
#include "board/trucks/DropTargets.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/trucks/FieldTaps.h"
#include "board/trucks/MarketSelectionButton.h"
#include "board/seat/SeatTurn.h"
#include "board/trucks/SelectedTruck.h"
#include "board/trucks/TruckButton.h"
#include "board/zoo/ZooPager.h"
#include "core/KEORandom.h"
#include "core/KEOTimer.h"
#include "net/KEOPacket.h"
#include "rules/GameData.h"
#include "rules/GameMessage.h"
#include "rules/QGameSetup.h"
#include "scene/QUIEvent.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialManager.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetButton.h"

// A failing case names the refusal in words.
inline void PrintTo(MoveRefusal refusal, std::ostream* out) { *out << Describe(refusal); }

namespace boardparts {

// A case's readable name as a test name: every character but letters and digits becomes '_'.
inline std::string TestName(const char* text) {
    std::string name;
    for (const char* c = text; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

}  // namespace boardparts

class BoardPartsFixture : public EventTimelineFixture {
public:
    static constexpr unsigned short SEATS = 3;
    static constexpr unsigned short OWNER = 0;
    static constexpr unsigned DEAL_SEED = 11;

protected:
    BoardPartsFixture() : setup(false) {}

    void SetUp() override {
        EventTimelineFixture::SetUp();
        widgetClock.reset(new KEOTimer());
        widgetClock->Start();
        KEOWidget::SetClock(widgetClock.get());
        host.reset(new boardparts::PartsHostApp());
        host->events = &manager;
        host->gates = &gates;
        tutorial.reset(new TutorialManager(*host));
        ASSERT_NO_FATAL_FAILURE(DealMatch());
        BuildParts();
    }

    void TearDown() override {
        // The events still running point into the parts, the data and the client.
        manager.DeleteAllUIEvents();
        padDrag.reset();
        fieldTaps.reset();
        dropTargets.reset();
        moves.reset();
        // A widget leaves its children to whoever deletes the tree, as the widget manager does.
        if (bar) bar->RemoveAllWidgets(true, true);
        bar.reset();
        moneyActions.reset();
        pagerHost.strip = nullptr;
        layout.reset();
        pager.reset();
        if (boardWidget) boardWidget->RemoveAllWidgets(true, true);
        boardWidget.reset();
        client.reset();
        boardGates.reset();
        server.reset();
        EventTimelineFixture::TearDown();
        host->gates = nullptr;
        tutorial.reset();
        host.reset();
        KEOWidget::SetClock(nullptr);
        widgetClock.reset();
    }

    GameData& Data() { return data; }
    Player& Seat(unsigned short seat) { return *data.GetPlayer(seat); }

    // The seat's enclosures and barn with nothing in them.
    void EmptyZoo(unsigned short seat) {
        Player& player = Seat(seat);
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            Enclosure* enclosure = player.zooData.GetEnclosure(e);
            for (EnclosureSlot& slot : enclosure->animalSlots) slot.Clear();
            for (EnclosureSlot& slot : enclosure->marketplaceSlots) slot.Clear();
        }
        player.zooData.barn = Barn();
    }
    void Fill(unsigned short seat, int enclosure, int count, ANIMAL_TYPE species) {
        Enclosure* target = Seat(seat).zooData.GetEnclosure(enclosure);
        for (int i = 0; i < count; ++i) target->animalSlots[i].SetUp(Pad::Animal(species, ANIMAL_GENDER_NONE), nullptr);
    }

    // The owner's zoo the unloading tables place into: one camel in the enclosure of four, the
    // enclosure of five full of pandas and its stall places taken, the enclosure of six empty, the
    // extra enclosure not bought.
    void ArrangeUnloadingZoo() {
        EmptyZoo(OWNER);
        Fill(OWNER, 0, 1, ANIMAL_TYPE_CAMEL);
        Fill(OWNER, 1, 5, ANIMAL_TYPE_PANDA);
        for (EnclosureSlot& slot : Seat(OWNER).zooData.GetEnclosure(1)->marketplaceSlots)
            slot.SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    }

    // The truck as the current player has just taken it: its pads in their slots, the bar filled
    // with them as drag sources, the client unloading.
    void TakeTruck(unsigned short truck, const std::vector<Pad>& pads) {
        Truck* taken = data.GetTruck(truck);
        taken->RemoveAllPads();
        for (unsigned short slot = 0; slot < pads.size(); ++slot) {
            if (!pads[slot].IsNone()) taken->AddPad(pads[slot], slot);
        }
        data.selectedTruck = static_cast<int16_t>(truck);
        bar->Fill(data, static_cast<short>(truck), true);
        client->SetState(CLIENT_STATE_TRUCK_TAKEN);
    }
    static unsigned TruckPadDragID(unsigned short truck, unsigned short slot) {
        return SelectedTruck::DRAG_ID_FIRST + truck + slot;
    }

    // What the parts sent since the last call, each message as its text on the wire.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> sent;
        sent.swap(server->received);
        return sent;
    }

    // The message joins the client's inbox as the next one of the match, from another participant
    // or as the echo of the owner's own; the client takes it on its next poll.
    void QueueFromOther(GameMessage* message) { Queue(message, client->GetClientID() + 1); }
    void QueueOwnEcho(GameMessage* message) { Queue(message, client->GetClientID()); }
    // Queued and polled at once, as each frame does: another participant's message is shown and
    // applied once its animation has ended, the owner's own echo is applied without a show.
    void ReceiveFromOther(GameMessage* message) {
        QueueFromOther(message);
        client->PollNextMessage();
    }
    void ReceiveOwnEcho(GameMessage* message) {
        QueueOwnEcho(message);
        client->PollNextMessage();
    }
    // The application's phase as the client's animations see it.
    void SetGameState(GAME_STATE state) { host->SetGameState(state); }
    // The small truck of the strip of trucks; shown only while it is in the round.
    bool TruckShown(unsigned short truck) const {
        return truck < layout->truckButtons.size() && layout->truckButtons[truck]->IsVisible();
    }
    // The host the parts are handed.
    SceneHost& HostOfParts() { return *host; }
    // The parts ask these gates from now on (the match's tutorial manager, say); null: the hand
    // gates again. The gates must outlive every question, or be taken back first.
    void AskGates(TutorialGates* tutorial) { host->gates = tutorial ? tutorial : &gates; }
    // The strip of player cards on the left edge.
    const PlayerDisplay& Strip() const { return *layout->playerDisplay; }
    // The controls and fields at their places, and the board's own widget they are children of,
    // from which the drawn card is dragged.
    BoardLayout& Layout() { return *layout; }
    KEOWidget& BoardWidget() { return *boardWidget; }
    // The effects played through the parts' host, in order.
    std::vector<std::string>& Sounds() { return host->sounds; }

    // The events the manager holds that came after the last MarkEvents, as their class names in
    // the order they were added; delayed ones included.
    void MarkEvents() {
        newestEvent = 0;
        for (QUIEvent* e : manager.GetEvents()) newestEvent = e->GetID() > newestEvent ? e->GetID() : newestEvent;
    }
    std::vector<std::string> EventsSinceMark() const {
        std::vector<std::string> kinds;
        for (QUIEvent* e : manager.GetEvents()) {
            if (e->GetID() > newestEvent) kinds.push_back(ClassName(*e));
        }
        return kinds;
    }

    // The board's fields that are shown and take touches and drops now: "barn", "E0" to "E3" for
    // the enclosures, "S0" to "S3" for the stall places; "nothing" for none.
    std::string LitFields() const {
        std::string lit;
        if (Lit(layout->barnField)) lit += "barn ";
        for (size_t e = 0; e < layout->enclosureFields.size(); ++e) {
            if (Lit(layout->enclosureFields[e])) lit += "E" + std::to_string(e) + " ";
        }
        for (size_t e = 0; e < layout->stallFields.size(); ++e) {
            if (Lit(layout->stallFields[e])) lit += "S" + std::to_string(e) + " ";
        }
        return lit.empty() ? "nothing" : lit.substr(0, lit.size() - 1);
    }

    // Moves the clock on by ms and lets the pages slide and a postponed view come due.
    void LetPagesRun(unsigned ms) {
        At(Elapsed() + ms);
        pager->GetContainer()->Update();
        pager->Update();
        pager->GetContainer()->Update();
        pager->ShowPagesAfterSlide();
    }
    int PagesX() const { return pager->GetContainer()->x; }

    // The tutorial takes the gates from the hand-set ones, and a step of it runs until the test
    // ends: the gates stand open until the test closes some on the tutorial, and the step takes
    // the reports of the moves. Heard: whether the reported conditions have met the one expected.
    void RunTutorialStep(TutorialCondition* expected = nullptr) {
        host->gates = tutorial.get();
        tutorial->AddTutorial(new boardparts::ListeningStep(expected));
        tutorial->ActivateNextTutorial();
    }
    bool Heard() const {
        const TutorialBase* step = tutorial->GetActiveTutorial();
        return step && step->GetPendingConditionCount() == 1;
    }

    boardparts::HandGates gates;
    SeatTurn seats;
    boardparts::RecordingMoneyBoard moneyBoard;
    boardparts::RecordingPagerHost pagerHost;
    boardparts::RecordingClientListener board;

    // The gates the parts ask; they outlive every part that holds them.
    std::unique_ptr<BoardGates> boardGates;
    std::unique_ptr<GameClient> client;
    std::unique_ptr<ZooPager> pager;
    std::unique_ptr<MoneyActions> moneyActions;
    std::unique_ptr<SelectedTruck> bar;
    std::unique_ptr<BoardMoves> moves;
    std::unique_ptr<DropTargets> dropTargets;
    std::unique_ptr<FieldTaps> fieldTaps;
    std::unique_ptr<TruckPadDrag> padDrag;
    // Not the parts' gates until RunTutorialStep.
    std::unique_ptr<TutorialManager> tutorial;

private:
    // The real server deals and announces the match, the client applies it and answers for the
    // first seat, which is then on turn; from here on the server only listens.
    void DealMatch() {
        for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
            const PlayerState state = seat == OWNER ? PLAYERSTATE_HUMAN : PLAYERSTATE_CPU;
            setup.SetPlayerState(seat, seat < SEATS ? state : PLAYERSTATE_OFF);
            setup.SetPlayerName(seat, "Seat" + std::to_string(seat));
        }
        KEO_RandomSeed(DEAL_SEED);
        server.reset(new boardparts::RecordingServer(&setup));
        client.reset(new GameClient(server.get(), &board, data, host.get()));
        server->Init(SEATS);
        Settle();
        ASSERT_TRUE(client->AnswerAnnouncement()) << "the first seat was never announced";
        Settle();
        ASSERT_EQ(SEATS, data.GetPlayerCount());
        ASSERT_EQ(OWNER, data.currentPlayer);
        server->referee = false;
        manager.DeleteAllUIEvents();
    }
    void Settle() {
        for (int i = 0; i < 100 && (client->HasPendingMessage() || !client->IsFinished()); ++i)
            client->PollNextMessage();
    }

    void BuildParts() {
        boardWidget.reset(new KEOWidget(0));
        boardGates.reset(new BoardGates(host.get()));
        pager.reset(new ZooPager(pagerHost, pageHost, *boardGates, *host));
        pager->CreatePages(data, *boardWidget);
        layout.reset(new BoardLayout(*boardWidget, buttons, controlsHost, *pager, *host));
        moneyActions.reset(new MoneyActions(MoneyActionFrame::Wiring{data, *client, *layout, manager, moneyBoard,
                                                                     pager->GetPages(), *boardWidget, buttons, *host}));
        bar.reset(new SelectedTruck(&manager));
        seats.SetGameData(&data);
        moves.reset(
            new BoardMoves(BoardMoves::Wiring{*boardGates, seats, data, *client, *layout, *pager, *bar, *boardWidget}));
        dropTargets.reset(new DropTargets(*layout, data, *client, *bar, *moneyActions, *moves, *host));
        fieldTaps.reset(new FieldTaps(*moves, *boardGates, *layout, data, *bar, *dropTargets, *moneyActions, *host));
        padDrag.reset(new TruckPadDrag(*boardGates, data, *bar, *dropTargets, *pager, controlsHost, *host));
        layout->CreateGameUI(data, *dropTargets, *moves);
        dropTargets->Install();
        padDrag->Install();
        board.pages = pager.get();
        board.moneyActions = moneyActions.get();
        board.layout = layout.get();
        board.bar = bar.get();
        pagerHost.strip = layout->playerDisplay;
        board.calls.clear();
        board.applied.clear();
    }

    void Queue(GameMessage* message, int originator) {
        KEOPacket packet(message->GetID(), originator);
        packet.SetPacketData(*message);
        delete message;
        client->ReceivePacket(packet);
    }

    static bool Lit(const KEOWidgetButton* field) { return field && field->IsVisible() && !field->GetDisabled(); }

    static std::string ClassName(const QUIEvent& e) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
        const std::string readable = status == 0 && name ? name : typeid(e).name();
        std::free(name);
        return readable;
    }

    QGameSetup setup;
    GameData data;
    std::unique_ptr<KEOTimer> widgetClock;
    std::unique_ptr<boardparts::PartsHostApp> host;
    std::unique_ptr<boardparts::RecordingServer> server;
    boardparts::FixedPageHost pageHost;
    boardparts::IdleControlsHost controlsHost;
    boardparts::SilentButtons buttons;
    std::unique_ptr<KEOWidget> boardWidget;
    std::unique_ptr<BoardLayout> layout;
    int newestEvent = 0;
};

#endif
