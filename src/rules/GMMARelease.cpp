/*
 * Carries one signed 16-bit barn item through the message root's attributes. A default message
 * names item 0, which it keeps if the text supplies no number.
 */
#include "rules/GMMARelease.h"

#include "rules/GameMessageID.h"
#include "tinyxml.h"

GMMARelease::GMMARelease() : GMMARelease(0) {}

GMMARelease::GMMARelease(short barnItem) : GameMessage(GameMessageID::MoneyActionRelease), barnItemID(barnItem) {}

GMMARelease::~GMMARelease() {}

TiXmlElement* GMMARelease::ToXml() const {
    TiXmlElement* root = CreateRoot();
    root->SetAttribute("barnItemID", barnItemID);
    return root;
}

void GMMARelease::FromXml(const TiXmlElement* element) {
    if (!HasOwnID(element)) return;
    ReadNumber(element, "barnItemID", barnItemID);
}
