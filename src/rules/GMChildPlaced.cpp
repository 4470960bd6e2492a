/*
 * Writes a young animal and its destination to XML and reads them back under the same attribute
 * names, so both directions must change together.
 */
#include "rules/GMChildPlaced.h"

#include "rules/GameMessageID.h"
#include "tinyxml.h"

GMChildPlaced::GMChildPlaced() : GMChildPlaced(Pad(), -1, 0) {}

GMChildPlaced::GMChildPlaced(const Pad& young, short destEnc, unsigned short destSlot)
    : GameMessage(GameMessageID::ChildPlaced), pad(young), destEncID(destEnc), destSlotID(destSlot) {}

GMChildPlaced::~GMChildPlaced() {}

TiXmlElement* GMChildPlaced::ToXml() const {
    TiXmlElement* root = CreateRoot();
    root->SetAttribute("destEncID", destEncID);
    root->SetAttribute("destSlotID", destSlotID);
    // The root takes ownership of the linked pad element and deletes it with itself.
    root->LinkEndChild(PadToXml(pad));
    return root;
}

void GMChildPlaced::FromXml(const TiXmlElement* element) {
    if (!HasOwnID(element)) return;
    ReadNumber(element, "destEncID", destEncID);
    ReadNumber(element, "destSlotID", destSlotID);
    ReadPadChild(element, pad);
}
