/*
 * Holds two floats, zero by default, that can be read and written directly or through accessors.
 */
#ifndef KEOVECTOR2D_H
#define KEOVECTOR2D_H

class KEOVector2D {
public:
    KEOVector2D() : x(0.0f), y(0.0f) {}
    KEOVector2D(float px, float py) : x(px), y(py) {}

    void SetXY(float px, float py) {
        x = px;
        y = py;
    }
    float GetX() const { return x; }
    float GetY() const { return y; }

    float x;
    float y;
};

#endif
