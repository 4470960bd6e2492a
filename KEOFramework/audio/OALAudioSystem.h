#ifndef OALAUDIOSYSTEM_H
#define OALAUDIOSYSTEM_H

#include <string>
#include <vector>

#include "audio/KEOAudioSystem.h"
#include "audio/KEORunnable.h"
#include "core/TKEOKeyValueMap.h"

class OALAudio;
typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

// The audio back end on OpenAL: one device with one context, and the Ogg Vorbis effects it made.
class OALAudioSystem : public KEOAudioSystem, public KEORunnable {
public:
    OALAudioSystem();
    ~OALAudioSystem() override;

    std::vector<KEOAudioDevice*> EnumerateDevices() override;
    // Without any device logs one WARN and returns false; the game then runs on silently.
    bool Initialize(KEOAudioDevice* device) override;
    void Shutdown() override;
    void Process() override;
    void Suspend() override;
    // Accepts only file names ending in ".ogg"; replaces an earlier effect of the same id.
    KEOAudio* CreateAudio(const std::string& id, const std::string& fileName) override;
    void DestroyAudio(KEOAudio* audio) override;
    void DestroyAudio(const std::string& id);
    KEOAudio* GetAudio(const std::string& id) override;
    // Scales every effect instance; the listener stays at full gain so music is not touched.
    void SetMasterVolume(float gain) override;
    void DestroyAllAudio() override;

    void Run() override {}

    bool HasDevice() const { return device != nullptr; }
    // Drops audio from the registry without touching it; its destructor calls this.
    void ForgetAudio(OALAudio* audio);

private:
    void Unregister(TKEOKeyValueMap<OALAudio*>::iterator entry);
    void CloseDevice();
    void DeleteDevices();

    std::vector<KEOAudioDevice*> devices;
    TKEOKeyValueMap<OALAudio*> audios;
    ALCdevice* device;
    ALCcontext* context;
};

#endif
