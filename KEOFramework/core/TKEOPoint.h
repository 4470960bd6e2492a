/*
 * Defines a two-component point for a number type T, with component-wise arithmetic and
 * comparison.
 */
#ifndef TKEOPOINT_H
#define TKEOPOINT_H

#include <cmath>

template <typename T>
class TKEOPoint {
public:
    TKEOPoint() : x(0), y(0) {}
    TKEOPoint(T px, T py) : x(px), y(py) {}

    T GetX() const { return x; }
    T GetY() const { return y; }
    void SetX(T value) { x = value; }
    void SetY(T value) { y = value; }
    void SetLocation(T px, T py) {
        x = px;
        y = py;
    }

    TKEOPoint operator+(const TKEOPoint& o) const { return TKEOPoint(x + o.x, y + o.y); }
    TKEOPoint operator-(const TKEOPoint& o) const { return TKEOPoint(x - o.x, y - o.y); }
    TKEOPoint& operator+=(const TKEOPoint& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    /* The comparison is exact: float points that differ only by rounding are unequal. */
    bool operator==(const TKEOPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const TKEOPoint& o) const { return !(*this == o); }

    /* The straight-line distance, cut to a whole number: from (0, 0) to (3, 4) it is 5, to (1, 1)
       it is 1. The other point is an integer one, whatever T is. */
    int GetDistance(const TKEOPoint<int>& other) const {
        float dx = static_cast<float>(other.x - x);
        float dy = static_cast<float>(other.y - y);
        return static_cast<int>(std::sqrt(dx * dx + dy * dy));
    }

    T x;
    T y;
};

#endif
