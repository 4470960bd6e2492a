#ifndef DRIVERDEMOPAD_H
#define DRIVERDEMOPAD_H

#include "ui/KEOWidget.h"

class KEOGraphics;
class KEOSurface;

// A pad of the demo scene that the finger can pick up: it carries a drag object showing its
// picture, leaves an empty outline at home while it is carried, and vanishes from home once a
// target has taken it.
class DriverDemoPad : public KEOWidget {
public:
    // picture (not owned) is shown at home and follows the finger; objectId names the pad in
    // drop notifications.
    DriverDemoPad(unsigned id, unsigned short objectId, KEOSurface* picture);

    void Draw(KEOGraphics* g) override;

    // A target took the pad: it no longer shows at home and can no longer be picked up.
    void Place();
    bool IsPlaced() const { return placed; }

private:
    bool IsCarried() const;

    KEOSurface* picture;
    bool placed;
};

#endif
