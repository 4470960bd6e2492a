#ifndef SPRITEMANAGER_H
#define SPRITEMANAGER_H

#include <vector>

class KEOGraphics;
class SpriteBase;

// The owner of a set of sprites: makes them by kind number, updates them in the order they were
// made, deletes those that asked to be removed, and draws the visible ones in drawing order.
class SpriteManager {
public:
    SpriteManager();
    ~SpriteManager();

    SpriteManager(const SpriteManager&) = delete;
    SpriteManager& operator=(const SpriteManager&) = delete;

    // A new sprite of that kind (see SpriteManager_AddInstance), owned by the manager; null for
    // a kind without a sprite, which uses up no id.
    SpriteBase* AddInstance(unsigned kind);
    void Update();
    void Draw(KEOGraphics* g);
    // Sorts the draw list by layer, then draw order id, then sprite id.
    void UpdateDrawOrder();
    void SetSpritesSoundsEnabled(bool on);
    // Deletes every sprite; the id counter goes on counting.
    void RemoveAllInstances();
    // The sprite with that id while the manager holds it, else null.
    SpriteBase* GetInstance(unsigned id) const;

    const std::vector<SpriteBase*>& GetUpdateList() const { return updateList; }
    const std::vector<SpriteBase*>& GetDrawList() const { return drawList; }
    unsigned GetNextID() const { return nextID; }

private:
    std::vector<SpriteBase*> updateList;
    std::vector<SpriteBase*> drawList;
    unsigned nextID;
};

// Sprite kinds: 0 SpriteBase, 1 SpriteZooObject (ST_ZOO_OBJECT), 2 SpriteCoin, 3 SpriteCard,
// 4 SpritePad, 6 SpriteTile. Kind 5 and every kind above 6 make nothing (null).
enum SPRITE_TYPE { ST_BASE = 0, ST_ZOO_OBJECT = 1, ST_COIN = 2, ST_CARD = 3, ST_PAD = 4, ST_TILE = 6 };

// The sprite factory: a new sprite of the kind, or null; the caller owns it.
SpriteBase* SpriteManager_AddInstance(unsigned short kind);

#endif
