#ifndef HOSTSERVICES_H
#define HOSTSERVICES_H

#include <string>

class QGameSetup;
class SceneHost;

// What a screen asks of the host it was handed, most of all the profile save and the effects,
// each of which tolerates a host without that service: a menu then works silently, as in unit
// tests. It only points to the host.
class HostServices {
public:
    explicit HostServices(SceneHost& host) : host(host) {}

    SceneHost& Host() const { return host; }
    QGameSetup* Setup() const;
    // Writes the profile file; a failure (the old file is kept as it was) is told to the host,
    // which lets the player know. False for no setup or a failed save.
    bool SaveProfile(QGameSetup* setup) const;
    // The same for the host's own setup.
    bool SaveProfile() const { return SaveProfile(Setup()); }
    // Plays an effect through the host's sound player with no minimum interval.
    void PlaySound(const std::string& id) const;
    // Starts the effect delayMs from now, on the clock that runs on while the game is paused.
    void PlaySoundDelayed(const std::string& id, unsigned delayMs) const;
    // The host's game clock, which stands still while the game is paused.
    unsigned GameTime() const;

private:
    SceneHost& host;
};

#endif
