#ifndef OALAUDIO_H
#define OALAUDIO_H

#include <cstdint>
#include <string>

#include "audio/KEOAudio.h"

class OALAudioSystem;
class OggFileStream;
typedef struct OggVorbis_File OggVorbis_File;

// A sound effect on OpenAL: an Ogg Vorbis file of the bundle, decoded whole with vorbisfile and
// handed to one OpenAL buffer that all its instances play.
class OALAudio : public KEOAudio {
public:
    OALAudio(const std::string& id, const std::string& fileName);
    explicit OALAudio(TiXmlElement* element);
    // Leaves the registry of the audio system that made it, if that still holds it.
    ~OALAudio() override;

    bool Load() override;
    void Free() override;
    unsigned Size() override;
    KEOSound* GetSoundInstance() override;

    unsigned GetBuffer() const { return buffer; }
    // The audio system that registered this effect; null once it no longer does.
    void SetRegistry(OALAudioSystem* system) { registry = system; }
    int GetFormat() const { return format; }
    // Bytes of PCM the last load decoded.
    unsigned GetPCMLength() const { return pcmLength; }
    // Bytes the last load read from the file.
    std::uint64_t GetFileBytesRead() const { return fileBytesRead; }

    // A decoded effect larger than this is taken for a damaged length field: it is about six
    // minutes of 44.1 kHz stereo, far beyond any effect.
    static const std::int64_t MAX_PCM_BYTES = 64 * 1024 * 1024;

private:
    // Names the file that the lookup did not find, with the reason.
    void ReportMissing() const;
    bool OpenFile(OggFileStream* file, OggVorbis_File* stream, const std::string& path);
    void ReportCutOnce(const OggFileStream& file, const std::string& path);
    bool Decode(OggVorbis_File* stream, const std::string& path);
    bool UploadToBuffer();

    OALAudioSystem* registry = nullptr;
    unsigned buffer = 0;
    // Mono 16-bit until a load says otherwise (set where the OpenAL names are known).
    int format;
    unsigned pcmLength = 0;
    std::uint64_t fileBytesRead = 0;
    // Other data after the last page is reported by the first load only.
    bool cutReported = false;
};

#endif
