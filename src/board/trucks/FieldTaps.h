#ifndef FIELDTAPS_H
#define FIELDTAPS_H

#include "core/TKEOPoint.h"
#include "rules/Pad.h"

class BoardGates;
class DropTargets;
class FieldsOwner;
class GameData;
class SelectedTruck;
class TruckFields;
class SceneHost;
class UnloadHost;

// Unloading the taken truck by taps while a tutorial step runs: a field is offered where the
// placement move takes a pad of the taken truck, and a clean tap on it places that pad through the
// move. Outside the money actions and the tutorial the fields are only lit while a truck pad is
// dragged.
class FieldTaps {
public:
    // A finger that moves farther than this from where it went down makes no tap; the same
    // distance starts a drag of the zoo pages.
    static const int TAP_DISTANCE = 19;

    // The moves decide and send each placement; the screen's host tells where the finger is.
    FieldTaps(UnloadHost& moves, const BoardGates& gates, const TruckFields& fields, GameData& data, SelectedTruck& bar,
              DropTargets& targets, FieldsOwner& moneyActions, SceneHost& screenHost);

    // The barn field, an enclosure field or a stall field.
    static bool IsPlacementField(unsigned id);

    // Offers the fields where the taken truck's next pad fits while the owner unloads it.
    void ShowPlacementTargets();
    // A tap of the field places a pad of the taken truck of that kind there (PAD_TYPE_NONE: the
    // next pad into the barn).
    bool PlaceOnField(short enclosure, PAD_TYPE kind);
    // Only a clean tap places: the finger lifted on the field it went down on, no farther than the
    // drag threshold away. A swipe or a drag that starts on a lit field places nothing.
    bool Begin(unsigned field);
    bool End(unsigned field);
    bool StillClean(unsigned field) const;
    // A finger that has left its field beyond the threshold makes no tap of it, wherever it lifts.
    void Left(unsigned field);

private:
    // The slot of the taken truck's pad that a tap on the field places, one the placement move
    // takes there now; -1 for none.
    int PadForField(short enclosure, PAD_TYPE kind) const;
    // A pad sent has left the bar and is still on the truck until its echo comes.
    bool PlacementOnItsWay() const;

    UnloadHost& moves;
    const BoardGates& gates;
    const TruckFields& fields;
    GameData& data;
    SelectedTruck& bar;
    DropTargets& targets;
    FieldsOwner& moneyActions;
    SceneHost& screenHost;
    // The lit field a finger went down on during a step (0: none), and where it went down.
    unsigned tappedField;
    TKEOPoint<int> tapStart;
};

#endif
