#ifndef QAITAKETRUCKMOVE_H
#define QAITAKETRUCKMOVE_H

#include <cstdint>
#include <vector>

#include "ai/QAIMove.h"
#include "ai/QAIPadPlacing.h"

// Takes a truck and places its pads as the placing search found best. Coins and young animals
// are the table's business: it credits the one and places the other.
class QAITakeTruckMove : public QAIMove {
public:
    QAITakeTruckMove(QAIClient* client, unsigned short player, unsigned short truck,
                     const std::vector<QAIPadPlacing>& placings);

    bool Check(GameData& data) override;
    GameData Apply(GameData& data) override;
    void Execute() override;
    void CreateGoals(std::vector<QAIGoal*>& goals) override;

    unsigned short GetTruck() const { return truck; }
    const std::vector<QAIPadPlacing>& GetPlacings() const { return placings; }

private:
    uint16_t truck;
    std::vector<QAIPadPlacing> placings;
};

#endif
