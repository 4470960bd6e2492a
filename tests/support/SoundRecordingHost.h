#ifndef SOUNDRECORDINGHOST_H
#define SOUNDRECORDINGHOST_H

#include <string>
#include <vector>

#include "scene/AbsentHost.h"

// A host that offers nothing but writes down, in order, every effect played through it: the
// sound track of the events whose manager it hosts.
class SoundRecordingHost : public AbsentHost {
public:
    void PlaySound(const std::string& id) override { sounds.push_back(id); }

    std::vector<std::string> sounds;
};

#endif
