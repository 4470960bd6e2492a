/*
 * Gives a zoo sprite its pictures and, for animals, its behaviour over time. SetAnimalType loads
 * the species' animations in index order; Update then keeps the idle one going or, once
 * nextAnimationTime is reached, starts a random other one and picks the next time.
 * StartRandomAnimation also decides whether a call is heard and passes it through PlayCalls and
 * PlayCall to the host. A sprite whose type is still ANIMAL_TYPE_NONE, such as a stall, gets only
 * the base class's update.
 */
#include "scene/SpriteZooObject.h"

#include "gfx/KEOAnimatedSurface.h"
#include "core/KEORandom.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneHost.h"

namespace {

// Both counts include the idle animation: a grown animal has indexes 0 to 4, a young one 0 and 1.
const int GROWN_ANIMATION_COUNT = 5;
const int YOUNG_ANIMATION_COUNT = 2;

const char* SpeciesName(ANIMAL_TYPE type) {
    switch (type) {
        case ANIMAL_TYPE_FLAMINGO: return "flamingo";
        case ANIMAL_TYPE_CAMEL: return "camel";
        case ANIMAL_TYPE_LEOPARD: return "leopard";
        case ANIMAL_TYPE_ELEPHANT: return "elephant";
        case ANIMAL_TYPE_PANDA: return "panda";
        case ANIMAL_TYPE_CHIMPANZEE: return "chimpanzee";
        case ANIMAL_TYPE_ZEBRA: return "zebra";
        case ANIMAL_TYPE_KANGAROO: return "kangaroo";
        default: return nullptr;
    }
}

// The calls of each species for its random animations 1 and 2. The elephant's are numbered the
// other way round.
struct SpeciesCalls {
    ANIMAL_TYPE type;
    const char* first;
    const char* second;
};

const SpeciesCalls CALLS[] = {
    {ANIMAL_TYPE_FLAMINGO, "SFX_15_Flamingo1", "SFX_16_Flamingo2"},
    {ANIMAL_TYPE_CAMEL, "SFX_13_Camel1", "SFX_14_Camel2"},
    {ANIMAL_TYPE_LEOPARD, "SFX_11_Leopard1", "SFX_12_Leopard2"},
    {ANIMAL_TYPE_ELEPHANT, "SFX_10_Elephant2", "SFX_09_Elephant1"},
    {ANIMAL_TYPE_PANDA, "SFX_23_Panda1", "SFX_24_Panda2"},
    {ANIMAL_TYPE_CHIMPANZEE, "SFX_17_Chimpanzee1", "SFX_18_Chimpanzee2"},
    {ANIMAL_TYPE_ZEBRA, "SFX_19_Zebra1", "SFX_20_Zebra2"},
    {ANIMAL_TYPE_KANGAROO, "SFX_21_Kangaroo1", "SFX_22_Kangaroo2"},
};

bool EndsInOne(const std::string& name) { return !name.empty() && name.back() == '1'; }

}  // namespace

SpriteZooObject::SpriteZooObject()
    : SpriteBase(),
      animalType(ANIMAL_TYPE_NONE),
      animalGender(ANIMAL_GENDER_NONE),
      child(false),
      marketplaceType(MARKETPLACE_TYPE_NONE),
      nextAnimationTime(SceneHost::SharedGameClock() + static_cast<unsigned>(KEO_Random(200)) + 300),
      playCreateSfx(false) {}

SpriteZooObject::~SpriteZooObject() {}

// A grown zebra gives zebra_idle for 0 and zebra_anim3 for 3; a young one gives zebra_child_anim1
// for 1 and an empty name from 2 on.
std::string SpriteZooObject::GetAnimationName(ANIMAL_TYPE type, bool young, int animationIndex) {
    const char* species = SpeciesName(type);
    int count = young ? YOUNG_ANIMATION_COUNT : GROWN_ANIMATION_COUNT;
    if (!species || animationIndex < 0 || animationIndex >= count) return std::string();
    std::string name = std::string(species) + (young ? "_child" : "");
    if (animationIndex == 0) return name + "_idle";
    return name + "_anim" + std::to_string(animationIndex);
}

// Indexes 3 and 4 of a grown animal match neither test and end in the empty string, so those
// animations have no call of their own.
std::string SpriteZooObject::GetCallName(ANIMAL_TYPE type, int animationIndex) {
    for (const SpeciesCalls& calls : CALLS) {
        if (calls.type != type) continue;
        if (animationIndex == 1) return calls.first;
        if (animationIndex == 2) return calls.second;
    }
    return std::string();
}

void SpriteZooObject::SetAnimalType(ANIMAL_TYPE type, bool young) {
    animalType = type;
    child = young;
    if (!SpeciesName(type)) return;
    KEOResourceManager* resources = KEOResourceManager::SharedResourceManager();
    int count = young ? YOUNG_ANIMATION_COUNT : GROWN_ANIMATION_COUNT;
    for (int i = 0; i < count; ++i) {
        // A resource that is not an animated surface still takes its place as null, so that
        // position and animation index stay equal.
        animations.push_back(
            dynamic_cast<KEOAnimatedSurface*>(resources->GetResource(GetAnimationName(type, young, i))));
    }
}

void SpriteZooObject::SetMarketplaceType(MARKETPLACE_TYPE kind) {
    marketplaceType = kind;
    if (kind < MARKETPLACE_TYPE_1 || kind > MARKETPLACE_TYPE_4) return;
    std::string id = "marketplace" + std::to_string(static_cast<int>(kind));
    surfaces.push_back(dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id)));
}

void SpriteZooObject::Update() {
    SpriteBase::Update();
    if (animalType == ANIMAL_TYPE_NONE) return;
    unsigned now = SceneHost::SharedGameClock();
    if (now < nextAnimationTime) {
        // A finished random animation gives way to the idle one again.
        if (!IsPlayingAnimation()) PlayAnimation(0);
        return;
    }
    // A hidden animal skips its turn, yet the next time is still drawn, so it need not start at
    // once when shown again.
    if (IsVisible()) StartRandomAnimation();
    nextAnimationTime = SceneHost::SharedGameClock() + static_cast<unsigned>(KEO_Random(5000)) + 3000;
}

void SpriteZooObject::StartRandomAnimation() {
    int index = 1;
    int count = static_cast<int>(animations.size());
    // Index 0, the idle animation, is left out: a grown animal passes the bounds 1 and 4, a young
    // one 1 and 1.
    if (count > 1) index = KEO_Random(1, count - 1);
    PlayAnimation(static_cast<short>(index));
    // With sounds off a raised flag stays raised, so both calls wait for a later random animation
    // with sounds on.
    if (!soundsEnabled) return;
    // The die is cast whatever the flag says, so a raised flag does not change the random sequence.
    bool chance = KEO_Random(2) == 1;
    if (!chance && !playCreateSfx) return;
    PlayCalls(index);
    // Cleared only after PlayCalls, which reads the flag to choose between one call and both.
    playCreateSfx = false;
}

void SpriteZooObject::PlayCalls(int animationIndex) {
    if (!playCreateSfx) {
        std::string call = GetCallName(animalType, animationIndex);
        if (!call.empty()) PlayCall(call);
        return;
    }
    std::string first = GetCallName(animalType, 1);
    std::string second = GetCallName(animalType, 2);
    // The elephant's first entry is SFX_10_Elephant2, which does not end in 1, so the pair is
    // swapped and SFX_09_Elephant1 goes to the host first.
    if (!EndsInOne(first)) std::swap(first, second);
    if (!first.empty()) PlayCall(first);
    if (!second.empty()) PlayCall(second);
}

void SpriteZooObject::PlayCall(const std::string& soundId) {
    if (host) host->PlaySound(soundId);
}
