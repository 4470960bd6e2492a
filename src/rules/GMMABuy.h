#ifndef GMMABUY_H
#define GMMABUY_H

#include <cstdint>

#include "rules/GameMessage.h"

// MoneyActionBuy: buy the pad barnItemID from the barn of seat playerID into an own enclosure.
// The fields are unsigned on the wire: an enclosure or slot of -1 travels as 65535.
class GMMABuy : public GameMessage {
public:
    GMMABuy();
    GMMABuy(unsigned short playerID, unsigned short barnItemID, unsigned short destEncID, unsigned short destSlotID);
    ~GMMABuy() override;

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    uint16_t playerID;
    uint16_t barnItemID;
    uint16_t destEncID;
    uint16_t destSlotID;
};

#endif
