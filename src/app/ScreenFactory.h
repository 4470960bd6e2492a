#ifndef SCREENFACTORY_H
#define SCREENFACTORY_H

#include <memory>

#include "scene/ScreenId.h"

class Board;
class KEOMenuBase;
class MenuShop;
class SceneHost;

// Makes every screen of the game on its host. The front end's screens (the main menu, the setup
// screen and its confirmation dialog, the shop, the profile, the options, the manual) need nothing
// but the host; the match's panels (the pause menu, the barn, the buy panel, the money actions,
// the confirmation dialog with the money actions, the game over) are made from the parts of a
// board whose Init has run; the shop's confirmation answers its shop. A screen asked without what
// it needs is not made.
class ScreenFactory {
public:
    // The screen on that host, not yet registered; null for a match panel or the shop's
    // confirmation. The confirmation dialog made so is the front end's.
    static std::unique_ptr<KEOMenuBase> Make(ScreenId id, SceneHost& host);
    // As above, with the match's panels made from the board; null for the shop's confirmation and
    // for a panel of a board that has no match yet.
    static std::unique_ptr<KEOMenuBase> Make(ScreenId id, SceneHost& host, Board& board);
    // As above, with the shop's confirmation answering the shop; null for a match panel.
    static std::unique_ptr<KEOMenuBase> Make(ScreenId id, SceneHost& host, MenuShop& shop);

    // Makes the screen and hands it to the host's menu manager: the registered screen, or null
    // when it is not made or cannot be registered.
    static KEOMenuBase* Register(ScreenId id, SceneHost& host);
    static KEOMenuBase* Register(ScreenId id, SceneHost& host, Board& board);
    static KEOMenuBase* Register(ScreenId id, SceneHost& host, MenuShop& shop);

private:
    static std::unique_ptr<KEOMenuBase> MakeWith(ScreenId id, SceneHost& host, Board* board, MenuShop* shop);
    static std::unique_ptr<KEOMenuBase> MakeMatchPanel(ScreenId id, SceneHost& host, Board& board);
};

#endif
