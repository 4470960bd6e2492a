/*
 * Starts effects by id and disposes of them when they fall silent. Play limits how often an id may
 * start, gets a fresh instance from GetSound and puts it in playing, which owns it until Update
 * finds it finished. Delayed requests wait in their own list and go through Play when due.
 */
#include "audio/KEOSoundPlayer.h"

#include "audio/KEOAudio.h"
#include "core/KEOLogger.h"
#include "resources/KEOResourceManager.h"
#include "audio/KEOSound.h"
#include "core/KEOTimer.h"

KEOSoundPlayer::KEOSoundPlayer() {}

KEOSoundPlayer::~KEOSoundPlayer() { ReleaseAllSounds(); }

void KEOSoundPlayer::Play(const std::string& id, unsigned minInterval) {
    unsigned now = KEOTimerGetMillis();
    TKEOKeyValueMap<unsigned>::const_iterator last = lastStart.find(id);
    // The bound is inclusive: after a start at 5000 with an interval of 100, a call at 5100 is
    // dropped and one at 5101 plays. Even an interval of 0 drops a second start within the same
    // millisecond.
    if (last != lastStart.end() && now - last->second <= minInterval) return;
    KEOSound* sound = GetSound(id);
    if (!sound) return;
    sound->SetLoop(false);
    sound->Play();
    playing.push_back(sound);
    // Recorded only after a real start, so a failed attempt does not hold back the next one.
    lastStart[id] = now;
    if (startListener) startListener(id);
}

void KEOSoundPlayer::PlayDelayed(const std::string& id, unsigned delay) {
    delayed.push_back(KEODelayedSound{id, KEOTimerGetMillis(), static_cast<int>(delay)});
}

void KEOSoundPlayer::Update() {
    unsigned now = KEOTimerGetMillis();
    for (std::list<KEODelayedSound>::iterator request = delayed.begin(); request != delayed.end();) {
        if (now - request->start >= static_cast<unsigned>(request->delay)) {
            // Copied because erasing the request destroys its string, and Play still needs the id.
            std::string id = request->id;
            request = delayed.erase(request);
            Play(id, 0);
        } else {
            ++request;
        }
    }
    // Paused instances count as finished too: the player never resumes anything.
    for (std::list<KEOSound*>::iterator sound = playing.begin(); sound != playing.end();) {
        if ((*sound)->IsPlaying()) {
            ++sound;
        } else {
            DiscardSound(*sound);
            sound = playing.erase(sound);
        }
    }
}

KEOSound* KEOSoundPlayer::GetSound(const std::string& id) {
    KEOResourceManager* resources = KEOResourceManager::SharedResourceManager();
    // A missing or damaged file stays so: it is tried and named in the log once, not on every play.
    KEOResource* resource = unloadable.count(id) ? resources->FindResource(id) : resources->GetResource(id);
    if (resource && !resource->IsLoaded()) unloadable.insert(id);
    // An id of another kind of resource must not be taken for an effect.
    if (!resource || resource->GetType() != KEO_RESOURCE_TYPE_AUDIO) {
        KEO_LOG_WARN("No audio with id '%s'", id.c_str());
        return nullptr;
    }
    KEOSound* sound = static_cast<KEOAudio*>(resource)->GetSoundInstance();
    // The instance belongs to this method until it is returned, so one that fails to initialise is
    // deleted here. A null instance is passed on, and Play gives up on it.
    if (sound && !sound->Initialize()) {
        KEO_LOG_WARN("Could not initialize sound '%s'", id.c_str());
        delete sound;
        return nullptr;
    }
    return sound;
}

// Requests in delayed are kept and still start when due. Clearing the start times lets every id
// play again at once.
void KEOSoundPlayer::ReleaseAllSounds() {
    for (KEOSound* sound : playing) DiscardSound(sound);
    playing.clear();
    lastStart.clear();
}

void KEOSoundPlayer::SetVolume(float) {}

// The pointer is dead afterwards, so the caller must also take it out of playing.
void KEOSoundPlayer::DiscardSound(KEOSound* sound) {
    sound->Stop();
    sound->Release();
    delete sound;
}
