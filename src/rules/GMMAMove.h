#ifndef GMMAMOVE_H
#define GMMAMOVE_H

#include <cstdint>

#include "rules/GameMessage.h"

// MoneyActionMove: a barn animal into an enclosure slot, or a stall from one enclosure to another.
class GMMAMove : public GameMessage {
public:
    GMMAMove();
    ~GMMAMove() override;

    static GMMAMove FromBarn(short barnItemID, short destEncID, short destSlotID);
    static GMMAMove MarketWithinZoo(short selectedEnc1, short selectedEnc2);

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    bool moveFromBarn;
    int16_t barnItemID;
    int16_t destEncID;
    int16_t destSlotID;
    bool moveMarketWithinZoo;
    int16_t selectedEnc1;
    int16_t selectedEnc2;
};

#endif
