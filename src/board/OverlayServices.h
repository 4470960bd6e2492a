#ifndef OVERLAYSERVICES_H
#define OVERLAYSERVICES_H

class GameData;
class UIEventManager;

// What the scoring overlays need of the running board: its game data (or the one given) and the
// manager that runs them.
namespace OverlayServices {
GameData* Data(GameData* given);
// The player's visitor-point total; 0 when there is no such player.
int VisitorPoints(GameData* given, unsigned player);
// The manager of the event, else the application's.
UIEventManager* Events(UIEventManager* own);
}  // namespace OverlayServices

#endif
