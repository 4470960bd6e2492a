#ifndef QAIMAMOVEMOVE_H
#define QAIMAMOVEMOVE_H

#include <cstdint>

#include "rules/Pad.h"
#include "ai/QAIMove.h"

class Enclosure;

// Moves a barn animal into an enclosure slot (pad type animal), or a market stall from one
// enclosure to another (pad type stall).
class QAIMAMoveMove : public QAIMove {
public:
    QAIMAMoveMove(QAIClient* client, unsigned short player, short destination, short destinationSlot, short barnItem,
                  short source, PAD_TYPE padType);

    bool Check(GameData& data) override;
    GameData Apply(GameData& data) override;
    void Execute() override;
    void CreateGoals(std::vector<QAIGoal*>& goals) override;

    PAD_TYPE GetPadType() const { return padType; }
    short GetDestination() const { return destination; }
    short GetDestinationSlot() const { return destinationSlot; }
    short GetBarnItem() const { return barnItem; }
    short GetSource() const { return source; }

private:
    PAD_TYPE padType;
    int16_t destination;
    int16_t destinationSlot;
    int16_t source;
    int16_t barnItem;
};

#endif
