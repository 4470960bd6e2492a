#ifndef UIEVENTBUBBLE_H
#define UIEVENTBUBBLE_H

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

class GameData;
class KEOGraphics;
class KEOSurface;
class PlayerDisplay;

// Thought bubbles beside the card of the player on turn that tell what that player does: a small,
// a medium and a large bubble appear one after the other, the large one with the icon of the
// action. Type 0 thinks (no icon, repeats until cancelled), 1 draws a pad, 2 takes a truck (the
// truck with its pads), 3 to 7 a money action (expand, buy, swap, move, release).
class UIEventBubble : public QUIEvent {
public:
    enum UI_EVENT_BUBBLE_TYPE {
        THINKING = 0,
        DRAW = 1,
        TRUCK = 2,
        EXPAND = 3,
        BUY = 4,
        SWAP = 5,
        MOVE = 6,
        RELEASE = 7,
    };
    static constexpr unsigned MEDIUM_AFTER_MS = 250;
    static constexpr unsigned LARGE_AFTER_MS = 500;
    static constexpr unsigned SHOW_MS = 1000;
    static constexpr int LEFT_X = 50;
    static constexpr int DEFAULT_Y = 20;

    // The bubbles stand beside the strip's card of the data's player on turn (without a strip, at
    // the top of the screen).
    UIEventBubble(int type, GameData* data, const PlayerDisplay* strip = nullptr);
    // Gives the composed truck icon back to the renderer.
    ~UIEventBubble() override;

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;
    // A thinking bubble ends after the cycle it shows; other types end after one cycle anyway.
    void Cancel() override;

    int GetType() const { return type; }
    bool IsMediumShown() const { return mediumShown; }
    bool IsLargeShown() const { return largeShown; }
    TKEOPoint<int> GetSmallPosition() const { return smallPos; }
    TKEOPoint<int> GetMediumPosition() const { return mediumPos; }
    TKEOPoint<int> GetLargePosition() const { return largePos; }
    TKEOPoint<int> GetIconPosition() const { return iconPos; }
    KEOSurface* GetIcon() const { return icon; }

private:
    void Initialize();
    void CalcBubblePositions(const PlayerDisplay* strip);
    void CreateEventIcon();
    KEOSurface* CreateTruckIcon();

    int type;
    GameData* data;
    unsigned cycleStart;
    TKEOPoint<int> smallPos;
    TKEOPoint<int> mediumPos;
    TKEOPoint<int> largePos;
    TKEOPoint<int> iconPos;
    bool mediumShown;
    bool largeShown;
    bool cancelled;
    KEOSurface* smallImage;
    KEOSurface* mediumImage;
    KEOSurface* largeImage;
    KEOSurface* icon;
    bool iconOwned;
};

#endif
