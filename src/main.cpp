#include "app/DisplayCheck.h"
#include "app/KEOApplication.h"
#include "core/KEOFramework.h"
#include "platform/sdl/KEOFrameworkAppDelegate.h"
#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLFramework.h"

#include <string>

// Makes sure a window can be opened, installs the desktop platform before anything else runs,
// then hands the process to the application delegate, which launches the game through KEOmain
// and runs its frame loop.
int main(int argc, char** argv) {
    const std::string noWindow = DisplayCheck::WhyNoWindow();
    if (!noWindow.empty()) {
        DisplayCheck::Tell(noWindow);
        return 1;
    }
    KEOFramework::SetPlatform(KEOSDLFramework::PLATFORM_NAME, KEONEW KEOSDLFramework());
    KEOFrameworkAppDelegate* delegate = KEONEW KEOFrameworkAppDelegate(argc, argv, KEOmain);
    int status = delegate->Run();
    delete delegate;
    return status;
}
