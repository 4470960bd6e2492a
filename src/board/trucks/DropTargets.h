#ifndef DROPTARGETS_H
#define DROPTARGETS_H

#include "rules/Pad.h"

class ClientLink;
class FieldsOwner;
class GameData;
class SelectedTruck;
class TruckFields;
class SceneHost;
class UnloadHost;
class ZooData;

// The drop side of unloading a taken truck by drags: which fields light for a dragged pad, the
// free slot nearest the finger that an enclosure field remembers, the placement a drop onto a
// field asks for, and the close of the taken truck's bar once nothing is left on it. Whether the
// placement may be made, and its sending, are the owner's moves'. Nothing of the zoo changes here:
// the zoo changes when the server's echo is applied.
class DropTargets {
public:
    // The stored desired slot when no enclosure field has named one.
    static const unsigned NO_SLOT = 0xFFFFFFFFu;

    // The fields a pad lights on a zoo page.
    struct Offer {
        bool barn = false;
        bool enclosure[4] = {false, false, false, false};
        bool stall[4] = {false, false, false, false};
        // Whether an enclosure or a stall field is lit (the barn takes anything).
        bool AnyField() const;
    };
    // An animal lights the enclosures that take it, a stall the stall places with room; both
    // the barn, but an animal not while a barn animal is being bought or moved.
    static Offer OfferFor(const ZooData& zoo, const Pad& pad, bool barnAnimalActionRuns);

    // The fields offer the pads of the bar's truck, or the money actions' barn pick, and a drop
    // hands its placement to the moves; the bar's close is reported to the client. The screen's
    // host lends its widgets.
    DropTargets(TruckFields& fields, GameData& data, ClientLink& client, SelectedTruck& bar, FieldsOwner& moneyActions,
                UnloadHost& moves, SceneHost& screenHost);

    // The fields take their drops here from now on, and go dark when a pad of the bar is let go.
    void Install();
    // Shows and enables the fields the pad may go to on the current player's zoo; the barn
    // buttons of the pages stop reacting meanwhile. True when an enclosure or stall field is lit.
    bool ShowAvailableEnclosures(const Pad& pad);
    // Hides and disables every field, and the barn buttons react again.
    void HideAvailableEnclosures();
    // A dragged object released over field target; true when the drop was taken. A pad of the
    // bar is placed through the moves, which say whether it may go there.
    bool Drop(unsigned target, unsigned object);
    // Closes the bar, and puts the fields out, once the taken truck has nothing left to place;
    // nothing while no truck is taken or the bar is closed. A truck of coins closes by itself.
    void UpdateSelectedTruckStatus();
    // The bar has started to slide out: the fields go dark, the truck is reported emptied and the
    // trucks are shown as they stand.
    void TruckBarClosed();

    void SetDesiredSlotIDforAnimalPlacement(unsigned slot) { desiredSlot = slot; }
    unsigned GetDesiredSlotIDforAnimalPlacement() const { return desiredSlot; }
    // The animal slot a drop onto the enclosure asks for: the desired slot when it is free there,
    // else the lowest free slot; -1 when none is free or there is no such enclosure.
    int GetCheckedDesiredSlotIDforAnimalPlacement(unsigned enclosure) const;

private:
    // The placement a drop of the bar's pad onto the field asks for; false when the field takes no
    // such pad or the placement is refused.
    bool DropTruckPad(unsigned target, unsigned short truckSlot);

    TruckFields& fields;
    GameData& data;
    ClientLink& client;
    SelectedTruck& bar;
    FieldsOwner& moneyActions;
    UnloadHost& moves;
    SceneHost& screenHost;
    unsigned desiredSlot;
};

#endif
