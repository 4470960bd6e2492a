#ifndef UIEVENTENCLOSUREUPDATE_H
#define UIEVENTENCLOSUREUPDATE_H

#include <string>

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"
#include "core/TKEORect.h"

class Enclosure;
class GameData;
class KEOSurface;

// A score panel over one enclosure: its one-short and full points, the reached one highlighted,
// the coin bonus of a full enclosure (flying to the player's card when asked), and the player's
// visitor-point total beside the card for as long as the panel lives.
class UIEventEnclosureUpdate : public QUIEvent {
public:
    static constexpr unsigned COIN_FLIGHT_AFTER_MS = 1000;
    static constexpr unsigned LIFETIME_MS = 2500;

    // The enclosure is read here only. The data gives the visitor-point total; the figure and the
    // coins join the manager given, else the one the panel joins.
    UIEventEnclosureUpdate(Enclosure* enclosure, unsigned player, int coinsBefore, bool coinFlight, GameData* data,
                           class UIEventManager* events = nullptr);
    // Ends the visitor-point figure.
    ~UIEventEnclosureUpdate() override;

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;
    void SetKeepAlive(bool keep) { keepAlive = keep; }
    void OverrideKeepAliveTime() { endForced = true; }

    int GetVisitorPointsEventID() const { return visitorPointsID; }
    TKEOPoint<int> GetPanelPosition() const { return panelPosition; }
    int GetStripWidth() const { return stripRect.width; }
    bool HasCoinBackground() const { return coinBackgroundWanted; }
    bool HasCoin() const { return coinShown; }
    // Whether the bonus is to fly to the player's card (also a bonus of no coins).
    bool HasCoinFlight() const { return coinFlight; }
    const std::string& GetOneShortText() const { return oneShortText; }
    const std::string& GetFullText() const { return fullText; }

private:
    void Joined() override;
    void ShowFigure();
    void SendCoins();

    int visitorPointsID;
    unsigned player;
    // The total as it stood when the panel was made.
    int visitorPoints;
    int coinsBefore;
    TKEOPoint<int> panelPosition;
    TKEOPoint<int> coinPosition;
    TKEOPoint<int> stripPosition;
    TKEORect<int> stripRect;
    bool twoCoins;
    KEOSurface* stripImage;
    KEOSurface* coinBackground;
    KEOSurface* coinImage;
    bool coinBackgroundWanted;
    bool coinShown;
    bool keepAlive;
    bool endForced;
    bool coinFlight;
    std::string oneShortText;
    std::string fullText;
    TKEOPoint<int> oneShortTextPosition;
    TKEOPoint<int> fullTextPosition;
    unsigned startTime;
    class UIEventManager* events;
};

#endif
