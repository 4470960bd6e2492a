#include "app/KEOApplication.h"
#include "app/QuillabeeApplication.h"

// The framework's launch hook. The application's base makes it the shared application, which the
// framework deletes at termination.
int KEOmain(int, char**) {
    new QuillabeeApplication();
    return 0;
}
