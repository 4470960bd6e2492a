#ifndef KEOSOUNDPLAYER_H
#define KEOSOUNDPLAYER_H

#include <functional>
#include <list>
#include <set>
#include <string>

#include "audio/KEODelayedSound.h"
#include "core/TKEOKeyValueMap.h"

class KEOSound;

// The game's entry point for sound effects by resource id: every start makes a fresh instance,
// which the player keeps while it sounds and deletes once it has finished.
class KEOSoundPlayer {
public:
    // Hears the id of every effect that really starts (for checks of the sound track).
    typedef std::function<void(const std::string& id)> StartListener;

    KEOSoundPlayer();
    ~KEOSoundPlayer();
    KEOSoundPlayer(const KEOSoundPlayer&) = delete;
    KEOSoundPlayer& operator=(const KEOSoundPlayer&) = delete;

    // Starts effect id unless the same effect started no more than minInterval ms ago.
    void Play(const std::string& id, unsigned minInterval);
    // Starts effect id at the first Update at least delay ms from now.
    void PlayDelayed(const std::string& id, unsigned delay);
    // Once per frame: starts the delayed effects that are due and drops the finished ones.
    void Update();
    // A new, initialised instance of the audio resource id, owned by the caller; null when id
    // names no audio resource or no source can be made.
    KEOSound* GetSound(const std::string& id);
    // Stops and deletes every instance and forgets when each effect last started.
    void ReleaseAllSounds();
    // The effects volume belongs to the audio system (KEOAudioSystem::SetMasterVolume).
    void SetVolume(float volume);

    // An empty listener stops listening.
    void SetStartListener(StartListener listener) { startListener = listener; }

    unsigned GetPlayingCount() const { return static_cast<unsigned>(playing.size()); }
    unsigned GetDelayedCount() const { return static_cast<unsigned>(delayed.size()); }

private:
    static void DiscardSound(KEOSound* sound);

    std::list<KEOSound*> playing;
    std::list<KEODelayedSound> delayed;
    TKEOKeyValueMap<unsigned> lastStart;
    // Effects whose file could not be loaded: they are not tried again.
    std::set<std::string> unloadable;
    StartListener startListener;
};

#endif
