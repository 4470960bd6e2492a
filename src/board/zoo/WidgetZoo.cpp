/*
 * Keeps a zoo page in line with the rules' zoo data. SyncWithZoo walks the slots in a fixed order,
 * compares each with the pad last shown there and has sprites made, changed or removed where they
 * differ; GetShownSprite repeats the same count to find an entry again. Update moves the fade of
 * the extra enclosure along, and its end triggers a sync of its own. The first sync fills the page
 * silently, and later ones treat what is new as a placement. SetZoo has to come before a sync,
 * which otherwise does nothing.
 */
#include "board/zoo/WidgetZoo.h"

#include "board/seat/BoardGates.h"
#include "board/controls/BarnButton.h"
#include "board/zoo/ZooPageHost.h"
#include "core/KEOLogger.h"
#include "scene/SceneHost.h"
#include "rules/Enclosure.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "scene/SceneAssets.h"
#include "scene/ResHelperFuctions.h"
#include "scene/SpriteManager.h"
#include "scene/SpriteZooObject.h"
#include "scene/Tween.h"
#include "rules/ZooData.h"

namespace {

// A page without a screen, as in tests of the page alone, is silent.
void PlayEffect(SceneHost* screen, const char* id) {
    if (screen) screen->PlaySound(id);
}

}  // namespace

WidgetZoo::WidgetZoo(ZooPageHost* pageHost, const BoardGates* boardGates, SceneHost* screenHost)
    : KEOWidget(0),
      host(pageHost),
      gates(boardGates),
      screen(screenHost),
      spriteManager(KEONEW SpriteManager()),
      zoo(nullptr),
      viewed(false),
      barnButton(nullptr),
      playerID(-1),
      synced(false),
      shownBarnPads(0),
      delayedEnclosure(-1),
      delayedSlot(-1),
      delayedMs(0),
      fadeRunning(false),
      fadeStart(0),
      fadeOpacity(0.0f),
      extraUnlocked(false) {
    barnButton = KEONEW BarnButton(BARN_BUTTON_ID, this);
    barnButton->Resize(50, 210, 100, 90);
    AddWidget(barnButton, "barn button");
}

WidgetZoo::~WidgetZoo() {}

// The barn opens on the owner's turn with nothing chosen and the pages at rest; during a
// tutorial step the tap is taken but opens nothing.
bool WidgetZoo::ButtonPress(unsigned id) {
    if (id != BARN_BUTTON_ID || !host || !host->IsBarnOpenable()) return false;
    // Asked after the host's check, so a tutorial step takes just those taps that would have
    // opened the barn.
    if (gates && gates->StepRuns()) return true;
    if (screen) screen->OpenMenu(ScreenId::BARN, false, 0);
    return true;
}

// With the clock at 10000 and a delay of 2500 the fade runs from 12500 to 13000. A call during a
// fade starts it over, which is why SyncWithZoo asks fadeRunning first.
void WidgetZoo::DoExtraEnclosureUnlock(unsigned delay) {
    fadeRunning = true;
    fadeStart = SceneHost::SharedGameClock() + delay;
    fadeOpacity = 0.0f;
}

// Runs on the game clock, so a pause holds the fade where it is.
void WidgetZoo::UpdateExtraEnclosureFade() {
    if (!fadeRunning) return;
    const unsigned now = SceneHost::SharedGameClock();
    const Tween<float> fade(0.0f, 1.0f, fadeStart, EXTRA_FADE_MS);
    if (!fade.HasStarted(now)) return;
    if (!fade.IsFinished(now)) {
        fadeOpacity = fade.ValueAt(now);
        return;
    }
    // Both flags must be settled before the sync below: IsShown reads extraUnlocked, and with both
    // still false SyncWithZoo would start the fade again.
    fadeRunning = false;
    fadeOpacity = 0.0f;
    extraUnlocked = true;
    PlayEffect(screen, "SFX_34_ExpandZoo");
    // The enclosure's animals and marks appear with it.
    SyncWithZoo();
}

bool WidgetZoo::IsShown(int enclosure) const {
    const Enclosure* e = zoo ? zoo->GetEnclosure(enclosure) : nullptr;
    if (!e || !e->IsActive()) return false;
    return enclosure != ZooData::EXTRA_ENCLOSURE || extraUnlocked;
}

// The fade goes first, so that sprites made by the sync at its end are already there for the
// sprite manager's update in the same pass.
void WidgetZoo::Update() {
    UpdateExtraEnclosureFade();
    KEOWidget::Update();
    spriteManager->Update();
}

void WidgetZoo::Draw(KEOGraphics* g) {
    g->DrawImage(SceneAssets::Image("ZooBackground"), -30, 14);
    if (!zoo) return;
    KEOSurface* extra = SceneAssets::Image("ZooExtraEnclosure");
    if (fadeRunning && SceneHost::SharedGameClock() >= fadeStart) {
        // The saved state confines the opacity to this one picture; the marks and sprites that
        // follow are drawn without it.
        g->PushState();
        g->SetOpacity(fadeOpacity);
        g->DrawImage(extra, -8, 48);
        g->PopState();
    }
    if (extraUnlocked) g->DrawImage(extra, -8, 48);
    KEOSurface* plain = SceneAssets::Image("EnclosureSlot");
    KEOSurface* male = SceneAssets::Image("EnclosureSlotMale");
    KEOSurface* female = SceneAssets::Image("EnclosureSlotFemale");
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        const Enclosure* enclosure = zoo->GetEnclosure(e);
        if (!enclosure || !IsShown(e)) continue;
        for (short s = 0; s < enclosure->GetAnimalSlotsCount(); ++s) {
            const EnclosureSlot* slot = enclosure->GetAnimalSlot(s);
            if (!slot) continue;
            switch (slot->GetPad()->animalGender) {
                case ANIMAL_GENDER_NONE: g->DrawImage(plain, slot->GetPosX(), slot->GetPosY()); break;
                // The gendered marks are placed off the slot's point: for a slot at (100, 50) they
                // are drawn at (96, 61), the plain one at (100, 50).
                case ANIMAL_GENDER_MALE: g->DrawImage(male, slot->GetPosX() - 4, slot->GetPosY() + 11); break;
                case ANIMAL_GENDER_FEMALE: g->DrawImage(female, slot->GetPosX() - 4, slot->GetPosY() + 11); break;
                default: break;
            }
        }
    }
    spriteManager->Draw(g);
}

namespace {

// The same animal or stall, whatever its gender mark: a birth takes the parents' gender, and the
// parents stay as they stand.
bool SameFigure(const Pad& a, const Pad& b) {
    return a.type == b.type && a.animalType == b.animalType && a.animalChild == b.animalChild &&
           a.marketplaceType == b.marketplaceType;
}

}  // namespace

// Has to be called before the sync that makes the sprite. One request is held at a time, so a
// second call replaces the first.
void WidgetZoo::DelayNextSprite(short enclosure, short slot, unsigned delayMs) {
    delayedEnclosure = enclosure;
    delayedSlot = slot;
    delayedMs = delayMs;
}

// Three outcomes: nothing to do, the same figure with another gender mark, or a different content,
// for which the old sprite goes and a new one is made.
void WidgetZoo::SyncSlot(ShownPad& entry, const Pad* pad, bool used, const SlotPlace& place) {
    const Pad wanted = used && pad ? *pad : Pad();
    // The pad alone is not enough to compare: if making the sprite failed earlier, the pad matches
    // but the sprite is null, and the next sync tries again.
    if (entry.pad == wanted && (entry.sprite != nullptr) == (wanted.type != PAD_TYPE_NONE)) return;
    if (entry.sprite && SameFigure(entry.pad, wanted)) {
        entry.pad = wanted;
        if (auto* animal = dynamic_cast<SpriteZooObject*>(entry.sprite)) animal->SetAnimalGender(wanted.animalGender);
        return;
    }
    // The sprite belongs to the manager, so it is asked to go and not deleted here; the entry
    // drops its pointer at once, before it can dangle.
    if (entry.sprite) entry.sprite->SetRemoveRequest(0);
    entry.sprite = nullptr;
    entry.pad = wanted;
    if (wanted.type == PAD_TYPE_NONE) return;
    entry.sprite = MakeSprite(wanted, place);
}

SpriteBase* WidgetZoo::MakeSprite(const Pad& pad, const SlotPlace& place) {
    Pad described = pad;
    SpriteZooObject* sprite = dynamic_cast<SpriteZooObject*>(spriteManager->AddInstance(ST_ZOO_OBJECT));
    if (!sprite) {
        if (!place.stall) KEO_LOG_DEBUG("cant create ST_ZOO_OBJECT");
        return nullptr;
    }
    sprite->SetSoundsEnabled(IsViewed());
    sprite->SetHost(screen);
    if (place.stall) {
        sprite->SetMarketplaceType(pad.marketplaceType);
        // A slot at (100, 80) puts a stall at (80, 60) and an animal at (81, 63).
        sprite->SetPos(place.x - STALL_OFFSET_X, place.y - STALL_OFFSET_Y);
        if (synced) PlayEffect(screen, "SFX_26_Market_Drop");
        return sprite;
    }
    sprite->SetAnimalType(pad.animalType, pad.animalChild);
    sprite->SetAnimalGender(pad.animalGender);
    sprite->SetPos(place.x - ANIMAL_OFFSET_X, place.y - ANIMAL_OFFSET_Y);
    sprite->PlayAnimation(0);
    // The animals stand in the order of their slots through the zoo.
    sprite->SetDrawOrderID(static_cast<unsigned>(place.slotID < 0 ? 0 : place.slotID));
    // The request is used up by the sprite it matches, so a later animal in that slot appears
    // without delay. Stalls have returned above and never take it.
    if (place.enclosure == delayedEnclosure && place.slot == delayedSlot) {
        sprite->SetCreateDelay(delayedMs);
        delayedEnclosure = -1;
        delayedSlot = -1;
    }
    if (synced) {
        // A newly placed animal sounds its calls once it is shown on a page in view.
        sprite->RaisePlayCreateSfx();
        KEO_LOG_DEBUG("done creating sprite for %s in slot %i", GetPadDescription(described).c_str(), place.slot);
    }
    return sprite;
}

void WidgetZoo::SyncWithZoo() {
    if (!zoo) return;
    const Enclosure* extra = zoo->GetEnclosure(ZooData::EXTRA_ENCLOSURE);
    if (extra && extra->IsActive() && !extraUnlocked && !fadeRunning) DoExtraEnclosureUnlock(EXTRA_FADE_DELAY_MS);
    // Runs on across the enclosures, animals before stalls: with 5 animal slots and 1 stall in the
    // first, its stall is entry 5 and the next enclosure begins at 6. Slots of hidden enclosures
    // are counted too, so entries do not shift when one is unlocked; a change in the slot counts
    // would shift them.
    size_t index = 0;
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        Enclosure* enclosure = zoo->GetEnclosure(e);
        if (!enclosure) continue;
        const int animals = enclosure->GetAnimalSlotsCount();
        const int stalls = enclosure->GetMarketplaceSlotsCount();
        for (int s = 0; s < animals + stalls; ++s, ++index) {
            if (shown.size() <= index) shown.push_back(ShownPad{Pad(), nullptr});
            const bool stall = s >= animals;
            const EnclosureSlot* slot = stall ? enclosure->GetMarketplaceSlot(static_cast<unsigned short>(s - animals))
                                              : enclosure->GetAnimalSlot(static_cast<short>(s));
            // The loop header still advances the index here, so the entries behind a missing slot
            // keep their places.
            if (!slot) continue;
            const SlotPlace place{slot->GetPosX(),
                                  slot->GetPosY(),
                                  slot->GetSlotID(),
                                  static_cast<short>(e),
                                  static_cast<short>(stall ? s - animals : s),
                                  stall};
            // An enclosure that is not shown passes its slots as unused, which leaves them without
            // sprites until a sync after it appears.
            SyncSlot(shown[index], slot->GetPad(), slot->IsUsed() && IsShown(e), place);
        }
    }
    spriteManager->UpdateDrawOrder();
    const unsigned barnPads = static_cast<unsigned>(zoo->barn.GetPadCount());
    // Only growth is heard: going from 2 pads to 3 plays the sound once, going from 3 to 2 plays
    // nothing.
    if (synced && barnPads > shownBarnPads) PlayEffect(screen, "SFX_37_Barn_Add");
    shownBarnPads = barnPads;
    // Set after the sprites and the barn have been handled, as both ask it whether this is the
    // first pass.
    synced = true;
    barnButton->UpdateBarnInfo(zoo);
}

size_t WidgetZoo::GetShownCount() const {
    size_t count = 0;
    // An entry stays in the list when its slot is empty, so the sprites are counted and not the
    // entries.
    for (const ShownPad& entry : shown) count += entry.sprite ? 1 : 0;
    return count;
}

SpriteBase* WidgetZoo::GetShownSprite(int enclosure, short slot, bool stall, Pad* shownPad) const {
    if (!zoo || slot < 0) return nullptr;
    size_t index = 0;
    for (int e = 0; e < enclosure; ++e) {
        const Enclosure* before = zoo->GetEnclosure(e);
        if (before) index += static_cast<size_t>(before->GetAnimalSlotsCount() + before->GetMarketplaceSlotsCount());
    }
    const Enclosure* target = zoo->GetEnclosure(enclosure);
    if (!target) return nullptr;
    const int animals = target->GetAnimalSlotsCount();
    // Checked before the index is formed, because a slot beyond the range would land on a
    // neighbour: with 5 animal slots, animal slot 5 would give the first stall.
    if (slot >= (stall ? target->GetMarketplaceSlotsCount() : animals)) return nullptr;
    index += static_cast<size_t>(stall ? animals + slot : slot);
    // The list may still be shorter than the zoo before the first sync. On a null result shownPad
    // is left as it was.
    if (index >= shown.size() || !shown[index].sprite) return nullptr;
    if (shownPad) *shownPad = shown[index].pad;
    return shown[index].sprite;
}
