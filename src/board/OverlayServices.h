#ifndef OVERLAYSERVICES_H
#define OVERLAYSERVICES_H

class GameData;
class UIEventManager;

// What the scoring overlays share: the visitor-point total they show and the manager that runs them.
namespace OverlayServices {
// The player's visitor-point total in the data; 0 without data or such a player.
int VisitorPoints(GameData* data, unsigned player);
// The manager of the event, else the application's.
UIEventManager* Events(UIEventManager* own);
}  // namespace OverlayServices

#endif
