#ifndef TRUCKBUTTON_H
#define TRUCKBUTTON_H

#include <vector>

#include "ui/KEOWidgetButton.h"

class KEOSurface;
class UnloadHost;
class Truck;
class TruckSlotButton;

// One player's truck: the wagon with its three pad slots, which slides out from the right edge
// as it fills.
class TruckButton : public KEOWidgetButton {
public:
    static const unsigned SLOT_ID_FIRST = 10;

    // The host takes the drawn card dropped here.
    TruckButton(unsigned id, KEOButtonListener* listener, unsigned short truckIndex, UnloadHost& host);
    ~TruckButton() override;

    // The drawn card dropped here goes onto this truck when the truck has room; false when the
    // drop is not taken (another object, a closed gate, a full truck), so the card stays.
    bool ObjectDropped(unsigned short objectId) override;

    // Builds the three slot buttons as children.
    void CreateSlots();
    // The slots show the truck's pads.
    void Refresh(const Truck& truck);

    // Marks this truck as the one taken this round: the wagon shows its selected picture and
    // the slots learn that their truck changed. Nothing happens when the mark stands already.
    void SetSelected(bool value);
    bool IsSelected() const { return selected; }
    // The new round takes the mark off without touching the pictures.
    void ClearSelectedMark() { selected = false; }

    unsigned short truckIndex;
    bool selected;
    KEOSurface* selectedSurface;
    KEOSurface* unselectedSurface;
    std::vector<TruckSlotButton*> slotButtons;

private:
    UnloadHost& host;
};

#endif
