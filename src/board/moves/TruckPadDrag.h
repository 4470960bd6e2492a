#ifndef TRUCKPADDRAG_H
#define TRUCKPADDRAG_H

class BoardGates;
class ControlsHost;
class DropTargets;
class GameData;
class SceneHost;
class SelectedTruck;
class ZooPager;

// A pad of the taken truck picked up from its bar: the slot is noted, the zoo of the player on
// turn comes to the screen and the drop targets light the fields that take the pad. The first time
// on this device that only the barn takes a pad picked up, the barn is explained. The drop is the
// drop targets' own, and places the pad through the placement move.
class TruckPadDrag {
public:
    // The controls follow a barn explanation once it has started; the host holds the setup.
    TruckPadDrag(const BoardGates& gates, GameData& data, SelectedTruck& bar, DropTargets& targets, ZooPager& pages,
                 ControlsHost& controls, SceneHost& host);

    // The bar tells of every pad picked up from now on.
    void Install();
    // The pad with that drag object has been picked up from the bar.
    void Started(unsigned dragId);

private:
    void OfferBarnExplanation();

    const BoardGates& gates;
    GameData& data;
    SelectedTruck& bar;
    DropTargets& targets;
    ZooPager& pages;
    ControlsHost& controls;
    SceneHost& host;
};

#endif
