#ifndef ENCLOSURESLOT_H
#define ENCLOSURESLOT_H

#include "rules/Pad.h"

class SpriteBase;

// One place inside an enclosure. The sprite belongs to the board, which keeps it here so that the
// picture moves and goes together with the pad; the rules never look at it.
class EnclosureSlot {
public:
    EnclosureSlot();

    void SetUp(Pad pad, SpriteBase* sprite);
    // Frees the place; its position and id stay.
    void Clear();
    // An animal that has bred can breed no more.
    void RemoveAnimalGender();

    bool IsUsed() const { return used; }
    Pad* GetPad() { return &pad; }
    const Pad* GetPad() const { return &pad; }
    SpriteBase* GetSpriteHandle() const { return spriteHandle; }
    int GetPosX() const { return posX; }
    int GetPosY() const { return posY; }
    void SetEnclPosX(int x) { posX = x; }
    void SetEnclPosY(int y) { posY = y; }
    // A number running through the whole zoo; the board draws the sprites in this order.
    int GetSlotID() const { return slotID; }
    void SetSlotID(int id) { slotID = id; }

    // Equal content: the used flag and the pad (sprites and positions are the board's business).
    bool SameContent(const EnclosureSlot& other) const { return used == other.used && pad == other.pad; }

    bool used;
    Pad pad;
    SpriteBase* spriteHandle;
    int32_t posX;
    int32_t posY;
    int32_t slotID;
};

#endif
