#ifndef KEOAUDIO_H
#define KEOAUDIO_H

#include <memory>
#include <string>

#include "resources/KEOResource.h"

class KEOSound;
class TiXmlElement;

// A sound effect resource: a file decoded whole into 16-bit PCM when it is loaded.
class KEOAudio : public KEOResource {
public:
    KEOAudio(const std::string& id, const std::string& fileName);
    explicit KEOAudio(TiXmlElement* element);
    ~KEOAudio() override;

    // A new playable instance, owned by the caller and not yet initialised.
    virtual KEOSound* GetSoundInstance() = 0;

    unsigned char GetChannels() const { return channels; }
    unsigned char GetBitsPerSample() const { return bitsPerSample; }
    int GetFrequency() const { return frequency; }

protected:
    std::unique_ptr<unsigned char[]> pcmData;
    unsigned char channels;
    unsigned char bitsPerSample;
    int frequency;
};

#endif
