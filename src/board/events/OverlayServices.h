#ifndef OVERLAYSERVICES_H
#define OVERLAYSERVICES_H

class GameData;

// What the scoring overlays share: the visitor-point total they show.
namespace OverlayServices {
// The player's visitor-point total in the data; 0 without data or such a player.
int VisitorPoints(GameData* data, unsigned player);
}  // namespace OverlayServices

#endif
