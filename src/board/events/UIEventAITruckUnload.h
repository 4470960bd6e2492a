#ifndef UIEVENTAITRUCKUNLOAD_H
#define UIEVENTAITRUCKUNLOAD_H

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

class GameData;
class SelectedTruck;
class SpriteBase;

// Another player unloads a pad of the taken truck: after a short rest the pad flies in a bow from
// its slot in the taken truck's bar to the enclosure or stall slot (or the barn) of the player's
// zoo, turning once. With disableSlot the bar stops showing the pad as it takes off, so it is
// never seen twice.
class UIEventAITruckUnload : public QUIEvent {
public:
    static constexpr unsigned LIFETIME_MS = 1250;
    static constexpr unsigned MOVE_DELAY_MS = 100;
    static constexpr unsigned MOVE_END_MS = 1150;
    static constexpr unsigned TURN_MS = 1000;
    // Whatever goes into the barn flies to its corner.
    static const TKEOPoint<int> BARN_CORNER;
    // The pad of bar slot k takes off from the bar's corner plus this, plus k slot steps.
    static const TKEOPoint<int> FIRST_SLOT_OFFSET;
    static constexpr int SLOT_STEP_X = 45;

    // The pad flies from the bar to the current player's zoo of the data; without a bar nothing flies.
    UIEventAITruckUnload(unsigned short truckSlot, short enclosure, unsigned short slot, bool disableSlot,
                         SelectedTruck* bar, GameData* data);
    // Removes the icon if it still flies.
    ~UIEventAITruckUnload() override;

    void Update() override;

    SpriteBase* GetIcon() const { return icon; }
    unsigned short GetTruckSlot() const { return truckSlot; }

private:
    void SetUp();

    unsigned short truckSlot;
    short enclosure;
    unsigned short slot;
    bool disableSlot;
    SelectedTruck* bar;
    GameData* data;
    SpriteBase* icon;
    unsigned begin;
};

#endif
