#ifndef UIEVENTAITRUCKUNLOAD_H
#define UIEVENTAITRUCKUNLOAD_H

#include "QUIEvent.h"

class SpriteBase;

// Another player unloads a pad of the taken truck: its icon flies from the truck slot to the
// enclosure slot (or the barn) of the player's zoo.
class UIEventAITruckUnload : public QUIEvent {
public:
    static const unsigned FLIGHT_MS = 800;

    UIEventAITruckUnload(unsigned short truckSlot, short enclosure, unsigned short slot, bool fromTruck);
    // Removes the icon if it still flies.
    ~UIEventAITruckUnload() override;

    void Update() override;

private:
    void SetUp();

    unsigned short truckSlot;
    short enclosure;
    unsigned short slot;
    bool fromTruck;
    SpriteBase* icon;
    unsigned begin;
};

#endif
