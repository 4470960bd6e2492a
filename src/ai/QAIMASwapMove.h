#ifndef QAIMASWAPMOVE_H
#define QAIMASWAPMOVE_H

#include <cstdint>

#include "rules/Pad.h"
#include "ai/QAIMove.h"

// Swaps the animals of two enclosures, or of one enclosure and one species of the barn.
class QAIMASwapMove : public QAIMove {
public:
    QAIMASwapMove(QAIClient* client, unsigned short player, short enclosure1, short enclosure2, ANIMAL_TYPE species,
                  bool withBarn);

    // The animals must fit on both sides; a barn swap needs an active enclosure, as the rules do.
    bool Check(GameData& data) override;
    GameData Apply(GameData& data) override;
    void Execute() override;
    void CreateGoals(std::vector<QAIGoal*>& goals) override;

    short GetEnclosure1() const { return enclosure1; }
    short GetEnclosure2() const { return enclosure2; }
    bool IsWithBarn() const { return withBarn; }

private:
    // The enclosure of a barn swap: enclosure 1, or enclosure 2 when enclosure 1 is -1.
    short BarnSwapEnclosure() const { return enclosure1 != -1 ? enclosure1 : enclosure2; }

    int16_t enclosure1;
    int16_t enclosure2;
    ANIMAL_TYPE species;
    bool withBarn;
};

#endif
