/*
 * Plays one track at a time with three request slots: current belongs to the open track, next
 * waits for a fade-out to end, and delayed waits for its time. The public calls wrap their
 * arguments in a request, which StartNow or RequestDelayed either acts on or parks in next. Update
 * advances the fade and then sends waiting requests back through the same public calls. The slots
 * own their requests, while the track belongs to the resource manager and must be handed back to
 * it.
 */
#include "audio/KEOMusicPlayer.h"

#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "audio/KEOMusic.h"
#include "resources/KEOResourceManager.h"
#include "resources/KEOSettings.h"
#include "core/KEOTimer.h"

namespace {

const char* const kPlayMusicKey = "play.music";

bool ReadPlayMusicSetting() {
    KEOSettings* settings = KEOSettings::SharedSettings();
    // The platform layer stores the flag at launch; a process that never did plays music.
    return !settings->HasValue(kPlayMusicKey) || settings->GetBoolValue(kPlayMusicKey);
}

}  // namespace

KEOMusicPlayer::KEOMusicPlayer() : music(nullptr), enabled(ReadPlayMusicSetting()), volume(1.0f) {}

KEOMusicPlayer::~KEOMusicPlayer() {
    Stop();
    if (music) KEOResourceManager::SharedResourceManager()->ReleaseResource(music->GetId());
}

void KEOMusicPlayer::Play(const std::string& id, bool loop) {
    if (!enabled) return;
    StartNow(KEONEW KEOMusicInfo(id, 0, 0, loop, false, false, 0));
}

void KEOMusicPlayer::FadeIn(const std::string& id, unsigned ms, bool loop) {
    if (!enabled) return;
    StartNow(KEONEW KEOMusicInfo(id, 0, 0, loop, true, false, ms));
}

void KEOMusicPlayer::PlayDelayed(const std::string& id, unsigned delay, bool loop) {
    if (!enabled) return;
    RequestDelayed(KEONEW KEOMusicInfo(id, KEOTimerGetMillis(), delay, loop, false, false, 0));
}

void KEOMusicPlayer::FadeInDelayed(const std::string& id, unsigned ms, unsigned delay, bool loop) {
    if (!enabled) return;
    RequestDelayed(KEONEW KEOMusicInfo(id, KEOTimerGetMillis(), delay, loop, true, false, ms));
}

// The flag alone is not enough: once the fade has stopped the track, a new request should start at
// once and not wait in next.
bool KEOMusicPlayer::WaitsForFadeOut() const { return current && music && current->fadingOut && music->IsPlaying(); }

void KEOMusicPlayer::StartNow(KEOMusicInfo* request) {
    if (WaitsForFadeOut()) {
        // There is one slot, so a newer request replaces one already waiting, and the older is
        // freed.
        SetNextMusic(request);
        return;
    }
    // Always release the current track, playing or not: only one track can be open, and a
    // stopped one left open would make every later track fail to open.
    Stop();
    // Owned from here on, so the request is also freed when no track is found; current is set only
    // after a successful start.
    std::unique_ptr<KEOMusicInfo> owned(request);
    music = FetchTrack(request->id);
    if (!music) {
        KEO_LOG_WARN("Could not find music '%s'", request->id.c_str());
        return;
    }
    Start(*request);
    current = std::move(owned);
}

void KEOMusicPlayer::RequestDelayed(KEOMusicInfo* request) {
    if (WaitsForFadeOut()) {
        SetNextMusic(request);
        return;
    }
    // The current track stops now and not when the delay is over. A request already in the delayed
    // slot is replaced.
    Stop();
    SetDelayedMusic(request);
}

KEOMusic* KEOMusicPlayer::FetchTrack(const std::string& id) {
    KEOResource* resource = KEOResourceManager::SharedResourceManager()->GetResource(id);
    // The id may name another kind of resource, and the cast below is valid only for music.
    if (!resource || resource->GetType() != KEO_RESOURCE_TYPE_MUSIC) return nullptr;
    return static_cast<KEOMusic*>(resource);
}

void KEOMusicPlayer::Start(const KEOMusicInfo& request) {
    // The volume must be set before FadeIn, which takes the track's present volume as the level to
    // rise to.
    music->SetVolume(volume);
    music->SetLoop(request.loop);
    if (request.fadeIn) {
        music->FadeIn(request.fadeDuration);
    } else {
        music->Play();
    }
}

void KEOMusicPlayer::FadeOut(const std::string&, unsigned ms) {
    if (!enabled || !current) return;
    // This flag makes later requests wait and lets Update start the next one when the track falls
    // silent.
    current->fadingOut = true;
    if (music) music->FadeOut(ms);
}

void KEOMusicPlayer::Stop() {
    if (!enabled || !music) return;
    music->Stop();
    // The id is read from the track, so the release comes before the pointer is cleared. Dropping
    // current also drops its fading flag, so the next request is not held back.
    KEOResourceManager::SharedResourceManager()->ReleaseResource(music->GetId());
    music = nullptr;
    current.reset();
}

void KEOMusicPlayer::SetVolume(float newVolume) {
    if (!enabled) return;
    volume = newVolume;
    if (music) music->SetVolume(volume);
}

bool KEOMusicPlayer::IsPlaying(KEOMusicInfo*) { return music && music->IsPlaying(); }

void KEOMusicPlayer::SetCurrentMusic(KEOMusicInfo* info) { current.reset(info); }

void KEOMusicPlayer::SetNextMusic(KEOMusicInfo* info) { next.reset(info); }

void KEOMusicPlayer::SetDelayedMusic(KEOMusicInfo* info) { delayed.reset(info); }

void KEOMusicPlayer::PlayNextMusic() {
    // With nothing waiting, the faded track stays open until Stop or a later start releases it.
    if (!next) return;
    // Taken out of the slot first, so the request cannot be started a second time on the next
    // frame.
    std::unique_ptr<KEOMusicInfo> request = std::move(next);
    Stop();
    if (request->fadeIn) {
        // The delayed calls stamp the request anew, so time spent waiting for the fade does not
        // count towards its delay.
        if (request->delay > 0) {
            FadeInDelayed(request->id, request->fadeDuration, request->delay, request->loop);
        } else {
            FadeIn(request->id, request->fadeDuration, request->loop);
        }
    } else if (request->delay > 0) {
        PlayDelayed(request->id, request->delay, request->loop);
    } else {
        Play(request->id, request->loop);
    }
}

void KEOMusicPlayer::Update() {
    if (!enabled) return;
    unsigned now = KEOTimerGetMillis();
    // The fade step comes first: if it stops the track, the check below sees that and starts the
    // next request in the same frame.
    if (music) music->Update();
    if (current && current->fadingOut && !IsPlaying(current.get())) PlayNextMusic();
    if (delayed && now - delayed->requestTime >= delayed->delay) {
        // The slot is emptied before the call. If a fade-out is running at this moment, the call
        // parks the request in next, now with a delay of 0.
        std::unique_ptr<KEOMusicInfo> request = std::move(delayed);
        if (request->fadeIn) {
            FadeIn(request->id, request->fadeDuration, request->loop);
        } else {
            Play(request->id, request->loop);
        }
    }
}
