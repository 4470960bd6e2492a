/*
 * Blends linearly between two numbers or two points, returning the exact end value when t lies
 * outside 0 to 1.
 */
#include "core/KEOLerp.h"

#include <cstdint>

float Lerp(float a, float b, float t) {
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    return a + (b - a) * t;
}

namespace {
// The fraction is dropped toward zero: from 10 to 0 at t 0.25 gives -2, not -2.5. The product must
// fit in 16 bits, -32768 to 32767.
int16_t Step(float from, float to, float t) { return static_cast<int16_t>((to - from) * t); }
}  // namespace

TKEOPoint<int> Lerp(TKEOPoint<int>& a, TKEOPoint<int>& b, float t) {
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    return TKEOPoint<int>(a.x + Step(static_cast<float>(a.x), static_cast<float>(b.x), t),
                          a.y + Step(static_cast<float>(a.y), static_cast<float>(b.y), t));
}

TKEOPoint<float> Lerp(TKEOPoint<float>& a, TKEOPoint<float>& b, float t) {
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    return TKEOPoint<float>(a.x + Step(a.x, b.x, t), a.y + Step(a.y, b.y, t));
}
