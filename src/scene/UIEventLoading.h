#ifndef UIEVENTLOADING_H
#define UIEVENTLOADING_H

#include <string>

#include "scene/QUIEvent.h"

class KEOSurface;
class SpriteManager;
class SpriteTile;

// The loading screen between the menus and the board: the start screen cut into 8 rows of 12
// tiles with "LOADING..." under them. It is ready 800 ms after it first ran and waits, inactive,
// for DoneLoading; then the rows slide off to the right and the event ends. It keeps time on the
// monotonic clock, which does not stop for a pause.
class UIEventLoading : public QUIEvent {
public:
    static const int ROWS = 8;
    static const int COLUMNS = 12;
    static const int TILE_SIZE = 40;
    static const unsigned READY_AFTER = 800;
    static const unsigned LEAVE_AFTER = 1000;
    static const unsigned GONE_AFTER = 1000;

    // Phases.
    enum { PHASE_LEAVING = 0, PHASE_SHOWING = 1, PHASE_GONE = 3 };

    // The tiles live in tileSprites, the event sprites of the manager that runs the event.
    explicit UIEventLoading(SpriteManager* tileSprites);
    // Removes the tiles and frees the start screen.
    ~UIEventLoading() override;

    void Update() override;
    void DrawAfterSprites(KEOGraphics* g) override;

    bool IsReady() const { return ready; }
    // The board has started its game: the tiles leave.
    void DoneLoading();

    int GetPhase() const { return phase; }
    SpriteTile* GetTile(int row, int column) const { return tiles[row * COLUMNS + column]; }

private:
    void Build(SpriteManager* tileSprites);
    void Init();
    void SendTilesAway();

    bool ready;
    std::string text;
    short halfTextWidth;
    SpriteTile* tiles[ROWS * COLUMNS];
    int phase;
    unsigned phaseStart;
};

#endif
