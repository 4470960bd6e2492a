#ifndef GMGAMESETUP_H
#define GMGAMESETUP_H

#include <cstdint>
#include <string>

#include "rules/GameMessage.h"
#include "rules/Player.h"

// StartGame: the match is set up. Always carries five player entries; those at and beyond the
// count keep their defaults.
class GMGameSetup : public GameMessage {
public:
    static const unsigned short MAX_PLAYERS = 5;

    GMGameSetup();
    explicit GMGameSetup(unsigned id);
    ~GMGameSetup() override;

    TiXmlElement* ToXml() const override;
    void FromXml(const TiXmlElement* element) override;

    uint16_t playerCount;
    std::string names[MAX_PLAYERS];
    CHARACTER characters[MAX_PLAYERS];
    bool cpu[MAX_PLAYERS];
    uint16_t padCount;
};

#endif
