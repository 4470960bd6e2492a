#ifndef UNLOADHOST_H
#define UNLOADHOST_H

// What the trucks, the taken truck's bar and the field taps tell the board while a drawn card goes
// onto a truck and a taken truck is unloaded. The board implements it and hands itself to those
// parts.
class UnloadHost {
public:
    virtual ~UnloadHost() = default;

    // The drawn card dropped onto the truck; true when its message went out.
    virtual bool PutDrawnPadOnTruck(unsigned short truck) = 0;
    // The owner places the pad of that slot of the taken truck; true when its message went out.
    virtual bool PlaceTruckPad(unsigned short truckSlot, short enclosure, unsigned short slot) = 0;
    // A pad of the taken truck has been picked up from the bar (dragId: its drag object).
    virtual void TruckPadDragStarted(unsigned dragId) = 0;
};

#endif
