#pragma once

class BundlePlan;

// The publisher logo, the title scene and every picture of the menus around a match: main
// menu, game setup, dialogs, game over, options, profile, shop and the manual's masks.
namespace MenuArt {
void Add(BundlePlan& plan);
}
