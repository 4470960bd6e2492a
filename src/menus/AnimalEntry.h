#ifndef ANIMALENTRY_H
#define ANIMALENTRY_H

#include <string>

#include "rules/Pad.h"

// One encyclopedia page: a species with its localised title and description.
class AnimalEntry {
public:
    AnimalEntry(ANIMAL_TYPE type, std::string title, std::string text);

    ANIMAL_TYPE type;
    std::string title;
    std::string text;
};

#endif
