/*
 * Carries a pad and a count, the count as a root attribute and the pad as a child element built by
 * the base class.
 */
#include "rules/GMPadDrawn.h"

#include "rules/GameMessageID.h"
#include "tinyxml.h"

GMPadDrawn::GMPadDrawn() : GMPadDrawn(GameMessageID::DrawPad) {}

GMPadDrawn::GMPadDrawn(unsigned messageID) : GameMessage(messageID), padCount(0) {}

GMPadDrawn::GMPadDrawn(const Pad& drawn, unsigned short count)
    : GameMessage(GameMessageID::DrawPad), pad(drawn), padCount(count) {}

GMPadDrawn::~GMPadDrawn() {}

TiXmlElement* GMPadDrawn::ToXml() const {
    TiXmlElement* root = CreateRoot();
    root->SetAttribute("padCount", padCount);
    // Linking hands the new pad element to the root, which deletes it along with itself.
    root->LinkEndChild(PadToXml(pad));
    return root;
}

void GMPadDrawn::FromXml(const TiXmlElement* element) {
    if (!HasOwnID(element)) return;
    ReadNumber(element, "padCount", padCount);
    ReadPadChild(element, pad);
}
