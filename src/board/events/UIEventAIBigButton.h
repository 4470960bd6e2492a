#ifndef UIEVENTAIBIGBUTTON_H
#define UIEVENTAIBIGBUTTON_H

#include "scene/QUIEvent.h"

class BoardLayout;
class SpriteBase;

// Another player puts the drawn pad onto a truck: after a short rest the card flies in a bow from
// the big draw button to the truck, turning once and shrinking on the way, and rests there.
class UIEventAIBigButton : public QUIEvent {
public:
    static constexpr unsigned LIFETIME_MS = 1000;
    static constexpr unsigned MOVE_DELAY_MS = 200;
    static constexpr unsigned MOVE_END_MS = 800;
    static constexpr int START_X = 410;
    static constexpr int START_Y = 249;
    static constexpr int TRUCK_X = 440;

    // The card of the layout's big button flies to the layout's truck; without a layout nothing flies.
    UIEventAIBigButton(unsigned short truck, const BoardLayout* layout);
    // Removes the card if it still flies.
    ~UIEventAIBigButton() override;

    void Update() override;

    unsigned short GetTruck() const { return truck; }
    SpriteBase* GetCard() const { return card; }

private:
    void SetUp();

    unsigned short truck;
    const BoardLayout* layout;
    SpriteBase* card;
    unsigned begin;
};

#endif
