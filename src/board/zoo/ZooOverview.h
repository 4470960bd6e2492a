#ifndef ZOOOVERVIEW_H
#define ZOOOVERVIEW_H

#include <string>
#include <vector>

#include "ui/KEOButtonListener.h"
#include "ui/KEOMouseMoveListener.h"
#include "ui/KEOWidget.h"
#include "rules/Pad.h"

class GameData;
class KEOGraphics;
class KEOWidgetButton;
class Player;
class SceneHost;
class Truck;

// One picture of the overview: a catalogue image, a pad's small icon or a figure in the game
// font, with its top-left corner (the text's pen) relative to the blind.
struct OverviewItem {
    enum Kind { IMAGE, PAD, TEXT };
    Kind kind;
    std::string id;  // the image id, or the text
    Pad pad;
    int x;
    int y;
};

// The whole match at a glance, inside the roll-down blind: every zoo in small with its
// enclosures, every truck with its pads, each player's avatar with the coins or the visitor
// points and, on request, every barn. It is drawn anew from the board's game data on every frame,
// so it follows the match while it is open. It is modal while it is in the widget tree.
class ZooOverview : public KEOWidget, public KEOMouseMoveListener, public KEOButtonListener {
public:
    static constexpr unsigned BUTTON_BARNS = 45;
    static constexpr unsigned BUTTON_VISITORS = 46;
    static constexpr unsigned BUTTON_CLOSE = 58;
    // The longest upward swipe that still rolls the blind up.
    static constexpr unsigned SWIPE_MAX_MS = 499;

    // The screen plays its clicks; without one they stay silent.
    explicit ZooOverview(unsigned id, SceneHost* screen = nullptr);
    ~ZooOverview() override;

    void Init(GameData* gameData);
    void Draw(KEOGraphics* g) override;
    bool ButtonPress(unsigned id) override;
    void MouseMove(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms) override;

    bool IsShowingBarns() const { return showBarns; }
    bool IsShowingVisitorPoints() const { return showVisitorPoints; }
    KEOWidgetButton* GetBarnToggle() const { return barnToggle; }
    KEOWidgetButton* GetVisitorToggle() const { return visitorToggle; }

    // Everything the overview shows for that game data, in drawing order.
    static std::vector<OverviewItem> Compose(GameData& data, bool showBarns, bool showVisitorPoints);
    // The figure beside an avatar: the number directly followed by a lower-case x.
    static std::string Figure(int value);

private:
    static void ComposePlayerMarks(GameData& data, std::vector<OverviewItem>& items);
    static void ComposeEnclosures(GameData& data, std::vector<OverviewItem>& items);
    static void ComposeTrucks(GameData& data, std::vector<OverviewItem>& items);
    static void ComposeTruck(const Truck& truck, int row, std::vector<OverviewItem>& items);
    static void ComposeBarns(GameData& data, std::vector<OverviewItem>& items);
    static void ComposeBarnContent(GameData& data, unsigned short seat, int panelX, int panelY,
                                   std::vector<OverviewItem>& items);
    static void ComposePlayerInfo(GameData& data, bool showVisitorPoints, std::vector<OverviewItem>& items);
    static void ComposeSlot(const Pad& pad, bool animal, int x, int y, std::vector<OverviewItem>& items);
    void DrawItem(KEOGraphics* g, const OverviewItem& item) const;
    static void SetToggleImage(KEOWidgetButton* button, const char* image);

    KEOSurface* background;
    GameData* gameData;
    KEOWidgetButton* barnToggle;
    KEOWidgetButton* visitorToggle;
    bool showBarns;
    bool showVisitorPoints;
    SceneHost* screen;
};

#endif
