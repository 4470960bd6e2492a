#ifndef KEOAUDIOSYSTEM_H
#define KEOAUDIOSYSTEM_H

#include <string>
#include <vector>

class KEOAudio;
class KEOAudioDevice;

// The audio back end: opens the output device, keeps the effects volume and creates the sound
// effect resources. One instance, made by the current platform object on first use.
class KEOAudioSystem {
public:
    virtual ~KEOAudioSystem() {}

    virtual std::vector<KEOAudioDevice*> EnumerateDevices() = 0;
    // Opens device, or the default device for null; false when no device can be opened.
    virtual bool Initialize(KEOAudioDevice* device) = 0;
    virtual void Shutdown() = 0;
    virtual void Process() = 0;
    virtual void Suspend() = 0;
    // An unloaded effect for fileName, or null when the back end cannot play such a file.
    virtual KEOAudio* CreateAudio(const std::string& id, const std::string& fileName) = 0;
    virtual void DestroyAudio(KEOAudio* audio) = 0;
    virtual KEOAudio* GetAudio(const std::string& id) = 0;
    // The effects volume; music keeps its own.
    virtual void SetMasterVolume(float gain) = 0;
    virtual void DestroyAllAudio() = 0;

    // Asks KEOFramework::GetInstance() on the first call; null while there is no platform.
    static KEOAudioSystem* SharedAudioSystem();
    static void DeleteAudioSystem();

private:
    static KEOAudioSystem* sharedAudioSystem;
};

#endif
