#ifndef GMPADDRAWN_H
#define GMPADDRAWN_H

#include <cstdint>

#include "rules/GameMessage.h"
#include "rules/Pad.h"

// DrawPad: the drawn pad and the pads left in the deck after the draw.
class GMPadDrawn : public GameMessage {
public:
    GMPadDrawn();
    explicit GMPadDrawn(unsigned id);
    GMPadDrawn(const Pad& pad, unsigned short padCount);
    ~GMPadDrawn() override;

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    Pad pad;
    uint16_t padCount;
};

#endif
