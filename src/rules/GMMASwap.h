#ifndef GMMASWAP_H
#define GMMASWAP_H

#include <cstdint>

#include "rules/GameMessage.h"
#include "rules/Pad.h"

// MoneyActionSwap: swap the animals of two enclosures, or of one enclosure and one species in the barn.
class GMMASwap : public GameMessage {
public:
    GMMASwap();
    GMMASwap(short selectedEncID1, short selectedEncID2, bool swapWithBarn, ANIMAL_TYPE barnAnimalType);
    ~GMMASwap() override;

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    int16_t selectedEncID1;
    int16_t selectedEncID2;
    bool swapWithBarn;
    ANIMAL_TYPE barnAnimalType;
};

#endif
