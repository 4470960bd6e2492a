#include "input/KEOInputEvent.h"

// The fields an event kind does not use stay zero rather than indeterminate.
KEOInputEvent::KEOInputEvent() : type(0), subType(0), text(), timestamp(0.0), x(0.0), y(0.0) {}
