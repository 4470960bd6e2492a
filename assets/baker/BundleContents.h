#pragma once

class BundlePlan;

// The whole bundle: every resource of the game with the recipe that makes its file.
namespace BundleContents {
void Plan(BundlePlan& plan);
}
