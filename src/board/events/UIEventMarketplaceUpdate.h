#ifndef UIEVENTMARKETPLACEUPDATE_H
#define UIEVENTMARKETPLACEUPDATE_H

#include <string>

#include "rules/Pad.h"
#include "scene/QUIEvent.h"

class GameData;
class UIEventManager;

// The panel of the four stall kinds with a check mark on each kind the zoo has; a kind just
// placed is checked after a pause, raises the stall bonus by 2, shows the player's visitor-point
// total and plays a sound.
class UIEventMarketplaceUpdate : public QUIEvent {
public:
    static constexpr unsigned NEW_KIND_AFTER_MS = 1250;
    static constexpr unsigned LIFETIME_MS = 2500;

    // The visitor-point figure joins the manager given, else the one the panel joins.
    UIEventMarketplaceUpdate(unsigned player, MARKETPLACE_TYPE newKind, GameData* data,
                             UIEventManager* events = nullptr);
    // Ends the visitor-point figure it started.
    ~UIEventMarketplaceUpdate() override;

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;
    void SetKeepAlive(bool keep) { keepAlive = keep; }
    void OverrideKeepAliveTime() { endForced = true; }

    int GetVisitorPointsEventID() const { return visitorPointsID; }
    int GetStallPoints() const { return stallPoints; }
    // Whether kind 1 to 4 is drawn checked now.
    bool IsChecked(int kind) const;

private:
    void Joined() override;
    int visitorPointsID;
    unsigned player;
    int stallPoints;
    std::string stallPointsText;
    bool present[5];
    MARKETPLACE_TYPE newKind;
    bool newKindShown;
    bool newKindCounted;
    bool keepAlive;
    bool endForced;
    unsigned startTime;
    GameData* data;
    UIEventManager* events;
};

#endif
