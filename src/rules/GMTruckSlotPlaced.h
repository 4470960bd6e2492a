#ifndef GMTRUCKSLOTPLACED_H
#define GMTRUCKSLOTPLACED_H

#include <cstdint>

#include "rules/GameMessage.h"

// TruckSlotPlaced: one pad of the taken truck goes to an enclosure (-1: the barn).
class GMTruckSlotPlaced : public GameMessage {
public:
    GMTruckSlotPlaced();
    explicit GMTruckSlotPlaced(unsigned id);
    GMTruckSlotPlaced(unsigned short truckSlotID, short destEncID, unsigned short destSlotID);
    ~GMTruckSlotPlaced() override;

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    uint16_t truckSlotID;
    int16_t destEncID;
    uint16_t destSlotID;
};

#endif
