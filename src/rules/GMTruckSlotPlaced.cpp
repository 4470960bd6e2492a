/*
 * Carries a truck slot and its destination as three attributes of the message root. The
 * destination enclosure is signed because -1 stands for the barn, while both slot numbers are
 * unsigned.
 */
#include "rules/GMTruckSlotPlaced.h"

#include "rules/GameMessageID.h"
#include "tinyxml.h"

GMTruckSlotPlaced::GMTruckSlotPlaced() : GMTruckSlotPlaced(GameMessageID::TruckSlotPlaced) {}

// Takes the id from the caller so that another message can share these fields; HasOwnID then
// compares against that id. The default destination is the barn.
GMTruckSlotPlaced::GMTruckSlotPlaced(unsigned messageID)
    : GameMessage(messageID), truckSlotID(0), destEncID(-1), destSlotID(0) {}

GMTruckSlotPlaced::GMTruckSlotPlaced(unsigned short truckSlot, short destEnc, unsigned short destSlot)
    : GameMessage(GameMessageID::TruckSlotPlaced), truckSlotID(truckSlot), destEncID(destEnc), destSlotID(destSlot) {}

GMTruckSlotPlaced::~GMTruckSlotPlaced() {}

TiXmlElement* GMTruckSlotPlaced::ToXml() const {
    TiXmlElement* root = CreateRoot();
    root->SetAttribute("truckSlotID", truckSlotID);
    root->SetAttribute("destEncID", destEncID);
    root->SetAttribute("destSlotID", destSlotID);
    return root;
}

void GMTruckSlotPlaced::FromXml(const TiXmlElement* element) {
    if (!HasOwnID(element)) return;
    ReadNumber(element, "truckSlotID", truckSlotID);
    ReadNumber(element, "destEncID", destEncID);
    ReadNumber(element, "destSlotID", destSlotID);
}
