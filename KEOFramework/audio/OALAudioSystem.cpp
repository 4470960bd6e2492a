/*
 * Opens one OpenAL device with one context and keeps a registry, keyed by id, of the effects made
 * here. Initialize has to succeed before there is a context for effects to load into; CreateAudio
 * only registers an effect and loads nothing. The registry does not own its effects: each holds a
 * pointer back to this system, which is cleared whenever its entry is dropped, so neither side is
 * left pointing at a deleted object. Shutdown releases samples and music first, then the context,
 * then the device.
 */
#include "audio/OALAudioSystem.h"

#include <cstring>

#include "audio/KEOAudioDevice.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "core/KEOStringUtil.h"
#include "audio/OALAudio.h"
#include "audio/OALMusic.h"
#include "audio/OALSound.h"
#include "audio/OALUtil.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace {

const char* const kEffectExtension = ".ogg";

}  // namespace

OALAudioSystem::OALAudioSystem() : device(nullptr), context(nullptr) {}

OALAudioSystem::~OALAudioSystem() {
    if (device) Shutdown();
    // Effects can be registered without a device, in which case Shutdown did not run; their
    // destructors must not call back into a deleted system.
    for (TKEOKeyValueMap<OALAudio*>::value_type& entry : audios) entry.second->SetRegistry(nullptr);
    DeleteDevices();
}

std::vector<KEOAudioDevice*> OALAudioSystem::EnumerateDevices() {
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT") == ALC_TRUE) {
        // A list of names, each ended by a zero byte, the whole list by an empty name.
        const ALCchar* names = alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
        while (names && *names) {
            devices.push_back(KEONEW KEOAudioDevice(names));
            // For "A\0BC\0\0" the pointer moves on by 2 to "BC", then by 3 to the empty name,
            // which ends the loop.
            names += std::strlen(names) + 1;
        }
    } else {
        const ALCchar* name = alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
        if (name) devices.push_back(KEONEW KEOAudioDevice(name));
    }
    // The vector is a copy, but the entries still belong to this system: callers must not delete
    // them or use them after Shutdown.
    return devices;
}

bool OALAudioSystem::Initialize(KEOAudioDevice* wanted) {
    // A repeated call keeps the open device and ignores the one wanted; after a failure both
    // pointers are null, so a later call tries again.
    if (device) return context != nullptr;
    if (wanted && !wanted->GetDeviceName().empty()) device = alcOpenDevice(wanted->GetDeviceName().c_str());
    // A wanted device that does not open falls back to the default one.
    if (!device) device = alcOpenDevice(nullptr);
    if (!device) {
        KEO_LOG_WARN("No audio device could be opened; the game runs without sound");
        return false;
    }
    context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        KEO_LOG_WARN("No audio context could be made; the game runs without sound");
        CloseDevice();
        return false;
    }
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    alListenerf(AL_GAIN, 1.0f);
    CheckALError("Could not set gain for listener");
    return true;
}

void OALAudioSystem::Shutdown() {
    KEO_LOG_INFO("Shutting audio system down...");
    Suspend();
    DestroyAllAudio();
    // The streaming thread must be gone and its OpenAL objects deleted while the context lives.
    OALMusic::DisposeActiveTrack();
    CloseDevice();
    DeleteDevices();
    KEO_LOG_INFO("Audio system shutdown succeeded.");
}

void OALAudioSystem::CloseDevice() {
    // A context must not be current when it is destroyed, and a device can be closed only once its
    // contexts are gone.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

void OALAudioSystem::DeleteDevices() {
    for (KEOAudioDevice* entry : devices) delete entry;
    devices.clear();
}

void OALAudioSystem::Process() {
    if (context) {
        alcProcessContext(context);
        CheckALError("alcProcessContext");
    }
    KEO_LOG_DEBUG("Process");
}

void OALAudioSystem::Suspend() {
    if (context) {
        alcSuspendContext(context);
        CheckALError("alcSuspendContext");
    }
    KEO_LOG_DEBUG("Suspend");
}

KEOAudio* OALAudioSystem::CreateAudio(const std::string& id, const std::string& fileName) {
    if (!KEOStringUtil::EndsWith(kEffectExtension, fileName)) return nullptr;
    TKEOKeyValueMap<OALAudio*>::iterator earlier = audios.find(id);
    // The replaced effect is only detached; it keeps its samples until its owner frees or deletes
    // it.
    if (earlier != audios.end()) Unregister(earlier);
    OALAudio* audio = KEONEW OALAudio(id, fileName);
    audio->SetRegistry(this);
    audios[id] = audio;
    return audio;
}

KEOAudio* OALAudioSystem::GetAudio(const std::string& id) {
    TKEOKeyValueMap<OALAudio*>::iterator entry = audios.find(id);
    return entry != audios.end() ? entry->second : nullptr;
}

void OALAudioSystem::DestroyAudio(const std::string& id) {
    TKEOKeyValueMap<OALAudio*>::iterator entry = audios.find(id);
    if (entry == audios.end()) return;
    // The resource manager owns the object; only its samples go.
    entry->second->Free();
    Unregister(entry);
}

void OALAudioSystem::ForgetAudio(OALAudio* audio) {
    TKEOKeyValueMap<OALAudio*>::iterator entry = audios.find(audio->GetId());
    // The pointer is compared as well, so an effect never removes another one registered under the
    // same id.
    if (entry != audios.end() && entry->second == audio) audios.erase(entry);
}

void OALAudioSystem::Unregister(TKEOKeyValueMap<OALAudio*>::iterator entry) {
    // This comes before the erase, which invalidates the iterator.
    entry->second->SetRegistry(nullptr);
    audios.erase(entry);
}

void OALAudioSystem::DestroyAudio(KEOAudio* audio) {
    if (audio) DestroyAudio(audio->GetId());
}

void OALAudioSystem::DestroyAllAudio() {
    for (TKEOKeyValueMap<OALAudio*>::value_type& entry : audios) {
        // Deletes the OpenAL buffer, so Shutdown does this while the context is still current.
        entry.second->Free();
        entry.second->SetRegistry(nullptr);
    }
    audios.clear();
}

void OALAudioSystem::SetMasterVolume(float gain) { OALSound::SetMasterGain(gain); }
