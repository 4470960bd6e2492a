/*
 * Carries a purchase as four 16-bit numbers, each written as an attribute of the message root and
 * read back from it. The default constructor sets all four to 0, and reading overwrites only those
 * that the element supplies.
 */
#include "rules/GMMABuy.h"

#include "rules/GameMessageID.h"
#include "tinyxml.h"

GMMABuy::GMMABuy() : GMMABuy(0, 0, 0, 0) {}

GMMABuy::GMMABuy(unsigned short seller, unsigned short barnItem, unsigned short destEnc, unsigned short destSlot)
    : GameMessage(GameMessageID::MoneyActionBuy),
      playerID(seller),
      barnItemID(barnItem),
      destEncID(destEnc),
      destSlotID(destSlot) {}

GMMABuy::~GMMABuy() {}

TiXmlElement* GMMABuy::ToXml() const {
    TiXmlElement* root = CreateRoot();
    root->SetAttribute("playerID", playerID);
    root->SetAttribute("barnItemID", barnItemID);
    root->SetAttribute("destEncID", destEncID);
    root->SetAttribute("destSlotID", destSlotID);
    return root;
}

void GMMABuy::FromXml(const TiXmlElement* element) {
    // An element with another message's id changes nothing, not even the fields whose attribute
    // names would match.
    if (!HasOwnID(element)) return;
    ReadNumber(element, "playerID", playerID);
    ReadNumber(element, "barnItemID", barnItemID);
    ReadNumber(element, "destEncID", destEncID);
    ReadNumber(element, "destSlotID", destSlotID);
}
