/*
 * Pins the graphics driver's libraries in memory in sanitizer builds and compiles to an empty
 * function elsewhere. It sees only what is loaded at the time of the call, so it has to run after
 * the driver has come in.
 */
#include "platform/sdl/KEOSDLDriverLibraries.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KEO_KEEP_DRIVER_LIBRARIES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KEO_KEEP_DRIVER_LIBRARIES 1
#endif
#endif

#ifdef KEO_KEEP_DRIVER_LIBRARIES
namespace {

bool IsDriverLibrary(const char* path) {
    static const char* const kParts[] = {"mesa", "_dri", "gallium", "LLVM", "glapi", "libdrm", "libEGL", "libGL"};
    for (const char* part : kParts) {
        // Matches anywhere in the path, case-sensitively: libGLX.so.0 is caught by "libGL".
        if (std::strstr(path, part)) return true;
    }
    return false;
}

int CollectDriverLibrary(struct dl_phdr_info* info, size_t, void* data) {
    // The main program is reported with an empty name and is skipped.
    if (info->dlpi_name && *info->dlpi_name && IsDriverLibrary(info->dlpi_name)) {
        static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
    }
    // Any other value would end the walk early.
    return 0;
}

}  // namespace
#endif

void KEOSDLDriverLibraries::KeepLoadedUntilExit() {
#ifdef KEO_KEEP_DRIVER_LIBRARIES
    // Paths are collected first so that dlopen is not called from inside the loader's walk.
    std::vector<std::string> paths;
    dl_iterate_phdr(&CollectDriverLibrary, &paths);
    // Loading a library that is already there again with RTLD_NODELETE only marks it.
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}
