#ifndef UNLOADHOST_H
#define UNLOADHOST_H

// What the trucks, the drop targets and the field taps hand on while a drawn card goes onto a
// truck and a taken truck is unloaded: the owner's moves, which decide whether each may be made and
// send it. The moves implement it and are handed to those parts.
class UnloadHost {
public:
    virtual ~UnloadHost() = default;

    // The drawn card dropped onto the truck; true when its message went out.
    virtual bool PutDrawnPadOnTruck(unsigned short truck) = 0;
    // Whether the pad of that slot of the taken truck may go to the enclosure (-1: the barn) now.
    virtual bool MayPlaceTruckPad(unsigned short truckSlot, short enclosure) const = 0;
    // The owner places the pad of that slot of the taken truck; true when its message went out.
    virtual bool PlaceTruckPad(unsigned short truckSlot, short enclosure, unsigned short slot) = 0;
};

#endif
