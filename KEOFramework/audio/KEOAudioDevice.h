#ifndef KEOAUDIODEVICE_H
#define KEOAUDIODEVICE_H

#include <string>

// One output device as the audio back end names it.
class KEOAudioDevice {
public:
    explicit KEOAudioDevice(const std::string& name);

    const std::string& GetDeviceName() const { return deviceName; }

private:
    std::string deviceName;
};

#endif
