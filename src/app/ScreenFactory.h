#ifndef SCREENFACTORY_H
#define SCREENFACTORY_H

#include <memory>

#include "scene/ScreenId.h"

class KEOMenuBase;
class SceneHost;

// Makes the screens that need nothing but their host: the front end's (the main menu, the setup
// screen and its confirmation dialog, the shop, the profile, the options, the manual) and the
// side menus that a match's pause menu opens. The panels of a match are made by the board and
// the shop's confirmation by the shop, as they are handed parts of those.
class ScreenFactory {
public:
    // The screen on that host, not yet registered; null for a screen made by the board or the shop.
    static std::unique_ptr<KEOMenuBase> Make(ScreenId id, SceneHost& host);
    // Makes the screen and hands it to the host's menu manager: the registered screen, or null
    // when it is not made here or cannot be registered.
    static KEOMenuBase* Register(ScreenId id, SceneHost& host);
};

#endif
