/*
 * Carries either of two kinds of move in one message, each with its own flag and its own group of
 * ids. The default constructor clears both flags and sets the ids to -1; each factory function
 * then fills just its own group. ToXml writes both groups in every case, so the receiver tells the
 * kind of move by the flags.
 */
#include "rules/GMMAMove.h"

#include "rules/GameMessageID.h"
#include "tinyxml.h"

GMMAMove::GMMAMove()
    : GameMessage(GameMessageID::MoneyActionMove),
      moveFromBarn(false),
      barnItemID(-1),
      destEncID(-1),
      destSlotID(-1),
      moveMarketWithinZoo(false),
      selectedEnc1(-1),
      selectedEnc2(-1) {}

GMMAMove::~GMMAMove() {}

GMMAMove GMMAMove::FromBarn(short barnItem, short destEnc, short destSlot) {
    GMMAMove move;
    move.moveFromBarn = true;
    move.barnItemID = barnItem;
    move.destEncID = destEnc;
    move.destSlotID = destSlot;
    return move;
}

// The barn ids stay at -1 and moveFromBarn stays false, so only selectedEnc1, the source, and
// selectedEnc2, the target, carry meaning.
GMMAMove GMMAMove::MarketWithinZoo(short from, short to) {
    GMMAMove move;
    move.moveMarketWithinZoo = true;
    move.selectedEnc1 = from;
    move.selectedEnc2 = to;
    return move;
}

TiXmlElement* GMMAMove::ToXml() const {
    TiXmlElement* root = CreateRoot();
    SetBool(root, "moveFromBarn", moveFromBarn);
    root->SetAttribute("barnItemID", barnItemID);
    root->SetAttribute("destEncID", destEncID);
    root->SetAttribute("destSlotID", destSlotID);
    SetBool(root, "moveMarketWithinZoo", moveMarketWithinZoo);
    root->SetAttribute("selectedEnc1", selectedEnc1);
    root->SetAttribute("selectedEnc2", selectedEnc2);
    return root;
}

void GMMAMove::FromXml(const TiXmlElement* element) {
    if (!HasOwnID(element)) return;
    ReadBool(element, "moveFromBarn", moveFromBarn);
    // The ids are signed, so an unused one is written as "-1" and comes back as -1.
    ReadNumber(element, "barnItemID", barnItemID);
    ReadNumber(element, "destEncID", destEncID);
    ReadNumber(element, "destSlotID", destSlotID);
    ReadBool(element, "moveMarketWithinZoo", moveMarketWithinZoo);
    ReadNumber(element, "selectedEnc1", selectedEnc1);
    ReadNumber(element, "selectedEnc2", selectedEnc2);
}
