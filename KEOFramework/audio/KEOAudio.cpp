/*
 * Records an effect's id and file as an audio resource, with zero format fields and no PCM buffer
 * yet.
 */
#include "audio/KEOAudio.h"

KEOAudio::KEOAudio(const std::string& audioId, const std::string& fileName)
    : KEOResource(audioId, fileName, KEO_RESOURCE_TYPE_AUDIO), channels(0), bitsPerSample(0), frequency(0) {}

KEOAudio::KEOAudio(TiXmlElement* element)
    : KEOResource(element, KEO_RESOURCE_TYPE_AUDIO), channels(0), bitsPerSample(0), frequency(0) {}

KEOAudio::~KEOAudio() {}
