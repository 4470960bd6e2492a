/*
 * Carries the set-up of a match between its fields and XML. The constructors fill five default
 * seats, so a message that was never read, or only read in part, still has usable entries. ToXml
 * writes the pad count and a "players" element holding the seats, and FromXml reads them back over
 * the current values. Reading stops early when the id differs or "players" is missing.
 */
#include "rules/GMGameSetup.h"

#include "rules/GameMessageID.h"
#include "core/KEOLogger.h"
#include "tinyxml.h"

GMGameSetup::GMGameSetup() : GMGameSetup(GameMessageID::StartGame) {}

GMGameSetup::GMGameSetup(unsigned messageID) : GameMessage(messageID), playerCount(0), padCount(0) {
    for (unsigned short i = 0; i < MAX_PLAYERS; ++i) {
        characters[i] = CHARACTER_NONE;
        cpu[i] = false;
    }
}

GMGameSetup::~GMGameSetup() {}

TiXmlElement* GMGameSetup::ToXml() const {
    TiXmlElement* root = CreateRoot();
    root->SetAttribute("padCount", padCount);
    TiXmlElement* players = new TiXmlElement("players");
    players->SetAttribute("count", playerCount);
    // Writes all five seats whatever playerCount says, so a match of three still sends five
    // "player" elements.
    for (unsigned short i = 0; i < MAX_PLAYERS; ++i) {
        TiXmlElement* player = new TiXmlElement("player");
        player->SetAttribute("character", characters[i]);
        player->SetAttribute("name", names[i]);
        SetBool(player, "cpu", cpu[i]);
        players->LinkEndChild(player);
    }
    root->LinkEndChild(players);
    return root;
}

void GMGameSetup::FromXml(const TiXmlElement* element) {
    if (!HasOwnID(element)) return;
    ReadNumber(element, "padCount", padCount);
    const TiXmlElement* players = element->FirstChildElement("players");
    if (!players) return;
    // Read into 32 bits so that the range check sees the real number: 65537 cut to 16 bits first
    // would pass as 1. Here 7 becomes 5 and -2 becomes 0.
    int32_t count = playerCount;
    ReadNumber(players, "count", count);
    // Every reader loops over the entries up to the count, and there are only five.
    if (count < 0 || count > MAX_PLAYERS) {
        KEO_LOG_WARN("Message 1 names %d players; taken as %d.", count, count < 0 ? 0 : MAX_PLAYERS);
        count = count < 0 ? 0 : MAX_PLAYERS;
    }
    playerCount = static_cast<uint16_t>(count);
    unsigned short index = 0;
    for (const TiXmlElement* player = players->FirstChildElement("player"); player && index < MAX_PLAYERS;
         player = player->NextSiblingElement(), ++index) {
        // The enum cannot bind to the number reader, so it goes through an integer that starts at
        // the current value and keeps it when the attribute is missing.
        int32_t character = characters[index];
        ReadNumber(player, "character", character);
        characters[index] = static_cast<CHARACTER>(character);
        ReadText(player, "name", names[index]);
        ReadBool(player, "cpu", cpu[index]);
    }
}
