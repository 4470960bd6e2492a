#pragma once

class BundlePlan;

// Pictures of the board's events and panels: thought bubbles, notices, the money actions and
// the coin button, the scoring overlays, clouds and hearts, and the tutorial's boxes.
namespace EventArt {
void Add(BundlePlan& plan);
}
