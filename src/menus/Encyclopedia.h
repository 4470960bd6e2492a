#ifndef ENCYCLOPEDIA_H
#define ENCYCLOPEDIA_H

#include <vector>

#include "menus/AnimalEntry.h"

// The eight species of the main menu's panel, handed out one after another in a fixed order.
// The texts are looked up once, when the encyclopedia is built.
class Encyclopedia {
public:
    Encyclopedia();

    // A copy of the next entry; a fresh encyclopedia starts with its second entry, the zebra.
    AnimalEntry GetRandomEntry();

    const std::vector<AnimalEntry>& GetEntries() const { return entries; }

private:
    unsigned index;
    std::vector<AnimalEntry> entries;
};

#endif
