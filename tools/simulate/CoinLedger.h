#ifndef COINLEDGER_H
#define COINLEDGER_H

#include <string>
#include <vector>

#include "rules/GameMessageHandler.h"

class GameData;

// Keeps the books on every coin of a match with prices and payouts of its own, so that a wrong
// price or payout which every participant shares is still caught. Each seat's purse must equal
// its start purse plus the coins it was given by a rule (a truck's coin, a full enclosure's coins,
// the seller's share of a purchase) minus the price of each of its money actions.
//
// A full enclosure pays when its coins-given flag goes up: the enclosure must be full then, and
// the flag may only come down again through a swap.
class CoinLedger : private GameMessageHandler {
public:
    CoinLedger();

    // A message about to be applied to before: the coins that its rule moves.
    void Record(const GameMessage& message, GameData& before);
    // After that message was applied: the full enclosures' payouts; the empty text when every
    // coins-given flag moved by the rule.
    std::string Settle(const GameData& after);
    // The empty text when every purse agrees with the books.
    std::string Check(const GameData& data) const;

    // What the books hold so far, over all seats.
    int GetTruckCoins() const { return truckCoins; }
    int GetEnclosureCoins() const { return enclosureCoins; }
    int GetPricesPaid() const { return pricesPaid; }

    // The coins of each enclosure of a zoo when it is first full: 4, 5 and 6 slots, then the extra.
    static const unsigned short FULL_ENCLOSURE_COINS[4];

private:
    void OnCollectedCoin(const GameMessage&) override;
    void OnExpand(const GameMessage&) override;
    void OnSwap(const GMMASwap&) override;
    void OnBuy(const GMMABuy& buy) override;
    void OnRelease(const GMMARelease&) override;
    void OnMove(const GMMAMove&) override;

    void Pay(int seat, int price);
    void Open(const GameData& data);

    struct Books {
        int expected;
        bool paid[4];
    };

    std::vector<Books> seats;
    int currentSeat;
    // The message recorded last is a swap, which may take the coins-given flags down.
    bool swapping;
    int truckCoins;
    int enclosureCoins;
    int pricesPaid;
};

#endif
