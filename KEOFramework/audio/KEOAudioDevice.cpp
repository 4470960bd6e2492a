/*
 * Keeps its own copy of the device name.
 */
#include "audio/KEOAudioDevice.h"

KEOAudioDevice::KEOAudioDevice(const std::string& name) : deviceName(name) {}
