#ifndef GMCHILDBORN_H
#define GMCHILDBORN_H

#include <cstdint>

#include "rules/GameMessage.h"

// ChildBorn: a young animal was born in the current player's enclosure encID.
class GMChildBorn : public GameMessage {
public:
    GMChildBorn();
    explicit GMChildBorn(short encID);
    ~GMChildBorn() override;

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    int16_t encID;
};

#endif
