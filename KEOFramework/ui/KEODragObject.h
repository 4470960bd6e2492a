#ifndef KEODRAGOBJECT_H
#define KEODRAGOBJECT_H

#include <functional>

#include "core/TKEOPoint.h"
#include "core/TKEORect.h"

class KEOGraphics;
class KEOSurface;

// What a draggable widget carries: the picture that follows the finger and the id of what is
// dragged. The widget that holds it deletes it.
class KEODragObject {
public:
    typedef std::function<void(unsigned objectId)> ObjectCallback;
    typedef std::function<void(KEODragObject* object, TKEOPoint<int>& position, KEOGraphics* g)> DrawCallback;

    // Takes ownership of pickRect (screen coordinates; null means the widget's own rectangle).
    KEODragObject(unsigned short objectId, TKEORect<int>* pickRect);
    ~KEODragObject();

    KEODragObject(const KEODragObject&) = delete;
    KEODragObject& operator=(const KEODragObject&) = delete;

    // Width and height of the picture; a drag object without a picture counts as 0 x 0.
    int GetSurfaceWidth() const;
    int GetSurfaceHeight() const;
    // Puts the picture's centre under the point (halves rounded down).
    void CentreOn(int x, int y);

    TKEOPoint<int> position;
    KEOSurface* surface;
    TKEORect<int>* pickRect;
    unsigned short objectId;
    ObjectCallback startCallback;
    ObjectCallback endCallback;
    DrawCallback drawCallback;
};

#endif
