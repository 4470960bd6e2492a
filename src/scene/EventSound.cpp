/*
 * Hands a sound id to the one registered listener, if there is one, before playing it; setting a
 * listener replaces the previous one.
 */
#include "scene/EventSound.h"

#include "scene/MenuServices.h"

namespace {
EventSound::Listener gListener = nullptr;
}

void EventSound::Play(const std::string& soundId) {
    if (gListener) gListener(soundId);
    MenuServices::PlaySound(soundId);
}

void EventSound::SetListener(Listener listener) { gListener = listener; }
