/*
 * Builds a track's fades from its plain play, stop and volume calls: FadeIn and FadeOut only
 * record a fade, and Update turns it into a volume on each frame.
 */
#include "audio/KEOMusic.h"

#include "core/KEOTimer.h"

KEOMusic::KEOMusic(const std::string& musicId, const std::string& fileName)
    : KEOResource(musicId, fileName, KEO_RESOURCE_TYPE_MUSIC) {}

KEOMusic::KEOMusic(TiXmlElement* element) : KEOResource(element, KEO_RESOURCE_TYPE_MUSIC) {}

KEOMusic::~KEOMusic() {}

void KEOMusic::Update() {
    if (!fade.IsRunning()) return;
    bool fadedOut = false;
    float volume = fade.Step(KEOTimerGetMillis(), &fadedOut);
    if (fadedOut) Stop();
    SetVolume(volume);
}

void KEOMusic::FadeIn(unsigned ms) {
    if (IsPlaying() || fade.IsRunning()) return;
    // The present volume becomes the fade's target, so it must be read before it is set to zero.
    fade.Start(KEOFade::FADING_IN, ms, static_cast<float>(GetVolume()));
    SetVolume(0.0);
    Play();
}

void KEOMusic::FadeOut(unsigned ms) {
    if (!IsPlaying()) return;
    fade.Start(KEOFade::FADING_OUT, ms, static_cast<float>(GetVolume()));
}
