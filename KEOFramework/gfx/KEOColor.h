/*
 * Holds a colour as four public bytes, which can be read through the getters or changed directly.
 * Comparison covers all four, so two colours that differ only in alpha are unequal.
 */
#ifndef KEOCOLOR_H
#define KEOCOLOR_H

// An RGBA colour of four bytes; alpha 255 is opaque.
class KEOColor {
public:
    // A default colour is opaque black and equals BLACK; it is not transparent.
    KEOColor() : red(0), green(0), blue(0), alpha(255) {}
    KEOColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
        : red(r), green(g), blue(b), alpha(a) {}

    unsigned char GetRed() const { return red; }
    unsigned char GetGreen() const { return green; }
    unsigned char GetBlue() const { return blue; }
    unsigned char GetAlpha() const { return alpha; }

    bool operator==(const KEOColor& o) const {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
    // Built on operator==, so a new field needs adding only there.
    bool operator!=(const KEOColor& o) const { return !(*this == o); }

    static const KEOColor BLACK;
    static const KEOColor WHITE;
    static const KEOColor RED;
    static const KEOColor GREEN;
    static const KEOColor BLUE;
    static const KEOColor KEO_ORANGE;

    unsigned char red;
    unsigned char green;
    unsigned char blue;
    unsigned char alpha;
};

#endif
