#ifndef OALSOUND_H
#define OALSOUND_H

#include "audio/KEOSound.h"

class OALAudio;

// An instance of an effect on OpenAL: one source bound to the effect's buffer.
//
// The effects volume is applied to every source's gain rather than to the listener, so that
// the music, which plays through OpenAL as well, keeps its own volume.
class OALSound : public KEOSound {
public:
    explicit OALSound(OALAudio* audio);
    ~OALSound() override;

    bool Initialize() override;
    void Release() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() override;
    bool IsPaused() override;
    bool IsStopped() override;
    bool IsLooping() override;
    void SetLoop(bool loop) override;
    // The instance's own volume; the source plays it scaled by the effects volume.
    void SetVolume(float volume) override;
    float GetVolume() override;

    unsigned GetSource() const { return source; }

    // The effects volume, applied at once to every instance that exists.
    static void SetMasterGain(float gain);
    static float GetMasterGain();

private:
    int GetSourceState();
    bool ApplyGain();

    OALAudio* oalAudio;
    unsigned source;
    bool looping;
    float volume;
};

#endif
