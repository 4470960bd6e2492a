/*
 * Finds the medium, large or small picture of a pad by building a resource id from a size prefix
 * and the name of the animal or stall. The functions taking a pad choose by its type and print a
 * line when no picture is found; those taking an animal or stall kind just return null. The animal
 * names come from GetPadDescription, so its wording is part of the resource ids as well as of the
 * messages.
 */
#include "scene/ResHelperFuctions.h"

#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"

#include <cstdio>

namespace {

// Indexed by the distance from ANIMAL_TYPE_FLAMINGO, so the order must follow the enum. Changing a
// word changes the picture ids built from it.
const char* const ANIMAL_WORDS[] = {"flamingo", "camel",      "leopard", "elephant",
                                    "panda",    "chimpanzee", "zebra",   "kangaroo"};

// Guards the index into ANIMAL_WORDS, which has eight entries; a species added to this range needs
// a word there too.
bool IsSpecies(ANIMAL_TYPE type) { return type >= ANIMAL_TYPE_FLAMINGO && type <= ANIMAL_TYPE_KANGAROO; }

bool IsStallKind(MARKETPLACE_TYPE kind) { return kind >= MARKETPLACE_TYPE_1 && kind <= MARKETPLACE_TYPE_4; }

// The cast yields null both for a null resource and for one that is not a surface, so callers have
// one failure to check.
KEOSurface* CatalogueImage(const std::string& id) {
    return dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
}

}  // namespace

KEOSurface* GetMediumSurfaceForAnimal(ANIMAL_TYPE type, bool child) {
    // Without this check the text for an unknown animal would be glued into the id and looked up.
    if (!IsSpecies(type)) return nullptr;
    // A panda child gives "icon_panda_child", an adult "icon_panda".
    return CatalogueImage(std::string("icon_") + GetPadDescription(type, child));
}

KEOSurface* GetMediumSurfaceForMarket(MARKETPLACE_TYPE kind) {
    if (!IsStallKind(kind)) return nullptr;
    // The number is the enum's own value, so renumbering the stall kinds would change which
    // picture is asked for.
    return CatalogueImage("stand_icon" + std::to_string(static_cast<int>(kind)));
}

KEOSurface* GetMediumSurface(Pad& pad) {
    KEOSurface* image = nullptr;
    switch (pad.type) {
        case PAD_TYPE_ANIMAL: image = GetMediumSurfaceForAnimal(pad.animalType, pad.animalChild); break;
        case PAD_TYPE_MARKETPLACE: image = GetMediumSurfaceForMarket(pad.marketplaceType); break;
        case PAD_TYPE_COIN: image = CatalogueImage("icon_coin"); break;
        // A pad of another type, PAD_TYPE_NONE included, keeps the null image and so reaches the
        // message below.
        default: break;
    }
    if (!image) std::printf("Failed to find medium surface for: %s\n", GetPadDescription(pad).c_str());
    return image;
}

// Takes no child flag: the id is built from the adult word, so a zebra gives "bb_card_zebra".
KEOSurface* GetLargeSurfaceForAnimal(ANIMAL_TYPE type) {
    if (!IsSpecies(type)) return nullptr;
    return CatalogueImage(std::string("bb_card_") + GetPadDescription(type, false));
}

KEOSurface* GetLargeSurfaceForMarket(MARKETPLACE_TYPE kind) {
    if (!IsStallKind(kind)) return nullptr;
    return CatalogueImage("bb_card_stand" + std::to_string(static_cast<int>(kind)));
}

// A child's pad gets the adult's large card, though the message on failure names the child.
KEOSurface* GetLargeSurface(Pad& pad) {
    KEOSurface* image = nullptr;
    switch (pad.type) {
        case PAD_TYPE_ANIMAL: image = GetLargeSurfaceForAnimal(pad.animalType); break;
        case PAD_TYPE_MARKETPLACE: image = GetLargeSurfaceForMarket(pad.marketplaceType); break;
        case PAD_TYPE_COIN: image = CatalogueImage("bb_card_coin"); break;
        default: break;
    }
    if (!image) std::printf("Failed to find large surface for: %s\n", GetPadDescription(pad).c_str());
    return image;
}

KEOSurface* GetSmallSurfaceForAnimal(ANIMAL_TYPE type, bool child) {
    if (!IsSpecies(type)) return nullptr;
    // A camel child gives "small_icon_camel_child".
    return CatalogueImage(std::string("small_icon_") + GetPadDescription(type, child));
}

KEOSurface* GetSmallSurfaceForMarket(MARKETPLACE_TYPE kind) {
    if (!IsStallKind(kind)) return nullptr;
    return CatalogueImage("small_stand_icon" + std::to_string(static_cast<int>(kind)));
}

// Chooses as the other two sizes do, but passes the child flag on, unlike the large one.
KEOSurface* GetSmallSurface(Pad& pad) {
    KEOSurface* image = nullptr;
    switch (pad.type) {
        case PAD_TYPE_ANIMAL: image = GetSmallSurfaceForAnimal(pad.animalType, pad.animalChild); break;
        case PAD_TYPE_MARKETPLACE: image = GetSmallSurfaceForMarket(pad.marketplaceType); break;
        case PAD_TYPE_COIN: image = CatalogueImage("small_icon_coin"); break;
        default: break;
    }
    if (!image) std::printf("Failed to find small Surface for: %s\n", GetPadDescription(pad).c_str());
    return image;
}

// Returns the bare word, "_child" added for a child, with no prefix, because the picture functions
// put their own in front.
std::string GetPadDescription(ANIMAL_TYPE type, bool child) {
    if (!IsSpecies(type)) return "unknown animal type";
    std::string word = ANIMAL_WORDS[type - ANIMAL_TYPE_FLAMINGO];
    return child ? word + "_child" : word;
}

// This text serves descriptions only; the stall pictures build their ids from the number
// themselves.
std::string GetPadDescription(MARKETPLACE_TYPE kind) {
    if (!IsStallKind(kind)) return "error getting MARKETPLACE_TYPE";
    return "stand" + std::to_string(static_cast<int>(kind));
}

// Joins the pad type and its detail, as in "PAD_TYPE_ANIMAL-panda_child". An animal pad with an
// invalid species still gives text, "PAD_TYPE_ANIMAL-unknown animal type", so it can be used in
// failure messages.
std::string GetPadDescription(Pad& pad) {
    switch (pad.type) {
        case PAD_TYPE_NONE: return "PAD_TYPE_NONE";
        case PAD_TYPE_ANIMAL: return "PAD_TYPE_ANIMAL-" + GetPadDescription(pad.animalType, pad.animalChild);
        case PAD_TYPE_MARKETPLACE: return "PAD_TYPE_MARKETPLACE-" + GetPadDescription(pad.marketplaceType);
        case PAD_TYPE_COIN: return "PAD_TYPE_COIN";
        default: return "error getting padtype";
    }
}

void PrintPadDescription(Pad& pad) { std::printf("%s\n", GetPadDescription(pad).c_str()); }
