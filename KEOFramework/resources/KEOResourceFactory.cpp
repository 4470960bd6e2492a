/*
 * Gets the shared factory from the current platform on first request and keeps it until
 * DeleteFactory; a later request creates another.
 */
#include "resources/KEOResourceFactory.h"

#include "core/KEOFramework.h"

KEOResourceFactory* KEOResourceFactory::sharedFactory = nullptr;

KEOResourceFactory* KEOResourceFactory::SharedFactory() {
    if (!sharedFactory) {
        KEOFramework* platform = KEOFramework::GetInstance();
        if (platform) sharedFactory = platform->CreateResourceFactory();
    }
    return sharedFactory;
}

void KEOResourceFactory::DeleteFactory() {
    delete sharedFactory;
    sharedFactory = nullptr;
}
