/*
 * Keeps the platform's one back end. A null result is not remembered, so a later call asks again
 * once a platform exists.
 */
#include "audio/KEOAudioSystem.h"

#include "core/KEOFramework.h"

KEOAudioSystem* KEOAudioSystem::sharedAudioSystem = nullptr;

KEOAudioSystem* KEOAudioSystem::SharedAudioSystem() {
    if (!sharedAudioSystem) {
        KEOFramework* platform = KEOFramework::GetInstance();
        if (platform) sharedAudioSystem = platform->CreateAudioSystem();
    }
    return sharedAudioSystem;
}

void KEOAudioSystem::DeleteAudioSystem() {
    delete sharedAudioSystem;
    sharedAudioSystem = nullptr;
}
