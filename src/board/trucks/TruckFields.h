#ifndef TRUCKFIELDS_H
#define TRUCKFIELDS_H

#include <vector>

class FieldSelectionButton;
class GameData;
class KEOWidgetButton;
class MarketSelectionButton;

// The board's fields as the unloading of a truck finds them: the barn field, one enclosure field
// and one stall field per enclosure, and the button ids they press with. The board's layout
// builds the fields and implements it.
class TruckFields {
public:
    static constexpr unsigned ID_ENCLOSURE_FIELD_FIRST = 25;
    static constexpr unsigned ID_BARN_FIELD = 34;
    static constexpr unsigned ID_STALL_FIELD_FIRST = 36;

    virtual ~TruckFields() = default;

    // Null, and the lists empty, until the controls have been built.
    virtual KEOWidgetButton* GetBarnField() const = 0;
    virtual const std::vector<FieldSelectionButton*>& GetEnclosureFields() const = 0;
    virtual const std::vector<MarketSelectionButton*>& GetStallFields() const = 0;
    // The trucks show what they hold again, and those out of the round go; the pads of a taken
    // truck stand in its bar meanwhile.
    virtual void RefreshTrucks(GameData& data) = 0;
};

#endif
