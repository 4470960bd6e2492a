#pragma once

class BundlePlan;

// The board of a match: the zoo page with its enclosures, the fields that light up as drop
// targets, trucks, the big draw button, the barn panels and the zoo overview.
namespace BoardArt {
void Add(BundlePlan& plan);
}
