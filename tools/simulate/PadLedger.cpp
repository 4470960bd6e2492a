/*
 * Checks that no pad appears or vanishes unaccounted for, by comparing the counts dealt with the
 * counts found later. Open counts the deck, Record notes the pads that releases take out, and
 * Check adds up deck, trucks and zoos. Record has to run before its message is applied, because a
 * released pad is looked up in the barn by its index.
 */
#include "PadLedger.h"

#include <cstdio>

#include "rules/Deck.h"
#include "rules/GMMARelease.h"
#include "rules/GameData.h"
#include "rules/GMFactory.h"

PadLedger::PadLedger() : born(0), credited(0), before(nullptr) {}

// Pad types other than these three are not counted.
void PadLedger::Counts::Add(int type, int amount) {
    if (type == PAD_TYPE_ANIMAL)
        animals += amount;
    else if (type == PAD_TYPE_MARKETPLACE)
        stalls += amount;
    else if (type == PAD_TYPE_COIN)
        coins += amount;
}

void PadLedger::Open(const Deck& deck) {
    dealt = Counts();
    for (const Pad& pad : deck.GetPads()) dealt.Add(pad.type, 1);
}

void PadLedger::Record(const GameMessage& message, GameData& data) {
    before = &data;
    GMFactory::Dispatch(message, *this);
    // The pointer is meant for the dispatch alone; clearing it keeps OnRelease from reading old
    // data.
    before = nullptr;
}

void PadLedger::OnRelease(const GMMARelease& release) {
    const Player* seat = before ? before->GetCurrentPlayer() : nullptr;
    const short item = release.barnItemID;
    if (seat && item >= 0 && item < seat->zooData.barn.GetPadCount())
        released.Add(seat->zooData.barn.pads[item].type, 1);
}

// Trucks are counted in server, enclosures and barns in zoos, so both must stand at the same point
// of the match. With 20 animals dealt and 2 born, 19 standing and 3 released balance at 22.
std::string PadLedger::Check(const Deck& deck, const GameData& server, const GameData& zoos) const {
    Counts standing;
    for (const Pad& pad : deck.GetPads()) standing.Add(pad.type, 1);
    for (const Truck& truck : server.trucks) {
        for (const Pad& pad : truck.pads) standing.Add(pad.type, 1);
    }
    for (const Player& player : zoos.players) {
        for (const Enclosure& enclosure : player.zooData.enclosures) {
            for (const EnclosureSlot& slot : enclosure.animalSlots) {
                if (slot.IsUsed()) standing.Add(slot.GetPad()->type, 1);
            }
            for (const EnclosureSlot& slot : enclosure.marketplaceSlots) {
                if (slot.IsUsed()) standing.Add(slot.GetPad()->type, 1);
            }
        }
        for (const Pad& pad : player.zooData.barn.pads) standing.Add(pad.type, 1);
    }
    char text[200];
    if (dealt.animals + born != standing.animals + released.animals) {
        std::snprintf(text, sizeof(text), "animals: %d dealt and %d born, but %d stand and %d were released",
                      dealt.animals, born, standing.animals, released.animals);
        return text;
    }
    if (dealt.stalls != standing.stalls + released.stalls) {
        std::snprintf(text, sizeof(text), "stalls: %d dealt, but %d stand and %d were released", dealt.stalls,
                      standing.stalls, released.stalls);
        return text;
    }
    // Coin pads leave the count by being credited, so released.coins has no part in this balance.
    if (dealt.coins != standing.coins + credited) {
        std::snprintf(text, sizeof(text), "coins: %d dealt, but %d stand and %d were credited", dealt.coins,
                      standing.coins, credited);
        return text;
    }
    return "";
}
