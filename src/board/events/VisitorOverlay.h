#ifndef VISITOROVERLAY_H
#define VISITOROVERLAY_H

class GameData;
class UIEventManager;
class ZooData;

// The scoring of the viewed zoo while the visitor button is held: a score panel over each of its
// four enclosures and the stall-kind panel, all kept alive until the button is let go.
class VisitorOverlay {
public:
    static constexpr int PANELS = 5;

    VisitorOverlay();

    // Shows the panels of the zoo of player, replacing any shown.
    void Show(GameData& data, unsigned short player, UIEventManager* events);
    // Lets the panels end at their next update; panels already gone are skipped.
    void Hide(UIEventManager* events);
    bool IsShown() const { return shown; }
    int GetPanelID(int index) const { return index >= 0 && index < PANELS ? panelIDs[index] : -1; }

    // Marks every stall kind standing in the zoo as present.
    static void RefreshStallKinds(ZooData& zoo);

private:
    int panelIDs[PANELS];
    bool shown;
};

#endif
