#ifndef KEOMOUSEMOVELISTENER_H
#define KEOMOUSEMOVELISTENER_H

#include "core/TKEOPoint.h"

// Direction of a swipe.
enum MouseMoveType { MOUSEMOVE_RIGHT = 0, MOUSEMOVE_LEFT = 1, MOUSEMOVE_DOWN = 2, MOUSEMOVE_UP = 3 };

// Receives the swipes and drags of the touches routed through a widget. The times are the
// milliseconds since the touch began. Widgets do not own their mouse-move listener: most widgets
// that want one are their own listener.
class KEOMouseMoveListener {
public:
    virtual void MouseMove(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms) {
        (void)type;
        (void)start;
        (void)end;
        (void)ms;
    }
    virtual void MouseDrag(TKEOPoint<int>& start, TKEOPoint<int> last, TKEOPoint<int> current, unsigned ms) {
        (void)start;
        (void)last;
        (void)current;
        (void)ms;
    }
    virtual void MouseDragEnded(TKEOPoint<int>& start, TKEOPoint<int> end, unsigned ms) {
        (void)start;
        (void)end;
        (void)ms;
    }

    virtual ~KEOMouseMoveListener() = default;
};

#endif
