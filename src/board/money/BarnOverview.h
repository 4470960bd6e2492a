#ifndef BARNOVERVIEW_H
#define BARNOVERVIEW_H

#include <vector>

class TruckSlotButton;

// One row of the buy panel: the buttons of one player's barn in barn order (list index = barn
// index) and the row's paging state. The buttons are the panel's children; copies share them.
class BarnOverview {
public:
    BarnOverview();
    BarnOverview(const BarnOverview& other);
    BarnOverview& operator=(const BarnOverview& other);
    ~BarnOverview();

    std::vector<TruckSlotButton*> slotButtons;
    unsigned leftButtonID;
    unsigned rightButtonID;
    // The leftmost of the visible slots.
    unsigned short firstVisibleSlot;
    // The barn owner's index in the game data's players.
    unsigned short playerIndex;
};

#endif
