#include "WidgetZoo.h"

#include "BarnButton.h"
#include "EventSound.h"
#include "SceneHost.h"
#include "Enclosure.h"
#include "KEOGraphics.h"
#include "KEOMemory.h"
#include "MenuServices.h"
#include "SpriteManager.h"
#include "SpriteZooObject.h"
#include "ZooData.h"

namespace {

const unsigned BARN_BUTTON_ID = 2;

}  // namespace

WidgetZoo::WidgetZoo()
    : KEOWidget(0),
      spriteManager(KEONEW SpriteManager()),
      zoo(nullptr),
      viewed(false),
      barnButton(nullptr),
      playerID(-1),
      extraFadeRunning(false),
      extraFadeStart(0),
      extraFadeOpacity(0.0f) {
    barnButton = KEONEW BarnButton(BARN_BUTTON_ID, this);
    barnButton->Resize(50, 210, 100, 90);
    AddWidget(barnButton, "barn button");
}

WidgetZoo::~WidgetZoo() {
    delete spriteManager;
    spriteManager = nullptr;
}

bool WidgetZoo::ButtonPress(unsigned) { return false; }

void WidgetZoo::Update() {
    KEOWidget::Update();
    spriteManager->Update();
    if (!extraFadeRunning) return;
    const unsigned now = SceneHost::GetGameTime();
    if (now < extraFadeStart) return;
    const double t = static_cast<double>(now - extraFadeStart) / EXTRA_FADE_MS;
    if (t > 1.0) {
        extraFadeRunning = false;
        extraFadeOpacity = 1.0f;
        EventSound::Play("SFX_34_ExpandZoo");
    } else {
        extraFadeOpacity = static_cast<float>(t);
    }
}

void WidgetZoo::DoExtraEnclosureUnlock(unsigned delayMs) {
    extraFadeRunning = true;
    extraFadeStart = SceneHost::GetGameTime() + delayMs;
    extraFadeOpacity = 0.0f;
}

void WidgetZoo::Draw(KEOGraphics* g) {
    g->DrawImage(MenuServices::Image("ZooBackground"), -30, 14);
    if (!zoo) return;
    const Enclosure* extra = zoo->GetEnclosure(ZooData::ENCLOSURE_COUNT - 1);
    if (extra && extra->IsActive()) {
        g->PushState();
        if (extraFadeRunning) g->SetOpacity(extraFadeOpacity);
        g->DrawImage(MenuServices::Image("ZooExtraEnclosure"), -8, 48);
        g->PopState();
    }
    KEOSurface* plain = MenuServices::Image("EnclosureSlot");
    KEOSurface* male = MenuServices::Image("EnclosureSlotMale");
    KEOSurface* female = MenuServices::Image("EnclosureSlotFemale");
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        const Enclosure* enclosure = zoo->GetEnclosure(e);
        if (!enclosure || !enclosure->IsActive()) continue;
        // The marks of a fading extra enclosure appear once it stands.
        if (e == ZooData::ENCLOSURE_COUNT - 1 && extraFadeRunning) continue;
        for (short s = 0; s < enclosure->GetAnimalSlotsCount(); ++s) {
            const EnclosureSlot* slot = enclosure->GetAnimalSlot(s);
            if (!slot) continue;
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

void WidgetZoo::SyncSlot(ShownPad& entry, const Pad* pad, bool used, int x, int y, bool stall) {
    const Pad wanted = used && pad ? *pad : Pad();
    if (entry.pad == wanted && (entry.sprite != nullptr) == (wanted.type != PAD_TYPE_NONE)) return;
    if (entry.sprite) entry.sprite->SetRemoveRequest(0);
    entry.sprite = nullptr;
    entry.pad = wanted;
    if (wanted.type == PAD_TYPE_NONE) return;
    SpriteZooObject* sprite = dynamic_cast<SpriteZooObject*>(spriteManager->AddInstance(ST_ZOO_OBJECT));
    if (!sprite) return;
    if (stall) {
        sprite->SetMarketplaceType(wanted.marketplaceType);
        sprite->SetPos(x - STALL_OFFSET_X, y - STALL_OFFSET_Y);
    } else {
        sprite->SetAnimalType(wanted.animalType, wanted.animalChild);
        sprite->SetAnimalGender(wanted.animalGender);
        sprite->SetPos(x - ANIMAL_OFFSET_X, y - ANIMAL_OFFSET_Y);
        sprite->PlayAnimation(0);
    }
    // Lower on the page is nearer, and drawn later.
    sprite->SetDrawOrderID(static_cast<unsigned>(y + 100));
    entry.sprite = sprite;
}

void WidgetZoo::SyncWithZoo() {
    if (!zoo) return;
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
            if (!slot) continue;
            SyncSlot(shown[index], slot->GetPad(), slot->IsUsed() && enclosure->IsActive(), slot->GetPosX(),
                     slot->GetPosY(), stall);
        }
    }
    spriteManager->UpdateDrawOrder();
    barnButton->UpdateBarnInfo(zoo);
}

size_t WidgetZoo::GetShownCount() const {
    size_t count = 0;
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
    if (slot >= (stall ? target->GetMarketplaceSlotsCount() : animals)) return nullptr;
    index += static_cast<size_t>(stall ? animals + slot : slot);
    if (index >= shown.size() || !shown[index].sprite) return nullptr;
    if (shownPad) *shownPad = shown[index].pad;
    return shown[index].sprite;
}
