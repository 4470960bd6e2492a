#ifndef QGAMESETUP_H
#define QGAMESETUP_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "resources/KEOProfile.h"

enum PlayerState : int32_t { PLAYERSTATE_OFF = 0, PLAYERSTATE_HUMAN = 1, PLAYERSTATE_CPU = 2, PLAYERSTATE_CLOSED = 3 };

// The game's one persistent profile: seats, names, avatar, tutorial flags, volumes, medals, stars
// and shop purchases. Every getter writes the default of a missing key first, so the file shows
// every value that was ever read. Setters change memory only; users save with DoSave.
class QGameSetup : public KEOProfile {
public:
    static const unsigned short SEAT_COUNT = 5;
    // The longest name the owner can type, in characters (one byte each).
    static const size_t NAME_MAX_CHARACTERS = 8;
    // The shop's items, named independently of the language.
    static const char* const SHOP_ITEM_SLOT4;
    static const char* const SHOP_ITEM_SLOT5;
    // The volume levels a profile stores, silent to full, for the music and the effects alike.
    static const int VOLUME_LEVEL_COUNT = 3;

    // Reads the profile file unless told not to (a headless match keeps its setup in memory).
    explicit QGameSetup(bool loadFile = true);
    ~QGameSetup() override;

    PlayerState GetPlayerState(unsigned short seat);
    void SetPlayerState(unsigned short seat, PlayerState state);
    std::string GetPlayerName(unsigned short seat);
    void SetPlayerName(unsigned short seat, const std::string& name);
    bool GetRunTutorial();
    void SetRunTutorial(bool on);
    bool GetAskTutorial();
    void SetAskTutorial(bool on);
    bool GetHasSeenBarnTutorial();
    void SetHasSeenBarnTutorial(bool seen);
    bool IsPlayerMale();
    void SetPlayerMale(bool male);
    int GetEffectsVolume();
    void SetEffectsVolume(int volume);
    int GetMusicVolume();
    void SetMusicVolume(int volume);
    int GetMedalsGold();
    void SetMedalsGold(int medals);
    int GetMedalsSilver();
    void SetMedalsSilver(int medals);
    int GetMedalsBronce();
    void SetMedalsBronce(int medals);
    int GetStars();
    void SetStars(int stars);
    bool IsShopItemBought(const std::string& item);
    void SetShopItemBought(const std::string& item, bool bought);

    // The seats that play: state neither off nor closed.
    int GetPlayerCount();
    // Removes every key; the defaults come back as the keys are read again.
    void ResetProfile();

    // A count the profile keeps (stars, medals) after gaining more, held at the largest number it
    // stores: a full count stays full instead of wrapping round to a negative one.
    static int AddToCount(int count, int gained);

    static bool IsVolumeLevel(int level);
    // What a level plays at; -1 for a level outside the table, which leaves the volume as it stands.
    static float MusicVolumeOf(int level);
    static float EffectsVolumeOf(int level);

    static PlayerState DefaultPlayerState(unsigned short seat);
    static std::string PlayerStateKey(unsigned short seat);
    static std::string PlayerNameKey(unsigned short seat);
    static std::string ShopItemKey(const std::string& item);

protected:
    // The keys of the table above and purchases under any item name; a line with another key is
    // damage, not a setting.
    bool IsKnownKey(const std::string& key) const override;

private:
    bool IsMissing(const std::string& key) const;
    bool ReadBool(const std::string& key, bool fallback);
    int ReadInt(const std::string& key, int fallback);
    // Takes over the purchase records of earlier versions; true when item got one.
    bool AdoptLegacyPurchase(const std::string& item);
    // The item an earlier version's record "Bought_" + title belongs to; null for none.
    const char* LegacyPurchaseOwner(const std::string& title);
};

#endif
