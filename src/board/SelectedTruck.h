#ifndef SELECTEDTRUCK_H
#define SELECTEDTRUCK_H

#include "KEOWidget.h"

class GameData;
class KEOGraphics;

// The taken truck, enlarged in a bar at the top edge while its pads are unloaded: each pad still
// on it in its slot, the one to place next framed.
class SelectedTruck : public KEOWidget {
public:
    static const unsigned ID = 140;

    SelectedTruck();
    ~SelectedTruck() override;

    void Draw(KEOGraphics* g) override;

    // The slot of the pad to place next, -1 when nothing is left to place.
    static int NextSlotToPlace(const GameData& data);
};

#endif
