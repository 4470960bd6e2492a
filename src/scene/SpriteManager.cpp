/*
 * Creates sprites by kind and owns them until they ask for removal or the manager is destroyed.
 * Two lists hold the same pointers: updateList keeps creation order for updating and lookup, while
 * drawList can be sorted for drawing. Both must change together, since a sprite deleted but left
 * in one would be used after its end. A new sprite goes to the end of the drawing order until
 * UpdateDrawOrder is called.
 */
#include "scene/SpriteManager.h"

#include "core/KEOMemory.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteCard.h"
#include "scene/SpriteCoin.h"
#include "scene/SpritePad.h"
#include "scene/SpriteTile.h"
#include "scene/SpriteZooObject.h"

#include <algorithm>

SpriteBase* SpriteManager_AddInstance(unsigned short kind) {
    switch (kind) {
        case ST_BASE: return KEONEW SpriteBase();
        case ST_ZOO_OBJECT: return KEONEW SpriteZooObject();
        case ST_COIN: return KEONEW SpriteCoin();
        case ST_CARD: return KEONEW SpriteCard();
        case ST_PAD: return KEONEW SpritePad();
        case ST_TILE: return KEONEW SpriteTile();
        default: return nullptr;
    }
}

SpriteManager::SpriteManager() : nextID(0) {}

SpriteManager::~SpriteManager() { RemoveAllInstances(); }

SpriteBase* SpriteManager::AddInstance(unsigned kind) {
    // Kinds beyond the factory's argument would otherwise wrap onto a real kind.
    if (kind > 0xFFFFu) return nullptr;
    SpriteBase* sprite = SpriteManager_AddInstance(static_cast<unsigned short>(kind));
    if (!sprite) return nullptr;
    // Ids count up from 0 and are not handed out again when sprites go, which also makes them a
    // record of age.
    sprite->SetID(nextID++);
    updateList.push_back(sprite);
    drawList.push_back(sprite);
    return sprite;
}

void SpriteManager::Update() {
    // The size is read again at each step, so a sprite appended during the pass is updated in it
    // too, and growth of the vector does no harm to an index.
    for (size_t i = 0; i < updateList.size(); ++i) updateList[i]->Update();
    auto requested = [](SpriteBase* s) { return s->IsRemoveRequest(); };
    if (std::none_of(updateList.begin(), updateList.end(), requested)) return;
    // The pointers are collected first because remove_if leaves the tail of a list unspecified.
    // Deleting comes last, as the predicate still reads every sprite while the lists are being
    // purged.
    std::vector<SpriteBase*> removed;
    for (SpriteBase* s : updateList) {
        if (s->IsRemoveRequest()) removed.push_back(s);
    }
    updateList.erase(std::remove_if(updateList.begin(), updateList.end(), requested), updateList.end());
    drawList.erase(std::remove_if(drawList.begin(), drawList.end(), requested), drawList.end());
    for (SpriteBase* s : removed) delete s;
}

// A sprite that asked to be removed is not drawn again: its event may be gone, and with it the
// picture it showed (the flying card of a computer's draw when the match is left mid-flight).
void SpriteManager::Draw(KEOGraphics* g) {
    for (size_t i = 0; i < drawList.size(); ++i) {
        SpriteBase* s = drawList[i];
        if (s && s->IsVisible() && !s->IsRemoveRequest()) s->Draw(g);
    }
}

void SpriteManager::UpdateDrawOrder() {
    // Layer decides first, then draw order, then id: layer 0 with order 9 comes before layer 1
    // with order 2. Since std::sort is not stable, the id keeps equal sprites in creation order.
    std::sort(drawList.begin(), drawList.end(), [](const SpriteBase* a, const SpriteBase* b) {
        if (a->GetLayerID() != b->GetLayerID()) return a->GetLayerID() < b->GetLayerID();
        if (a->GetDrawOderID() != b->GetDrawOderID()) return a->GetDrawOderID() < b->GetDrawOderID();
        return a->GetID() < b->GetID();
    });
}

void SpriteManager::SetSpritesSoundsEnabled(bool on) {
    for (SpriteBase* s : updateList) s->SetSoundsEnabled(on);
}

void SpriteManager::RemoveAllInstances() {
    updateList.clear();
    std::vector<SpriteBase*> doomed;
    // Both lists are empty before the first delete, so neither holds a dangling pointer while
    // destructors run.
    doomed.swap(drawList);
    for (SpriteBase* s : doomed) delete s;
}

SpriteBase* SpriteManager::GetInstance(unsigned id) const {
    for (SpriteBase* s : updateList) {
        if (s->GetID() == id) return s;
    }
    return nullptr;
}
