#include "KEOAudioDevice.h"

KEOAudioDevice::KEOAudioDevice(const std::string& name) : deviceName(name) {}
