#ifndef UIEVENTBUBBLE_H
#define UIEVENTBUBBLE_H

#include "QUIEvent.h"

class GameData;
class KEOGraphics;

// A thought bubble beside the card of the player on turn that tells what the player does: 0
// thinks (repeats until cancelled), 1 draws a pad, 2 takes a truck, 3 to 7 a money action
// (expand, buy, swap, move, release).
class UIEventBubble : public QUIEvent {
public:
    static const unsigned SHOW_MS = 1200;

    UIEventBubble(int type, GameData* data);
    ~UIEventBubble() override;

    void Update() override;
    void DrawBeforeSprites(KEOGraphics* g) override;
    // A repeating bubble ends after the cycle it shows.
    void Cancel() override;

    int GetType() const { return type; }

private:
    const char* IconName() const;

    int type;
    GameData* data;
    short seat;
    unsigned begin;
    bool cancelled;
};

#endif
