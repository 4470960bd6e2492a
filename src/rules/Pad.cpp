/*
 * Builds each pad from a cleared one, so fields that its kind does not use hold their none values.
 * Equality compares all fields and depends on that.
 */
#include "rules/Pad.h"

Pad::Pad() { Clear(); }

void Pad::Clear() {
    type = PAD_TYPE_NONE;
    animalType = ANIMAL_TYPE_NONE;
    animalGender = ANIMAL_GENDER_NONE;
    animalChild = false;
    marketplaceType = MARKETPLACE_TYPE_NONE;
}

// Pads have no identity: two female camels are equal, and either can stand for the other.
bool Pad::operator==(const Pad& other) const {
    return type == other.type && animalType == other.animalType && animalGender == other.animalGender &&
           animalChild == other.animalChild && marketplaceType == other.marketplaceType;
}

Pad Pad::Animal(ANIMAL_TYPE species, ANIMAL_GENDER gender, bool child) {
    Pad pad;
    pad.type = PAD_TYPE_ANIMAL;
    pad.animalType = species;
    pad.animalGender = gender;
    pad.animalChild = child;
    return pad;
}

Pad Pad::Marketplace(MARKETPLACE_TYPE kind) {
    Pad pad;
    pad.type = PAD_TYPE_MARKETPLACE;
    pad.marketplaceType = kind;
    return pad;
}

Pad Pad::Coin() {
    Pad pad;
    pad.type = PAD_TYPE_COIN;
    return pad;
}
