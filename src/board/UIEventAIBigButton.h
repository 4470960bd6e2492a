#ifndef UIEVENTAIBIGBUTTON_H
#define UIEVENTAIBIGBUTTON_H

#include "QUIEvent.h"

class SpriteBase;

// Another player puts the drawn pad onto a truck: the card flies from the big draw button to the
// truck's next free slot and shrinks on the way.
class UIEventAIBigButton : public QUIEvent {
public:
    static const unsigned FLIGHT_MS = 900;

    explicit UIEventAIBigButton(unsigned short truck);
    // Removes the card if it still flies.
    ~UIEventAIBigButton() override;

    void Update() override;

    unsigned short GetTruck() const { return truck; }

private:
    void SetUp();

    unsigned short truck;
    SpriteBase* card;
    unsigned begin;
};

#endif
