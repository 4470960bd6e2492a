#ifndef KEOMUSIC_H
#define KEOMUSIC_H

#include <string>

#include "audio/KEOFade.h"
#include "resources/KEOResource.h"

class TiXmlElement;

// A streamed music track. At most one track is open in the process at a time; a track never
// reports itself loaded, so every request of it through the resource manager opens it anew.
class KEOMusic : public KEOResource {
public:
    KEOMusic(const std::string& id, const std::string& fileName);
    explicit KEOMusic(TiXmlElement* element);
    ~KEOMusic() override;

    // One fade step; the owner calls it once per frame.
    virtual void Update();
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // Starts the track silent and raises it to its current volume; only while it is not playing
    // and no fade runs.
    virtual void FadeIn(unsigned ms);
    // Lowers a playing track to silence and stops it; a fade-out during a fade-in starts from
    // the volume reached.
    virtual void FadeOut(unsigned ms);
    virtual bool IsPlaying() = 0;
    virtual bool IsPaused() = 0;
    virtual bool IsStopped() = 0;
    virtual bool IsLooping() = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void SetVolume(double volume) = 0;
    virtual double GetVolume() = 0;

    const KEOFade& GetFade() const { return fade; }

protected:
    KEOFade fade;
};

#endif
