/*
 * Carries the two sides of a swap, a flag for the barn and an animal species as attributes of the
 * message root. A default message selects nothing: both enclosures are -1, the flag is false and
 * the species is ANIMAL_TYPE_NONE.
 */
#include "rules/GMMASwap.h"

#include "rules/GameMessageID.h"
#include "tinyxml.h"

GMMASwap::GMMASwap() : GMMASwap(-1, -1, false, ANIMAL_TYPE_NONE) {}

GMMASwap::GMMASwap(short enc1, short enc2, bool withBarn, ANIMAL_TYPE species)
    : GameMessage(GameMessageID::MoneyActionSwap),
      selectedEncID1(enc1),
      selectedEncID2(enc2),
      swapWithBarn(withBarn),
      barnAnimalType(species) {}

GMMASwap::~GMMASwap() {}

TiXmlElement* GMMASwap::ToXml() const {
    TiXmlElement* root = CreateRoot();
    root->SetAttribute("selectedEncID1", selectedEncID1);
    root->SetAttribute("selectedEncID2", selectedEncID2);
    SetBool(root, "swapWithBarn", swapWithBarn);
    root->SetAttribute("barnAnimalType", barnAnimalType);
    return root;
}

void GMMASwap::FromXml(const TiXmlElement* element) {
    if (!HasOwnID(element)) return;
    ReadNumber(element, "selectedEncID1", selectedEncID1);
    ReadNumber(element, "selectedEncID2", selectedEncID2);
    ReadBool(element, "swapWithBarn", swapWithBarn);
    // Starts from the current species, so a missing or unreadable attribute leaves it as it was
    // after the cast back to the enum.
    int32_t species = barnAnimalType;
    ReadNumber(element, "barnAnimalType", species);
    barnAnimalType = static_cast<ANIMAL_TYPE>(species);
}
