#pragma once

class BundlePlan;

// The pads in their three sizes (cards, icons, small icons), the gender marks, the stall
// sprites and the marks drawn over pad slots.
namespace PadArt {
void Add(BundlePlan& plan);
}
