#ifndef KEOSDLDRIVERLIBRARIES_H
#define KEOSDLDRIVERLIBRARIES_H

// The graphics driver's libraries, loaded by EGL when the first window is made, keep a few blocks
// of their own for the whole process and unload at exit. A leak report made after that can no
// longer tell which library a block came from, so the leak checker's list of driver leaks would
// not match them. Keeping those libraries mapped to the end lets the report name them. The
// thread checker's suppression of the driver by library name needs the same: it stops the
// program when a library it suppresses is unloaded.
class KEOSDLDriverLibraries {
public:
    // Marks every loaded library of the graphics driver never to be unloaded. Does nothing
    // unless the leak checker or the thread checker is built in.
    static void KeepLoadedUntilExit();
};

#endif
