/*
 * Mirrors one ZooData as sprites and paints them over the background and slot marks. SyncWithZoo
 * compares the zoo with the list of shown pads and replaces the sprites of changed slots; it must
 * be called after the zoo changes, since Update syncs only when the extra enclosure's fade ends.
 * That enclosure stays hidden until then, even if already active in the data. The list holds bare
 * pointers to sprites of the page's own manager, in a slot order that SyncWithZoo and
 * GetShownSprite must share.
 */
#include "WidgetZoo.h"

#include "BarnButton.h"
#include "Board.h"
#include "GameClient.h"
#include "KEOLerp.h"
#include "KEOMenuManager.h"
#include "SceneHost.h"
#include "TutorialManager.h"
#include "Enclosure.h"
#include "KEOGraphics.h"
#include "KEOMemory.h"
#include "MenuServices.h"
#include "SpriteManager.h"
#include "SpriteZooObject.h"
#include "ZooData.h"

WidgetZoo::WidgetZoo()
    : KEOWidget(0),
      spriteManager(KEONEW SpriteManager()),
      zoo(nullptr),
      viewed(false),
      barnButton(nullptr),
      playerID(-1),
      synced(false),
      shownBarnPads(0),
      fadeRunning(false),
      fadeStart(0),
      fadeOpacity(0.0f),
      extraUnlocked(false) {
    barnButton = KEONEW BarnButton(BARN_BUTTON_ID, this);
    barnButton->Resize(50, 210, 100, 90);
    AddWidget(barnButton, "barn button");
}

WidgetZoo::~WidgetZoo() {
    delete spriteManager;
    spriteManager = nullptr;
}

// The barn opens on the owner's turn with nothing chosen and the pages at rest; during a
// tutorial step the tap is taken but opens nothing.
bool WidgetZoo::ButtonPress(unsigned id) {
    Board* board = Board::Shared();
    if (id != BARN_BUTTON_ID || !board || !board->GetGameClient()) return false;
    if (board->GetPageContainer()->IsMoving()) return false;
    if (board->GetGameClient()->GetState() != CLIENT_STATE_IDLE || !board->IsOwnerTurn()) return false;
    TutorialManager* tutorial = TutorialManager::OfRunningMatch();
    if (!(tutorial && tutorial->GetActiveTutorial()) && keoMenuManager) keoMenuManager->Open("Barn", false, 0);
    return true;
}

// Just arms the timer; Update carries the fade forward. A further call starts it again from zero
// opacity.
void WidgetZoo::DoExtraEnclosureUnlock(unsigned delay) {
    fadeRunning = true;
    // At game time 10000 with a delay of 300 the picture starts to appear at 10300, and the first
    // update after 10800 completes the unlock.
    fadeStart = SceneHost::GetGameTime() + delay;
    fadeOpacity = 0.0f;
}

// Runs on the game clock, so a pause holds the fade where it is.
void WidgetZoo::UpdateExtraEnclosureFade() {
    if (!fadeRunning) return;
    const unsigned now = SceneHost::GetGameTime();
    if (now < fadeStart) return;
    // The cast avoids whole-number division, which would hold t at 0 until the end; 125 ms into
    // the fade gives 0.25.
    const float t = static_cast<float>(static_cast<double>(now - fadeStart) / EXTRA_FADE_MS);
    if (t <= 1.0f) {
        fadeOpacity = Lerp(0.0f, 1.0f, t);
        return;
    }
    fadeRunning = false;
    fadeOpacity = 0.0f;
    // Must be set before the sync below: IsShown would otherwise still hide the slots, and
    // SyncWithZoo, finding no fade running, would start another one.
    extraUnlocked = true;
    MenuServices::PlaySound("SFX_34_ExpandZoo");
    // The enclosure's animals and marks appear with it.
    SyncWithZoo();
}

// The extra enclosure needs both the active flag in the data and a finished fade; the others need
// the flag alone.
bool WidgetZoo::IsShown(int enclosure) const {
    const Enclosure* e = zoo ? zoo->GetEnclosure(enclosure) : nullptr;
    if (!e || !e->IsActive()) return false;
    return enclosure != ZooData::EXTRA_ENCLOSURE || extraUnlocked;
}

void WidgetZoo::Update() {
    // Comes first, so sprites created when the fade ends are in the manager before its update
    // below.
    UpdateExtraEnclosureFade();
    KEOWidget::Update();
    spriteManager->Update();
}

void WidgetZoo::Draw(KEOGraphics* g) {
    g->DrawImage(MenuServices::Image("ZooBackground"), -30, 14);
    if (!zoo) return;
    KEOSurface* extra = MenuServices::Image("ZooExtraEnclosure");
    // Nothing of the extra enclosure is drawn during the delay; once the fade is over,
    // extraUnlocked takes over at full opacity.
    if (fadeRunning && SceneHost::GetGameTime() >= fadeStart) {
        g->PushState();
        g->SetOpacity(fadeOpacity);
        g->DrawImage(extra, -8, 48);
        g->PopState();
    }
    if (extraUnlocked) g->DrawImage(extra, -8, 48);
    KEOSurface* plain = MenuServices::Image("EnclosureSlot");
    KEOSurface* male = MenuServices::Image("EnclosureSlotMale");
    KEOSurface* female = MenuServices::Image("EnclosureSlotFemale");
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        const Enclosure* enclosure = zoo->GetEnclosure(e);
        if (!enclosure || !IsShown(e)) continue;
        for (short s = 0; s < enclosure->GetAnimalSlotsCount(); ++s) {
            const EnclosureSlot* slot = enclosure->GetAnimalSlot(s);
            if (!slot) continue;
            // The marks follow the pad in the data, not the sprite, so they can change before the
            // next sync.
            switch (slot->GetPad()->animalGender) {
                case ANIMAL_GENDER_NONE: g->DrawImage(plain, slot->GetPosX(), slot->GetPosY()); break;
                case ANIMAL_GENDER_MALE: g->DrawImage(male, slot->GetPosX() - 4, slot->GetPosY() + 11); break;
                case ANIMAL_GENDER_FEMALE: g->DrawImage(female, slot->GetPosX() - 4, slot->GetPosY() + 11); break;
                default: break;
            }
        }
    }
    spriteManager->Draw(g);
}

// Brings one list entry in line with its slot. An unused or hidden slot is treated as holding a
// default pad, so placing, replacing and removing all take the same path.
void WidgetZoo::SyncSlot(ShownPad& entry, const Pad* pad, bool used, int x, int y, bool stall) {
    const Pad wanted = used && pad ? *pad : Pad();
    // The sprite's presence is compared as well as the pad, so a slot whose sprite could not be
    // made is tried again at the next sync.
    if (entry.pad == wanted && (entry.sprite != nullptr) == (wanted.type != PAD_TYPE_NONE)) return;
    // The old sprite is only asked to go, and the pointer is dropped at once so that nothing here
    // uses it afterwards.
    if (entry.sprite) entry.sprite->SetRemoveRequest(0);
    entry.sprite = nullptr;
    entry.pad = wanted;
    if (wanted.type == PAD_TYPE_NONE) return;
    SpriteZooObject* sprite = dynamic_cast<SpriteZooObject*>(spriteManager->AddInstance(ST_ZOO_OBJECT));
    if (!sprite) return;
    if (stall) {
        sprite->SetMarketplaceType(wanted.marketplaceType);
        sprite->SetPos(x - STALL_OFFSET_X, y - STALL_OFFSET_Y);
        // During the first sync synced is still false, so filling a page from an existing zoo
        // stays silent.
        if (synced) MenuServices::PlaySound("SFX_26_Market_Drop");
    } else {
        sprite->SetAnimalType(wanted.animalType, wanted.animalChild);
        sprite->SetAnimalGender(wanted.animalGender);
        sprite->SetPos(x - ANIMAL_OFFSET_X, y - ANIMAL_OFFSET_Y);
        sprite->PlayAnimation(0);
        // A newly placed animal sounds its calls once it is shown on a page in view.
        if (synced) sprite->RaisePlayCreateSfx();
    }
    // Lower on the page is nearer, and drawn later.
    sprite->SetDrawOrderID(static_cast<unsigned>(y + 100));
    entry.sprite = sprite;
}

void WidgetZoo::SyncWithZoo() {
    if (!zoo) return;
    const Enclosure* extra = zoo->GetEnclosure(ZooData::EXTRA_ENCLOSURE);
    // The check on fadeRunning keeps repeated syncs from restarting a fade under way.
    if (extra && extra->IsActive() && !extraUnlocked && !fadeRunning) DoExtraEnclosureUnlock(EXTRA_FADE_DELAY_MS);
    // Runs on across the enclosures, animal slots before stall slots. If the first enclosure had 5
    // animal slots and 1 stall slot, the second would begin at entry 6.
    size_t index = 0;
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        Enclosure* enclosure = zoo->GetEnclosure(e);
        if (!enclosure) continue;
        const int animals = enclosure->GetAnimalSlotsCount();
        const int stalls = enclosure->GetMarketplaceSlotsCount();
        for (int s = 0; s < animals + stalls; ++s, ++index) {
            // Hidden enclosures get entries too, without sprites, so positions do not shift when
            // one is revealed. The slot counts must stay constant between syncs for the same
            // reason.
            if (shown.size() <= index) shown.push_back(ShownPad{Pad(), nullptr});
            const bool stall = s >= animals;
            const EnclosureSlot* slot = stall ? enclosure->GetMarketplaceSlot(static_cast<unsigned short>(s - animals))
                                              : enclosure->GetAnimalSlot(static_cast<short>(s));
            if (!slot) continue;
            SyncSlot(shown[index], slot->GetPad(), slot->IsUsed() && IsShown(e), slot->GetPosX(), slot->GetPosY(),
                     stall);
        }
    }
    spriteManager->UpdateDrawOrder();
    const unsigned barnPads = static_cast<unsigned>(zoo->barn.GetPadCount());
    // Compares totals, so one pad added and one taken out between two syncs make no sound.
    if (synced && barnPads > shownBarnPads) MenuServices::PlaySound("SFX_37_Barn_Add");
    shownBarnPads = barnPads;
    // Set after the slots and the barn have been compared, which keeps the whole first sync quiet.
    synced = true;
    barnButton->UpdateBarnInfo(zoo);
}

size_t WidgetZoo::GetShownCount() const {
    size_t count = 0;
    for (const ShownPad& entry : shown) count += entry.sprite ? 1 : 0;
    return count;
}

// Recomputes the list position by the walk SyncWithZoo uses. With 5 animal slots and 1 stall slot
// in enclosure 0, its stall 0 is entry 5, and animal slot 2 of enclosure 1 is entry 6 + 2 = 8.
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
    // Checked against the count of its own kind, since an animal slot past the end would otherwise
    // land on a stall's entry.
    if (slot >= (stall ? target->GetMarketplaceSlotsCount() : animals)) return nullptr;
    index += static_cast<size_t>(stall ? animals + slot : slot);
    if (index >= shown.size() || !shown[index].sprite) return nullptr;
    // This is the pad as of the last sync, which may differ from what the zoo holds now.
    if (shownPad) *shownPad = shown[index].pad;
    return shown[index].sprite;
}
