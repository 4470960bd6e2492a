/*
 * Works out from the broadcast messages what each seat's purse should hold and compares that with
 * the game's own numbers. Record books the prices and truck coins of a message against the current
 * seat, Settle books enclosure payouts by watching the flags change, and Check compares the
 * totals. Record needs the state before the message is applied and Settle the state after it,
 * because Settle relies on the currentSeat and swapping that the last Record left.
 */
#include "CoinLedger.h"

#include <cstdio>

#include "rules/GMFactory.h"
#include "rules/GMMABuy.h"
#include "rules/GameData.h"

namespace {

const int kExpandPrice = 3;
const int kSwapPrice = 1;
const int kBuyPrice = 2;
const int kSellerShare = 1;
const int kReleasePrice = 2;
const int kMovePrice = 1;

}  // namespace

const unsigned short CoinLedger::FULL_ENCLOSURE_COINS[4] = {1, 2, 0, 1};

CoinLedger::CoinLedger() : currentSeat(-1), swapping(false), truckCoins(0), enclosureCoins(0), pricesPaid(0) {}

void CoinLedger::Open(const GameData& data) {
    seats.clear();
    for (const Player& player : data.players) {
        Books books;
        books.expected = player.coins;
        // A flag that is already up when the books open counts as paid, so its coins are not added
        // a second time; an enclosure that is not there counts as unpaid.
        for (unsigned e = 0; e < 4; ++e)
            books.paid[e] = e < player.zooData.enclosures.size() && player.zooData.enclosures[e].coinsGiven;
        seats.push_back(books);
    }
}

void CoinLedger::Record(const GameMessage& message, GameData& before) {
    currentSeat = before.GetCurrentPlayer() ? before.currentPlayer : -1;
    swapping = false;
    GMFactory::Dispatch(message, *this);
}

// An unknown seat, such as the -1 that Record sets without a current player, changes neither a
// purse nor pricesPaid.
void CoinLedger::Pay(int seat, int price) {
    if (seat < 0 || seat >= static_cast<int>(seats.size())) return;
    seats[seat].expected -= price;
    pricesPaid += price;
}

void CoinLedger::OnCollectedCoin(const GameMessage&) {
    if (currentSeat < 0 || currentSeat >= static_cast<int>(seats.size())) return;
    ++seats[currentSeat].expected;
    ++truckCoins;
}

void CoinLedger::OnExpand(const GameMessage&) { Pay(currentSeat, kExpandPrice); }

void CoinLedger::OnSwap(const GMMASwap&) {
    Pay(currentSeat, kSwapPrice);
    swapping = true;
}

// The bank keeps the price less the seller's share: a buy takes 2 from the buyer, gives 1 to the
// seller and raises pricesPaid by 1.
void CoinLedger::OnBuy(const GMMABuy& buy) {
    Pay(currentSeat, kBuyPrice);
    if (buy.playerID < seats.size()) {
        seats[buy.playerID].expected += kSellerShare;
        pricesPaid -= kSellerShare;
    }
}

void CoinLedger::OnRelease(const GMMARelease&) { Pay(currentSeat, kReleasePrice); }

void CoinLedger::OnMove(const GMMAMove&) { Pay(currentSeat, kMovePrice); }

std::string CoinLedger::Settle(const GameData& after) {
    if (seats.size() != after.players.size()) {
        // The match has just been set up: the start purses open the books.
        Open(after);
        return "";
    }
    char text[160];
    for (unsigned p = 0; p < seats.size(); ++p) {
        const std::vector<Enclosure>& enclosures = after.players[p].zooData.enclosures;
        for (unsigned e = 0; e < 4 && e < enclosures.size(); ++e) {
            const Enclosure& enclosure = enclosures[e];
            // A reference into the books, so the new flag is stored before the checks below and a
            // later call does not report the same change again.
            bool& paid = seats[p].paid[e];
            if (enclosure.coinsGiven == paid) continue;
            paid = enclosure.coinsGiven;
            if (!paid) {
                if (swapping && static_cast<int>(p) == currentSeat) continue;
                std::snprintf(text, sizeof(text), "seat %u, enclosure %u: its coins may be paid again without a swap",
                              p, e);
                return text;
            }
            if (!enclosure.AnimalSlotsFull()) {
                std::snprintf(text, sizeof(text), "seat %u, enclosure %u paid its coins while not full", p, e);
                return text;
            }
            // Index 2 adds 0 coins, yet its flag goes through the same checks.
            seats[p].expected += FULL_ENCLOSURE_COINS[e];
            enclosureCoins += FULL_ENCLOSURE_COINS[e];
        }
    }
    return "";
}

std::string CoinLedger::Check(const GameData& data) const {
    char text[160];
    for (unsigned p = 0; p < seats.size() && p < data.players.size(); ++p) {
        if (data.players[p].coins == seats[p].expected) continue;
        std::snprintf(text, sizeof(text), "seat %u holds %d coins, the books say %d", p, data.players[p].coins,
                      seats[p].expected);
        return text;
    }
    return "";
}
