#ifndef UIEVENTAITRUCKUNLOAD_H
#define UIEVENTAITRUCKUNLOAD_H

#include "QUIEvent.h"
#include "TKEOPoint.h"

class SpriteBase;

// Another player unloads a pad of the taken truck: after a short rest its icon flies in a bow from
// the truck slot to the enclosure or stall slot (or the barn) of the player's zoo, turning once.
class UIEventAITruckUnload : public QUIEvent {
public:
    static constexpr unsigned LIFETIME_MS = 1250;
    static constexpr unsigned MOVE_DELAY_MS = 100;
    static constexpr unsigned MOVE_END_MS = 1150;
    static constexpr unsigned TURN_MS = 1000;
    // Whatever goes into the barn flies to its corner.
    static const TKEOPoint<int> BARN_CORNER;

    UIEventAITruckUnload(unsigned short truckSlot, short enclosure, unsigned short slot, bool fromTruck);
    // Removes the icon if it still flies.
    ~UIEventAITruckUnload() override;

    void Update() override;

    SpriteBase* GetIcon() const { return icon; }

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
