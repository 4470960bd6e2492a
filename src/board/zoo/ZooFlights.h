#ifndef ZOOFLIGHTS_H
#define ZOOFLIGHTS_H

class WidgetZoo;
class ZooData;

// The animals and stalls of a swap or a stall move flying from where the page still shows them
// to their new places. Each is called once the change is in the zoo's data but before the page
// has caught up with it; it brings the page up to date itself. A change that did not happen (a
// refused message) only syncs the page.
class ZooFlights {
public:
    // Page-relative point the animals of a barn swap fly to, and where the newcomers appear.
    static const int BARN_TARGET_X = 70;
    static const int BARN_TARGET_Y = 250;
    static const int BARN_DOOR_X = 60;
    static const int BARN_DOOR_Y = 280;
    // A moved stall flies to this point up and left of its new place, and stays there.
    static const int STALL_LANDING_OFFSET_X = 20;
    static const int STALL_LANDING_OFFSET_Y = 18;

    // The animals of enclosures a and b have changed places.
    static void EnclosureSwap(WidgetZoo& page, ZooData& zoo, short a, short b);
    // The animals of the enclosure went to the barn, and a species of the barn came in. The
    // newcomers leave the barn door one after the other in the order the barn held them, the first
    // of them at firstBarnIndex (its place in the barn before the swap).
    static void BarnSwap(WidgetZoo& page, ZooData& zoo, short enclosure, unsigned firstBarnIndex);
    // A stall went from one enclosure's stall place to another's.
    static void StallMove(WidgetZoo& page, ZooData& zoo, short from, short to);
};

#endif
