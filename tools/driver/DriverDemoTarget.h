#ifndef DRIVERDEMOTARGET_H
#define DRIVERDEMOTARGET_H

#include <functional>

#include "ui/KEOWidget.h"

class KEOGraphics;
class KEOSurface;

// The drop target of the demo scene: a truck that takes one pad. A lamp strip along its
// bottom edge tells what is going on: grey while it waits, yellow while the pad hovers over it,
// green once it has taken the pad, which then rides on its load bed.
class DriverDemoTarget : public KEOWidget {
public:
    typedef std::function<void(unsigned short objectId)> AcceptCallback;

    static const int LAMP_HEIGHT = 8;

    // truck and cargo are not owned; the target takes only the object acceptedId.
    DriverDemoTarget(unsigned id, unsigned short acceptedId, KEOSurface* truck, KEOSurface* cargo);

    bool ObjectDropped(unsigned short objectId) override;
    void OnDragEnter(unsigned objectId) override;
    void OnDragLeave(unsigned objectId) override;
    void Draw(KEOGraphics* g) override;

    void SetAcceptCallback(AcceptCallback callback) { onAccept = std::move(callback); }
    bool IsLoaded() const { return loaded; }

private:
    unsigned short acceptedId;
    KEOSurface* truck;
    KEOSurface* cargo;
    bool hovered;
    bool loaded;
    AcceptCallback onAccept;
};

#endif
