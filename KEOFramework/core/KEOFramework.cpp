/*
 * Keeps the process-wide platform name and framework instance. The name is either the static
 * kNoPlatform array or a heap copy, and comparing pointers tells which, so that free is never
 * called on the array.
 */
#include "core/KEOFramework.h"

#include <cstdlib>
#include <cstring>

namespace {
char kNoPlatform[] = "None";
}

char* KEOFramework::currentPlatform = kNoPlatform;
KEOFramework* KEOFramework::currentFramework = nullptr;

void KEOFramework::SetPlatform(const char* name, KEOFramework* framework) {
    if (currentPlatform != kNoPlatform) std::free(currentPlatform);
    // strdup needs a valid string, so a null name becomes an empty one.
    currentPlatform = strdup(name ? name : "");
    currentFramework = framework;
}

KEOFramework* KEOFramework::GetInstance() { return currentFramework; }

const char* KEOFramework::GetPlatformName() { return currentPlatform; }

void KEOFramework::DeleteInstance() {
    delete currentFramework;
    currentFramework = nullptr;
    if (currentPlatform != kNoPlatform) std::free(currentPlatform);
    currentPlatform = kNoPlatform;
}
