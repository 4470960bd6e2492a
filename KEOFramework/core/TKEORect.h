#ifndef TKEORECT_H
#define TKEORECT_H

template <typename T>
class TKEORect {
public:
    TKEORect() : x(0), y(0), width(0), height(0) {}
    TKEORect(T px, T py, T w, T h) : x(px), y(py), width(w), height(h) {}

    T GetX() const { return x; }
    T GetY() const { return y; }
    T GetWidth() const { return width; }
    T GetHeight() const { return height; }
    void SetX(T value) { x = value; }
    void SetY(T value) { y = value; }
    void SetWidth(T value) { width = value; }
    void SetHeight(T value) { height = value; }

    // Left and top edges belong to the rectangle, right and bottom edges do not.
    bool Contains(int px, int py) const { return x <= px && px < x + width && y <= py && py < y + height; }

    T x;
    T y;
    T width;
    T height;
};

#endif
