#ifndef ZOOOVERVIEWCONTAINER_H
#define ZOOOVERVIEWCONTAINER_H

#include "ui/KEOButtonListener.h"
#include "ui/KEOWidget.h"

class BoardGates;
class ClientLink;
class GameData;
class KEOWidgetButton;
class SceneHost;
class ZooOverview;

// The roller blind above the board that holds the zoo overview. Parked above the screen, only
// its handle hangs down at the top edge; rolling down brings a fresh overview with it, rolling
// up takes that overview away again once the blind is back in its place.
class ZooOverviewContainer : public KEOWidget, public KEOButtonListener {
public:
    static constexpr unsigned HANDLE_ID = 33;
    static constexpr int HEIGHT = 345;
    static constexpr unsigned ROLL_MS = 500;

    // The board's game data, not owned, handed to every overview; the client tells whether a
    // truck is being unloaded.
    ZooOverviewContainer(GameData* gameData, const ClientLink* client, const BoardGates& gates, SceneHost& screen);
    ~ZooOverviewContainer() override;

    void Update() override;
    bool ButtonPress(unsigned id) override;

    // Rolls down with a new overview, unless the taken truck still holds pads to place or the
    // tutorial forbids it. While those pads wait, the handle takes no press either.
    void Show();
    // Rolls up from wherever the blind stands.
    void Hide();

    // The overview of the current roll-down; null while parked.
    ZooOverview* GetOverview() const { return overview; }
    bool IsHiding() const { return hiding; }
    KEOWidgetButton* GetHandle() const { return handle; }

private:
    // The taken truck still holds pads to place.
    bool IsBlocked() const;
    void RollTo(int targetY);

    ZooOverview* overview;
    KEOWidgetButton* handle;
    KEOWidgetButton* lowerEdge;
    GameData* gameData;
    const ClientLink* client;
    const BoardGates& gates;
    SceneHost& screen;
    bool hiding;
};

#endif
