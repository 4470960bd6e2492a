/*
 * Puts a test's factory function and the desktop file manager behind the framework's global
 * platform.
 */
#include "StubPlatform.h"

#include "resources/KEOFileManager.h"
#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLFileManager.h"

StubPlatform::StubPlatform(std::function<KEOResourceFactory*()> make) : factoriesMade(0), makeFactory(make) {}

StubPlatform::~StubPlatform() {
    // If this was never installed, or was replaced since, the current platform and file manager
    // stay untouched.
    if (KEOFramework::GetInstance() != this) return;
    KEOFileManager::DeleteFileManager();
    KEOFramework::SetPlatform("None", nullptr);
}

void StubPlatform::Install() { KEOFramework::SetPlatform("Test", this); }

KEOResourceFactory* StubPlatform::CreateResourceFactory() {
    // Counts requests, so one answered with null for an empty function counts too.
    ++factoriesMade;
    return makeFactory ? makeFactory() : nullptr;
}

KEOFileManager* StubPlatform::CreateFileManager() { return KEONEW KEOSDLFileManager(); }
