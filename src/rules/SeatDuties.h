#ifndef SEATDUTIES_H
#define SEATDUTIES_H

#include "rules/ZooData.h"

class GameData;
class GameMessage;
class GameMessageSender;
class Truck;

// The replies and duties of the client that speaks for the seat on turn, whoever plays it:
// EndTurn after a pad went onto a truck, CollectedCoin for each coin of a taken truck, TruckEmpty
// once that truck is empty, the births (ChildBorn once per couple, and ChildPlaced with the young
// animal's place), MoneyActionSwapDone after a swap and NextPlayer in answer to
// NextPlayerAnnounce. The client calls these once it has applied the broadcast to its own game
// data; the duties decide what to send and send it through the client's sender.
//
// The answer NextPlayer waits until the client's own coins, truck report and births have come
// back from the server: every participant applies a message to the player on turn, and
// NextPlayer changes who that is, so nothing of the turn may arrive behind it.
class SeatDuties {
public:
    explicit SeatDuties(GameMessageSender& sender);

    // Sends a message of the client (it takes it); counts those whose echo settles the turn.
    void Send(GameMessage* message);
    void Send(unsigned id);
    // The client's own message came back from the server.
    void EchoReceived(unsigned id);

    // PlacePad applied: the turn of a draw ends once the pad has landed, whoever drew it.
    void PadPutOnTruck();
    // GetTruck applied: the coins of the truck are credited at once (CollectedCoin each, and they
    // leave the truck); TruckEmpty when nothing else is on it.
    void TruckTaken(GameData& data, Truck& truck);
    // A pad landed in enclosure (TruckSlotPlaced, MoneyActionBuy, MoneyActionMove; -1 for the
    // barn): a couple it completes is announced.
    void PadPlaced(GameData& data, short enclosure);
    // TruckSlotPlaced applied: as PadPlaced, then TruckEmpty once the taken truck holds nothing
    // more to place.
    void TruckPadPlaced(GameData& data, short enclosure);
    // ChildBorn applied (the young animal, null when no couple bred): its place in the current
    // player's enclosure is chosen here, by chance, among the free slots that no other young
    // animal on its way has been given, the barn when there is none, and travels in ChildPlaced.
    // Every participant, this client included, puts it there only when ChildPlaced comes back, so
    // the pads placed in the meantime come first in every copy alike. False, with nothing sent,
    // without a young animal. The slot given, -1 for the barn or no young animal, goes to
    // youngSlot when asked for.
    bool ChildBorn(GameData& data, short enclosure, const Pad* young, short* youngSlot = nullptr);
    // ChildPlaced applied: the slot given to that young animal is no longer held for it.
    void YoungPlaced(short enclosure, unsigned short slot);
    // MoneyActionSwap applied: a couple that a barn swap brought together is announced, then
    // MoneyActionSwapDone.
    void Swapped(GameData& data, short birthEnclosure);
    // NextPlayerAnnounce: the seat to answer with NextPlayer.
    void NextPlayerAnnounced(short seat);
    // NextPlayer applied to a seat of the match: the births and young animals of the new turn
    // start from none.
    void TurnChanged();
    // Sends the NextPlayer of a pending announcement once every own echo of the turn is back;
    // true when it was sent. The board calls it under its pacing rule, the table after every message.
    bool AnswerAnnouncementWhenSettled();

    // Sends ChildBorn for a couple in the current player's enclosure unless its birth is already
    // announced: the parents keep their gender until the echo of ChildBorn comes back.
    void AnnounceBirthIfDue(GameData& data, short enclosure);
    // Sends TruckEmpty once the taken truck holds nothing more to place (and, where a bar shows the truck,
    // once that bar has closed).
    void ReportTruckEmptyIfDone(GameData& data);
    // A client that shows the taken truck in a bar reports it emptied only when the bar closes:
    // a truck of coins only then ends the turn after its coins have flown, not at once.
    void SetTruckReportWaitsForBar(bool waits) { truckReportWaitsForBar = waits; }
    // The bar of the taken truck has closed.
    void TruckBarClosed(GameData& data);

    bool IsSettled() const { return pendingEchoes == 0; }
    short GetAnnouncedSeat() const { return announcedSeat; }
    unsigned short GetAnnouncedBirths(short enclosure) const;

    // The slot a young animal is given: a free one not held for another, -1 for the barn.
    short ChooseYoungSlot(const Enclosure& enclosure, short index, const Pad& young) const;

    // The messages whose echo the answer NextPlayer waits for.
    static bool IsSettledByEcho(unsigned id);

private:
    GameMessageSender& sender;
    bool truckReported;
    bool truckReportWaitsForBar;
    bool truckBarClosed;
    unsigned short announcedBirths[ZooData::ENCLOSURE_COUNT];
    // Per enclosure, one bit for each animal slot given to a young animal whose ChildPlaced is on
    // its way.
    unsigned promisedSlots[ZooData::ENCLOSURE_COUNT];
    // Own messages of the turn whose echoes are still to come.
    unsigned pendingEchoes;
    // The seat of a NextPlayerAnnounce not yet answered, -1 for none.
    short announcedSeat;
};

#endif
