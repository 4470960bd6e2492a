/*
 * Creates the one file manager through the platform object on first request and hands out the same
 * pointer until DeleteFileManager; a request after that builds a new one.
 */
#include "resources/KEOFileManager.h"

#include "core/KEOFramework.h"
#include "core/KEOLogger.h"

KEOFileManager* KEOFileManager::sharedFileManager = nullptr;

KEOFileManager* KEOFileManager::SharedFileManager() {
    if (sharedFileManager) return sharedFileManager;
    KEOFramework* platform = KEOFramework::GetInstance();
    if (!platform) {
        KEO_LOG_ERROR("No platform is installed: there is no file manager.");
        // Nothing is stored here, so a later call tries again.
        return nullptr;
    }
    sharedFileManager = platform->CreateFileManager();
    return sharedFileManager;
}

void KEOFileManager::DeleteFileManager() {
    delete sharedFileManager;
    sharedFileManager = nullptr;
}
