/*
 * Declares the message that BroadcastRules::PlaceYoung consumes: the whole pad travels with its
 * destination, so the receiver need not remember the earlier birth.
 */
#ifndef GMCHILDPLACED_H
#define GMCHILDPLACED_H

#include <cstdint>

#include "rules/GameMessage.h"
#include "rules/Pad.h"

// ChildPlaced: where the young animal went (-1: the barn).
class GMChildPlaced : public GameMessage {
public:
    GMChildPlaced();
    GMChildPlaced(const Pad& pad, short destEncID, unsigned short destSlotID);
    ~GMChildPlaced() override;

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    Pad pad;
    int16_t destEncID;
    uint16_t destSlotID;
};

#endif
