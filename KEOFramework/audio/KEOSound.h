#ifndef KEOSOUND_H
#define KEOSOUND_H

#include <string>

#include "audio/KEOFade.h"

class KEOAudio;

// One playable instance of a sound effect. Any number of instances of one effect can sound at
// the same time; fades advance only when the owner calls Update.
class KEOSound {
public:
    explicit KEOSound(KEOAudio* audio);
    virtual ~KEOSound();

    virtual bool Initialize() = 0;
    virtual void Release() = 0;
    virtual void Update();
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // Starts the instance silent and raises it to its current volume; only while it is not
    // playing and no fade runs.
    virtual void FadeIn(unsigned ms);
    // Lowers a playing instance to silence and stops it; only while no fade runs.
    virtual void FadeOut(unsigned ms);
    virtual bool IsPlaying() = 0;
    virtual bool IsPaused() = 0;
    virtual bool IsStopped() = 0;
    virtual bool IsLooping() = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() = 0;

    const std::string& GetId() const { return id; }
    KEOAudio* GetAudio() const { return audio; }
    const KEOFade& GetFade() const { return fade; }

protected:
    KEOAudio* audio;
    KEOFade fade;
    std::string id;
};

#endif
