/*
 * Carries an enclosure number to XML and back, starting from -1 until one is set or read.
 */
#include "rules/GMChildBorn.h"

#include "rules/GameMessageID.h"
#include "tinyxml.h"

GMChildBorn::GMChildBorn() : GMChildBorn(-1) {}

GMChildBorn::GMChildBorn(short enclosure) : GameMessage(GameMessageID::ChildBorn), encID(enclosure) {}

GMChildBorn::~GMChildBorn() {}

TiXmlElement* GMChildBorn::ToXml() const {
    TiXmlElement* root = CreateRoot();
    root->SetAttribute("encID", encID);
    return root;
}

void GMChildBorn::FromXml(const TiXmlElement* element) {
    // An element that fails this test leaves encID as it was.
    if (!HasOwnID(element)) return;
    ReadNumber(element, "encID", encID);
}
