/*
 * Plays one effect instance through an OpenAL source. Each object joins a shared list when
 * constructed and leaves it when destroyed, so a change of the master gain can walk that list and
 * rewrite the gain of every live source. A source of 0 means there is nothing to play on: playback
 * and setter calls then return early, until Initialize obtains a source under a current context.
 * Release returns the object to that state.
 */
#include "audio/OALSound.h"

#include <algorithm>
#include <vector>

#include "audio/OALAudio.h"
#include "audio/OALUtil.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace {

float gMasterGain = 1.0f;

// A function-local static is built on first use, so even a sound constructed during static
// initialization finds a ready list.
std::vector<OALSound*>& LiveSounds() {
    static std::vector<OALSound*> sounds;
    return sounds;
}

}  // namespace

OALSound::OALSound(OALAudio* playedAudio)
    : KEOSound(playedAudio), oalAudio(playedAudio), source(0), looping(false), volume(1.0f) {
    LiveSounds().push_back(this);
}

OALSound::~OALSound() {
    Stop();
    Release();
    std::vector<OALSound*>& sounds = LiveSounds();
    sounds.erase(std::remove(sounds.begin(), sounds.end(), this), sounds.end());
}

void OALSound::SetMasterGain(float gain) {
    gMasterGain = gain;
    for (OALSound* sound : LiveSounds()) sound->ApplyGain();
}

float OALSound::GetMasterGain() { return gMasterGain; }

bool OALSound::Initialize() {
    // A repeated call keeps the existing source, with its volume and looping, and only confirms
    // that OpenAL still knows it.
    if (source != 0) return alIsSource(source) == AL_TRUE;
    // No audio device: the instance exists but holds no source, so it plays nothing and its
    // owner drops it as finished.
    if (!alcGetCurrentContext()) return true;
    ALuint name = 0;
    alGenSources(1, &name);
    if (CheckALError("Failed to generate source")) return false;
    source = name;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(oalAudio ? oalAudio->GetBuffer() : 0));
    if (CheckALError("Failed to attach buffer to source")) {
        Release();
        return false;
    }
    // OpenAL spatializes mono buffers only, so a stereo one needs no position.
    if (oalAudio && oalAudio->GetChannels() == 1) {
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        CheckALError("Failed to place source");
    }
    volume = 1.0f;
    ApplyGain();
    return true;
}

void OALSound::Release() {
    if (source == 0) return;
    // OpenAL refuses to change the buffer of a playing or paused source, which is why the
    // destructor calls Stop before Release.
    alSourcei(source, AL_BUFFER, 0);
    CheckALError("Failed to detach buffer from source");
    ALuint name = source;
    alDeleteSources(1, &name);
    CheckALError("Failed to delete source");
    source = 0;
}

void OALSound::Play() {
    // alSourcePlay on a playing source would restart it from the beginning; a paused one resumes
    // where it was.
    if (source == 0 || GetSourceState() == AL_PLAYING) return;
    alSourcePlay(source);
    CheckALError("Failed to play audio");
}

void OALSound::Pause() {
    if (source == 0 || GetSourceState() != AL_PLAYING) return;
    alSourcePause(source);
    CheckALError("Failed to pause audio");
}

void OALSound::Stop() {
    if (source == 0) return;
    alSourceStop(source);
    CheckALError("Failed to stop audio");
}

int OALSound::GetSourceState() {
    // If the query fails, AL_INITIAL stands, and IsPlaying, IsPaused and IsStopped are all false.
    // The same holds for a source that has never been played.
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    CheckALError("Could not retreive source state");
    return state;
}

bool OALSound::IsPlaying() { return source != 0 && GetSourceState() == AL_PLAYING; }

bool OALSound::IsPaused() { return source != 0 && GetSourceState() == AL_PAUSED; }

bool OALSound::IsStopped() { return source != 0 && GetSourceState() == AL_STOPPED; }

bool OALSound::IsLooping() { return looping; }

void OALSound::SetLoop(bool loop) {
    if (source == 0) return;
    looping = loop;
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    CheckALError("Failed to set looping");
}

void OALSound::SetVolume(float newVolume) {
    if (source == 0) return;
    float previous = volume;
    volume = newVolume;
    // A gain OpenAL refused leaves the source as it was, so the volume stays as well.
    if (!ApplyGain()) volume = previous;
}

float OALSound::GetVolume() { return source != 0 ? volume : 0.0f; }

// Volume 0.5 under a master gain of 0.8 sets the source to 0.4. Without a source nothing can be
// refused, so the result is true.
bool OALSound::ApplyGain() {
    if (source == 0) return true;
    alSourcef(source, AL_GAIN, volume * gMasterGain);
    return !CheckALError("Failed to set volume");
}
