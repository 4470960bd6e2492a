#ifndef KEOLERP_H
#define KEOLERP_H

#include "core/TKEOPoint.h"

float Lerp(float a, float b, float t);
// Points move in whole pixels: the step is truncated toward zero.
TKEOPoint<int> Lerp(TKEOPoint<int>& a, TKEOPoint<int>& b, float t);
TKEOPoint<float> Lerp(TKEOPoint<float>& a, TKEOPoint<float>& b, float t);

#endif
