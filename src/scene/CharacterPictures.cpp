/*
 * Finds a character's picture ids in one constant table. Both public lookups run the same linear
 * search and differ only in the column they return, so a new character needs just one new row.
 */
#include "scene/CharacterPictures.h"

namespace {

struct Pictures {
    CHARACTER character;
    const char* overviewPortrait;
    const char* cardAvatar;
};

// Rows are matched by their character field, not by position, so their order is free; a character
// without a row gets null from both lookups.
const Pictures PICTURES[] = {
    {CHARACTER_OWNER_MALE, "overview_player1m", "pd_player1m_norm"},
    {CHARACTER_OWNER_FEMALE, "overview_player1f", "pd_player1f_norm"},
    {CHARACTER_SEAT_2, "overview_player2", "pd_player2_norm"},
    {CHARACTER_SEAT_3, "overview_player3", "pd_player3_norm"},
    {CHARACTER_SEAT_4, "overview_player4", "pd_player4_norm"},
    {CHARACTER_SEAT_5, "overview_player5", "pd_player5_norm"},
};

// The result points into the static table, so it stays valid after the call.
const Pictures* Of(CHARACTER character) {
    for (const Pictures& pictures : PICTURES)
        if (pictures.character == character) return &pictures;
    return nullptr;
}

}  // namespace

const char* CharacterPictures::OverviewPortrait(CHARACTER character) {
    const Pictures* pictures = Of(character);
    return pictures ? pictures->overviewPortrait : nullptr;
}

const char* CharacterPictures::CardAvatar(CHARACTER character) {
    const Pictures* pictures = Of(character);
    return pictures ? pictures->cardAvatar : nullptr;
}
