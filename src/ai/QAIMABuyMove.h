#ifndef QAIMABUYMOVE_H
#define QAIMABUYMOVE_H

#include <cstdint>

#include "ai/QAIMove.h"

// Buys an animal from another seat's barn into one of the own enclosures.
class QAIMABuyMove : public QAIMove {
public:
    QAIMABuyMove(QAIClient* client, unsigned short player, short seller, short barnItem, short destination,
                 short destinationSlot);

    // Besides the coins and an active destination, the destination slot must be free and take
    // the animal: a buy that finds no place would be refused by every participant.
    bool Check(GameData& data) override;
    GameData Apply(GameData& data) override;
    void Execute() override;
    void CreateGoals(std::vector<QAIGoal*>& goals) override;

    short GetSeller() const { return seller; }
    short GetBarnItem() const { return barnItem; }
    short GetDestination() const { return destination; }
    short GetDestinationSlot() const { return destinationSlot; }

private:
    int16_t seller;
    int16_t barnItem;
    int16_t destination;
    int16_t destinationSlot;
};

#endif
