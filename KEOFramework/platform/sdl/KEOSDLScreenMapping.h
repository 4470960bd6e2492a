#ifndef KEOSDLSCREENMAPPING_H
#define KEOSDLSCREENMAPPING_H

#include "core/TKEOPoint.h"
#include "core/TKEORect.h"

// Where the game's fixed screen sits inside a window of any size, and how window pixels map back
// to screen pixels. Pure arithmetic, so it is testable without a window.
//
// The screen is scaled by the largest whole factor that fits, so every screen pixel becomes a
// square block of equal size and pixel art stays crisp; what is left over becomes black bars
// around the centred picture. Only a window smaller than the screen itself gets a fractional
// factor below 1.
class KEOSDLScreenMapping {
public:
    KEOSDLScreenMapping(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    // The picture's rectangle in window pixels (origin top left).
    const TKEORect<int>& GetPicture() const { return picture; }
    double GetScale() const { return scale; }
    bool IsWholeScale() const { return scale >= 1.0; }

    // The screen pixel under a window pixel, clamped to the screen. Returns false when the window
    // pixel lies in a letterbox bar (or outside the window); the clamped point is set anyway.
    bool WindowToScreen(double windowX, double windowY, TKEOPoint<int>* screen) const;

    // The picture's rectangle with y counted from the bottom, as glViewport wants it.
    TKEORect<int> GetViewport() const;

private:
    int ToScreen(double relative, int pictureSize, int screenSize) const;

    int screenWidth;
    int screenHeight;
    int windowWidth;
    int windowHeight;
    double scale;
    TKEORect<int> picture;
};

#endif
