/*
 * Gives the fuzz targets a framework that creates resources and, on request, a file manager.
 */
#include "FuzzPlatform.h"

#include "FuzzResourceFactory.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLFileManager.h"

FuzzPlatform::FuzzPlatform(bool files) : withFileManager(files) {}

void FuzzPlatform::Install(bool withFileManager) {
    // Constructed on the first call only, so that call's flag holds for the rest of the process.
    static FuzzPlatform platform(withFileManager);
    // No source file's stem starts with this, so nothing is printed.
    KEOLogger::logFilter = "~silent";
    KEOFramework::SetPlatform("Fuzz", &platform);
}

KEOResourceFactory* FuzzPlatform::CreateResourceFactory() { return KEONEW FuzzResourceFactory(); }

KEOFileManager* FuzzPlatform::CreateFileManager() { return withFileManager ? KEONEW KEOSDLFileManager() : nullptr; }
