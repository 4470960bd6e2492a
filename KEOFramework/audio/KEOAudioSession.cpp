/*
 * Creates the one session on first request, with music on and inactive; a request after deletion
 * starts again from those defaults.
 */
#include "audio/KEOAudioSession.h"

#include "core/KEOMemory.h"

KEOAudioSession* KEOAudioSession::sharedSession = nullptr;

KEOAudioSession::KEOAudioSession() : playMusic(true), active(false) {}

KEOAudioSession* KEOAudioSession::SharedAudioSession() {
    if (!sharedSession) sharedSession = KEONEW KEOAudioSession();
    return sharedSession;
}

void KEOAudioSession::DeleteAudioSession() {
    delete sharedSession;
    sharedSession = nullptr;
}
