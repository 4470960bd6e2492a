#include "scene/Tween.h"

#include <cmath>

namespace {
// The half turn of the bowed paths, formed in float as the path code has always formed it: the
// pixels of every bowed flight depend on its last bits.
const float NEGATIVE_PI = 0.017453292f * -180.0f;
}  // namespace

double Ease(Easing easing, double t) {
    switch (easing) {
        case Easing::BOW: return -std::sin(static_cast<double>(NEGATIVE_PI) * t);
        case Easing::LINEAR:
        default: return t;
    }
}
