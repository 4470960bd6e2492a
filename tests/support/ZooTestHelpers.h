#ifndef ZOOTESTHELPERS_H
#define ZOOTESTHELPERS_H

// Small builders of zoo positions and a log capture, shared by the rules and computer-player tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/Pad.h"
#include "rules/Player.h"

namespace zootest {

inline Pad Animal(ANIMAL_TYPE species, ANIMAL_GENDER gender = ANIMAL_GENDER_NONE) {
    return Pad::Animal(species, gender);
}

inline Player NewPlayer(unsigned short coins = 2) {
    Player player;
    player.name = "P";
    player.coins = coins;
    player.zooData.CreateEnclosures();
    return player;
}

inline void Fill(Enclosure& enclosure, int count, ANIMAL_TYPE species) {
    for (int i = 0; i < count; ++i) enclosure.animalSlots[i].SetUp(Animal(species), nullptr);
}

// Everything the action prints on the standard output, where the log lines go.
inline std::string CaptureLog(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

}  // namespace zootest

#endif
