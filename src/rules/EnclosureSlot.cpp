/*
 * Keeps a place's used flag, pad and sprite pointer in step when it is filled or freed; clearing
 * drops the pointer without deleting the sprite.
 */
#include "rules/EnclosureSlot.h"

EnclosureSlot::EnclosureSlot() : used(false), spriteHandle(nullptr), posX(0), posY(0), slotID(0) {}

void EnclosureSlot::SetUp(Pad newPad, SpriteBase* sprite) {
    used = true;
    pad = newPad;
    spriteHandle = sprite;
}

void EnclosureSlot::Clear() {
    used = false;
    pad.Clear();
    spriteHandle = nullptr;
}

void EnclosureSlot::RemoveAnimalGender() { pad.animalGender = ANIMAL_GENDER_NONE; }
