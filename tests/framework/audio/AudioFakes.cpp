/*
 * Keeps the books of the audio fakes: an effect and its instances point at each other and unlink
 * when either is destroyed, while the tracks share one static slot that lets a single track be
 * open at a time.
 */
#include "AudioFakes.h"

#include <algorithm>

std::vector<std::string>& FakeStartLog() {
    static std::vector<std::string> log;
    return log;
}

FakeAudio::~FakeAudio() {
    // Instances belong to whoever made them; they only lose their way back here.
    for (FakeSound* sound : live) sound->Detach();
}

KEOSound* FakeAudio::GetSoundInstance() {
    ++instancesMade;
    FakeSound* sound = new FakeSound(this);
    live.push_back(sound);
    return sound;
}

FakeSound::~FakeSound() {
    // A detached instance has outlived its effect, so there is no list to leave.
    if (!fakeAudio) return;
    std::vector<FakeSound*>& sounds = fakeAudio->live;
    sounds.erase(std::remove(sounds.begin(), sounds.end(), this), sounds.end());
}

FakeMusic* FakeMusic::openTrack = nullptr;

FakeMusic::~FakeMusic() {
    if (openTrack == this) openTrack = nullptr;
}

bool FakeMusic::Load() {
    if (openTrack) {
        ++failedLoads;
        return false;
    }
    ++loads;
    open = true;
    playing = false;
    looping = false;
    volume = 1.0;
    fade.Reset();
    openTrack = this;
    return true;
}

void FakeMusic::Free() {
    ++frees;
    // Without this check, freeing a closed track would clear the slot of another that is open.
    if (!open) return;
    open = false;
    playing = false;
    openTrack = nullptr;
}
