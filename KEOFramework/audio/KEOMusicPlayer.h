#ifndef KEOMUSICPLAYER_H
#define KEOMUSICPLAYER_H

#include <memory>
#include <string>

#include "audio/KEOMusicInfo.h"

class KEOMusic;

// The game's entry point for music: one track at a time by resource id, with fades. A track
// asked for while the current one fades out waits until the fade has ended. The setting
// "play.music", read once at construction, switches the whole player off.
class KEOMusicPlayer {
public:
    KEOMusicPlayer();
    ~KEOMusicPlayer();
    KEOMusicPlayer(const KEOMusicPlayer&) = delete;
    KEOMusicPlayer& operator=(const KEOMusicPlayer&) = delete;

    void Play(const std::string& id, bool loop);
    void FadeIn(const std::string& id, unsigned ms, bool loop);
    void PlayDelayed(const std::string& id, unsigned delay, bool loop);
    void FadeInDelayed(const std::string& id, unsigned ms, unsigned delay, bool loop);
    // Fades the current track out over ms; the id is not used.
    void FadeOut(const std::string& id, unsigned ms);
    // Stops and releases the current track; the next and delayed requests stay.
    void Stop();
    // The volume of the current track and of every track started later.
    void SetVolume(float volume);
    // Whether the current track is playing; the argument is not used.
    bool IsPlaying(KEOMusicInfo* info);

    void SetCurrentMusic(KEOMusicInfo* info);
    void SetNextMusic(KEOMusicInfo* info);
    void SetDelayedMusic(KEOMusicInfo* info);
    void PlayNextMusic();
    // Once per frame: the fade step, the next request once a fade-out has ended, and a delayed
    // request once it is due.
    void Update();

    bool IsEnabled() const { return enabled; }
    float GetVolume() const { return volume; }
    KEOMusic* GetMusic() const { return music; }
    const KEOMusicInfo* GetCurrentMusic() const { return current.get(); }
    const KEOMusicInfo* GetNextMusic() const { return next.get(); }
    const KEOMusicInfo* GetDelayedMusic() const { return delayed.get(); }

private:
    void StartNow(KEOMusicInfo* request);
    void RequestDelayed(KEOMusicInfo* request);
    // A request made while the current track fades out waits for the fade to end.
    bool WaitsForFadeOut() const;
    void Start(const KEOMusicInfo& request);
    static KEOMusic* FetchTrack(const std::string& id);

    KEOMusic* music;
    bool enabled;
    float volume;
    std::unique_ptr<KEOMusicInfo> current;
    std::unique_ptr<KEOMusicInfo> next;
    std::unique_ptr<KEOMusicInfo> delayed;
};

#endif
