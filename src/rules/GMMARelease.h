#ifndef GMMARELEASE_H
#define GMMARELEASE_H

#include <cstdint>

#include "rules/GameMessage.h"

// MoneyActionRelease: discard the pad barnItemID from the current player's barn.
class GMMARelease : public GameMessage {
public:
    GMMARelease();
    explicit GMMARelease(short barnItemID);
    ~GMMARelease() override;

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    int16_t barnItemID;
};

#endif
