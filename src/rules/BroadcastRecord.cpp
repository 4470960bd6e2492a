/*
 * Replays broadcasts on a private copy of the game data. Apply hands a message to
 * GMFactory::Dispatch, which calls back the matching handler here, and that handler passes the
 * content to BroadcastRules. Handlers pass null for the optional results because none of them uses
 * one. The messages build on each other's state, so they have to arrive in broadcast order.
 */
#include "rules/BroadcastRecord.h"

#include "rules/BroadcastRules.h"
#include "rules/GMFactory.h"

BroadcastRecord::BroadcastRecord() {}

BroadcastRecord::~BroadcastRecord() {}

// The handler interface is a private base, so only code inside the class can pass itself on as a
// handler.
void BroadcastRecord::Apply(const GameMessage& message) { GMFactory::Dispatch(message, *this); }

void BroadcastRecord::OnStartGame(const GMGameSetup& setup) { BroadcastRules::StartGame(gameData, setup); }

void BroadcastRecord::OnPadDrawn(const GMPadDrawn& drawn) { BroadcastRules::PadDrawn(gameData, drawn); }

void BroadcastRecord::OnPlacePad(const TruckMessage& message) {
    BroadcastRules::PutDrawnPadOnTruck(gameData, message.value, nullptr);
}

// Coins are taken off without crediting anyone; the player's money grows in OnCollectedCoin, one
// coin for each such message.
void BroadcastRecord::OnGetTruck(const TruckMessage& message) {
    Truck* truck = BroadcastRules::TakeTruck(gameData, message.value);
    if (!truck) return;
    for (unsigned short slot = 0; slot < Truck::SLOT_COUNT; ++slot) {
        if (truck->GetPad(slot)->IsCoin()) truck->RemovePad(slot);
    }
}

void BroadcastRecord::OnCollectedCoin(const GameMessage&) { BroadcastRules::CollectCoin(gameData); }

// Acts on the truck that an earlier OnGetTruck selected, as this message names none.
void BroadcastRecord::OnTruckEmpty(const GameMessage&) { BroadcastRules::EmptyTruck(gameData); }

void BroadcastRecord::OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) {
    BroadcastRules::PlaceTruckPad(gameData, placed, nullptr);
}

void BroadcastRecord::OnChildBorn(const GMChildBorn& born) { BroadcastRules::ChildBorn(gameData, born, nullptr); }

void BroadcastRecord::OnChildPlaced(const GMChildPlaced& placed) {
    BroadcastRules::PlaceYoung(gameData, placed, nullptr);
}

void BroadcastRecord::OnExpand(const GameMessage&) { BroadcastRules::Expand(gameData); }

void BroadcastRecord::OnSwap(const GMMASwap& swap) { BroadcastRules::Swap(gameData, swap, nullptr); }

void BroadcastRecord::OnBuy(const GMMABuy& buy) { BroadcastRules::Buy(gameData, buy, nullptr); }

void BroadcastRecord::OnRelease(const GMMARelease& release) { BroadcastRules::Release(gameData, release); }

void BroadcastRecord::OnMove(const GMMAMove& move) { BroadcastRules::Move(gameData, move, nullptr); }

void BroadcastRecord::OnPlayerLeftRound(const GameMessage&) { BroadcastRules::LeaveRound(gameData); }

void BroadcastRecord::OnNextPlayer(const SeatMessage& message) { BroadcastRules::NextPlayer(gameData, message.value); }

void BroadcastRecord::OnStartNextRound(const GameMessage&) { gameData.StartNewRound(); }
