#ifndef AUDIOFAKES_H
#define AUDIOFAKES_H

#include <string>
#include <vector>

#include "audio/KEOAudio.h"
#include "audio/KEOMusic.h"
#include "audio/KEOSound.h"

// Stand-ins for effects and tracks that record what the players do with them, so the players'
// state machines can be followed on the virtual clock without any audio device.

class FakeSound;

// The order in which instances were started, by effect id, across all fake effects.
std::vector<std::string>& FakeStartLog();

class FakeAudio : public KEOAudio {
public:
    explicit FakeAudio(const std::string& id) : KEOAudio(id, id + ".ogg") {}
    ~FakeAudio() override;

    bool Load() override {
        ++loadCalls;
        loaded = !failLoad;
        return loaded;
    }
    KEOSound* GetSoundInstance() override;

    // A file that is missing or damaged: every load fails.
    bool failLoad = false;
    int loadCalls = 0;
    bool failInitialize = false;
    int instancesMade = 0;
    // Instances that still exist.
    std::vector<FakeSound*> live;
};

class FakeSound : public KEOSound {
public:
    explicit FakeSound(FakeAudio* owner) : KEOSound(owner), fakeAudio(owner) {}
    ~FakeSound() override;

    bool Initialize() override { return fakeAudio && !fakeAudio->failInitialize; }
    void Release() override { released = true; }
    void Play() override {
        state = PLAYING;
        FakeStartLog().push_back(GetId());
    }
    void Pause() override { state = PAUSED; }
    void Stop() override { state = STOPPED; }
    bool IsPlaying() override { return state == PLAYING; }
    bool IsPaused() override { return state == PAUSED; }
    bool IsStopped() override { return state == STOPPED; }
    bool IsLooping() override { return looping; }
    void SetLoop(bool loop) override { looping = loop; }
    void SetVolume(float v) override { volume = v; }
    float GetVolume() override { return volume; }

    enum State { INITIAL, PLAYING, PAUSED, STOPPED };
    State state = INITIAL;
    bool looping = true;
    bool released = false;
    float volume = 1.0f;

    void Detach() { fakeAudio = nullptr; }

private:
    FakeAudio* fakeAudio;
};

// A track that keeps the one-open-track rule of real streamed music: Load fails while any fake
// track is open.
class FakeMusic : public KEOMusic {
public:
    explicit FakeMusic(const std::string& id) : KEOMusic(id, id + ".ogg") {}
    ~FakeMusic() override;

    bool Load() override;
    void Free() override;
    void Play() override {
        if (open) playing = true;
    }
    void Pause() override {}
    void Stop() override {
        fade.Reset();
        if (open) playing = false;
    }
    bool IsPlaying() override { return open && playing; }
    bool IsPaused() override { return false; }
    bool IsStopped() override { return !IsPlaying(); }
    bool IsLooping() override { return looping; }
    void SetLoop(bool loop) override {
        if (open) looping = loop;
    }
    void SetVolume(double v) override {
        if (open) volume = v;
    }
    double GetVolume() override { return volume; }

    bool open = false;
    bool playing = false;
    bool looping = false;
    double volume = 1.0;
    int loads = 0;
    int failedLoads = 0;
    int frees = 0;

    static FakeMusic* openTrack;
};

#endif
