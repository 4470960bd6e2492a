#ifndef KEOAUDIOSESSION_H
#define KEOAUDIOSESSION_H

// The process's audio session: whether the game plays its own music, and whether the session is
// active. A desktop mixes every application's sound anyway, so the flag selects no category
// here; the platform layer sets it once at launch from "play.music".
class KEOAudioSession {
public:
    static KEOAudioSession* SharedAudioSession();
    static void DeleteAudioSession();

    void Activate() { active = true; }
    void Deactivate() { active = false; }
    bool IsActive() const { return active; }

    void PlayMusic(bool on) { playMusic = on; }
    bool IsPlayMusic() const { return playMusic; }

private:
    KEOAudioSession();

    bool playMusic;
    bool active;

    static KEOAudioSession* sharedSession;
};

#endif
