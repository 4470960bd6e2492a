/*
 * Holds the fixed tables that describe what the pictures show: the animals with their look, pace
 * and call sounds, the stalls and the player characters. Each table is a static local that is
 * built on the first call and then shared by reference, so callers read the same data and must not
 * expect a copy. Position carries meaning in all three: users pick entries and animations by
 * index, so a new entry belongs at the end unless those users change too.
 */
#include "Fauna.h"

namespace Species {

// The values follow the member order of AnimalSpecies, so a member added in the middle of that
// struct shifts them. In the adult list the position is the number of the extra, while Motion only
// says how it moves: the chimpanzee hops in extra 2 where most others stretch, and the kangaroo
// hops in both 2 and 4. The delay counts per frame, so an elephant's idle pass lasts 12 x 170 =
// 2040 ms and a chimpanzee's 8 x 100 = 800 ms.
const std::vector<AnimalSpecies>& Animals() {
    // Big, heavy animals move slowly; small, lively ones quickly. Extras: 1 and 2 are the calls
    // of the animal (their sounds play with them), 3 a turn, 4 a hop or a stretch.
    static const std::vector<AnimalSpecies> animals = {
        {"flamingo",
         0x1F9A9,
         Color::Hex(0xF59AB8),
         42,
         {{Motion::Idle, 10, 130},
          {Motion::Call, 10, 80},
          {Motion::Stretch, 12, 80},
          {Motion::Turn, 12, 70},
          {Motion::Hop, 10, 70}},
         {{Motion::Idle, 8, 120}, {Motion::Call, 8, 80}},
         {"SFX_15_Flamingo1", "SFX_16_Flamingo2"}},
        {"camel",
         0x1F42B,
         Color::Hex(0xE2B26A),
         42,
         {{Motion::Idle, 12, 150},
          {Motion::Call, 10, 100},
          {Motion::Stretch, 12, 100},
          {Motion::Turn, 14, 80},
          {Motion::Hop, 10, 90}},
         {{Motion::Idle, 8, 140}, {Motion::Call, 8, 90}},
         {"SFX_13_Camel1", "SFX_14_Camel2"}},
        {"leopard",
         0x1F406,
         Color::Hex(0xF2C14E),
         40,
         {{Motion::Idle, 10, 120},
          {Motion::Call, 10, 70},
          {Motion::Stretch, 12, 70},
          {Motion::Turn, 12, 60},
          {Motion::Hop, 10, 60}},
         {{Motion::Idle, 8, 110}, {Motion::Call, 8, 70}},
         {"SFX_11_Leopard1", "SFX_12_Leopard2"}},
        {"elephant",
         0x1F418,
         Color::Hex(0xA9B7C6),
         46,
         {{Motion::Idle, 12, 170},
          {Motion::Call, 12, 100},
          {Motion::Stretch, 12, 110},
          {Motion::Turn, 14, 90},
          {Motion::Hop, 10, 100}},
         {{Motion::Idle, 8, 150}, {Motion::Call, 8, 100}},
         // extra 1 calls with the second elephant sound, extra 2 with the first
         {"SFX_10_Elephant2", "SFX_09_Elephant1"}},
        {"panda",
         0x1F43C,
         Color::Hex(0xB8D88A),
         38,
         {{Motion::Idle, 10, 160},
          {Motion::Call, 10, 90},
          {Motion::Stretch, 12, 100},
          {Motion::Turn, 12, 80},
          {Motion::Hop, 10, 80}},
         {{Motion::Idle, 8, 140}, {Motion::Call, 8, 90}},
         {"SFX_23_Panda1", "SFX_24_Panda2"}},
        {"chimpanzee",
         0x1F412,
         Color::Hex(0xC89464),
         40,
         {{Motion::Idle, 8, 100},
          {Motion::Call, 10, 70},
          {Motion::Hop, 12, 60},
          {Motion::Turn, 10, 60},
          {Motion::Stretch, 10, 70}},
         {{Motion::Idle, 8, 90}, {Motion::Call, 8, 70}},
         {"SFX_17_Chimpanzee1", "SFX_18_Chimpanzee2"}},
        {"zebra",
         0x1F993,
         Color::Hex(0xC9CFD6),
         42,
         {{Motion::Idle, 10, 130},
          {Motion::Call, 10, 80},
          {Motion::Stretch, 12, 80},
          {Motion::Turn, 12, 70},
          {Motion::Hop, 10, 70}},
         {{Motion::Idle, 8, 120}, {Motion::Call, 8, 80}},
         {"SFX_19_Zebra1", "SFX_20_Zebra2"}},
        {"kangaroo",
         0x1F998,
         Color::Hex(0xE0A070),
         42,
         {{Motion::Idle, 8, 120},
          {Motion::Call, 10, 70},
          {Motion::Hop, 12, 55},
          {Motion::Turn, 12, 60},
          {Motion::Hop, 14, 50}},
         {{Motion::Idle, 8, 100}, {Motion::Call, 8, 60}},
         {"SFX_21_Kangaroo1", "SFX_22_Kangaroo2"}},
    };
    return animals;
}

// Kinds count from 1 but the vector from 0, so kind 1, the ice cream, is entry 0.
const std::vector<StallKind>& Stalls() {
    static const std::vector<StallKind> stalls = {
        {0x1F366, Color::Hex(0xF7A8C8)},  // ice cream
        {0x1F37F, Color::Hex(0xF26B5B)},  // popcorn
        {0x1F964, Color::Hex(0x6EC6F0)},  // drinks
        {0x1F388, Color::Hex(0xFFC94A)},  // balloons
    };
    return stalls;
}

// Player 1 has two looks in entries 0 and 1, which makes the index of the others equal to their
// player number: entry 4 is "player4". MenuArt relies on this when it takes seats 2 to 5 by index,
// and it falls back to the first entry for an unknown portrait.
const std::vector<Character>& Characters() {
    static const std::vector<Character> characters = {
        {"player1m", 0x1F468, Color::Hex(0x62C0F4)}, {"player1f", 0x1F469, Color::Hex(0xF59AB8)},
        {"player2", 0x1F9D4, Color::Hex(0x86D050)},  {"player3", 0x1F475, Color::Hex(0xB58CE8)},
        {"player4", 0x1F466, Color::Hex(0xFFA534)},  {"player5", 0x1F467, Color::Hex(0xF0604C)},
    };
    return characters;
}

}  // namespace Species
