/*
 * Gives a sound instance its fades: the fade calls record a start, and Update sets the volume and
 * stops the instance at the end of a fade-out.
 */
#include "audio/KEOSound.h"

#include "audio/KEOAudio.h"
#include "core/KEOTimer.h"

KEOSound::KEOSound(KEOAudio* playedAudio) : audio(playedAudio) {
    // Without an audio the id stays empty.
    if (audio) id = audio->GetId();
}

KEOSound::~KEOSound() {}

void KEOSound::Update() {
    if (!fade.IsRunning()) return;
    bool fadedOut = false;
    float volume = fade.Step(KEOTimerGetMillis(), &fadedOut);
    if (fadedOut) Stop();
    SetVolume(volume);
}

void KEOSound::FadeIn(unsigned ms) {
    if (IsPlaying() || fade.IsRunning()) return;
    // Read before the volume is zeroed, as it is the fade's target.
    fade.Start(KEOFade::FADING_IN, ms, GetVolume());
    SetVolume(0.0f);
    Play();
}

void KEOSound::FadeOut(unsigned ms) {
    if (!IsPlaying() || fade.IsRunning()) return;
    fade.Start(KEOFade::FADING_OUT, ms, GetVolume());
}
