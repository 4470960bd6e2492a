/*
 * Keeps settings, seat states, names, medals and purchases as text values under fixed keys in the
 * profile's properties. Reading is not passive: a getter that finds its key missing stores the
 * default first, and damaged seat states or overlong names are replaced on the way out. Purchases
 * stored under an old title are moved to a key made from a fixed item id when IsShopItemBought
 * finds no record, which can also change the state of a seat. The order in that step matters,
 * because an item with a record of its own no longer claims old ones.
 */
#include "rules/QGameSetup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/KEOLogger.h"
#include "resources/KEOMessages.h"

// Part of the stored key, as in Bought_Slot4, so the id must stay the same in every language.
const char* const QGameSetup::SHOP_ITEM_SLOT4 = "Slot4";
const char* const QGameSetup::SHOP_ITEM_SLOT5 = "Slot5";

namespace {

// These texts are the keys in saved profiles. Changing one, even the spelling of MedalsBronce,
// would make the saved value count as missing and bring back the default.
const char* const kRunTutorial = "RunTutorial";
const char* const kAskTutorial = "AskTutorial";
const char* const kHasSeenBarnTutorial = "HasSeenBarnTutorial";
const char* const kIsPlayerMale = "IsPlayerMale";
const char* const kEffectsVolume = "EffectsVolume";
const char* const kMusicVolume = "MusicVolume";
const char* const kMedalsGold = "MedalsGold";
const char* const kMedalsSilver = "MedalsSilver";
const char* const kMedalsBronce = "MedalsBronce";
const char* const kPlayerStars = "PlayerStars";
const int kDefaultVolume = 2;
// The middle level is quieter for the music than for the effects.
const float kMusicVolumes[QGameSetup::VOLUME_LEVEL_COUNT] = {0.0f, 0.3f, 1.0f};
const float kEffectsVolumes[QGameSetup::VOLUME_LEVEL_COUNT] = {0.0f, 0.4f, 1.0f};
// The word of the default names, "GameSetup.HumanPlayer", as shipped in every language.
const char* const kShippedPlayerTitles[2] = {"Player", "Spieler"};

// Earlier versions stored a purchase under the item's title in the language of the moment. Those
// titles, as shipped in every language, are still recognised so that no purchase is lost.
struct LegacyShopTitles {
    const char* item;
    // Looks up the item's title in the language now in use, which may differ from the one a
    // purchase was stored under.
    const char* messageKey;
    // The seat the purchase opens.
    unsigned short seat;
    const char* shippedTitles[2];
};

const LegacyShopTitles kLegacyShopTitles[] = {
    {QGameSetup::SHOP_ITEM_SLOT4, "GameSetup.Slot4.Name", 3, {"Fiona", "Fiona"}},
    {QGameSetup::SHOP_ITEM_SLOT5, "GameSetup.Slot5.Name", 4, {"Theo", "Theo"}},
};

bool WasShippedAs(const LegacyShopTitles& legacy, const std::string& title) {
    for (const char* shipped : legacy.shippedTitles)
        if (title == shipped) return true;
    return false;
}

std::string TodaysTitle(const LegacyShopTitles& legacy) {
    return KEOMessages::SharedMessages()->GetMessage(legacy.messageKey);
}

std::string FormatSeatKey(const char* format, unsigned short seat) {
    // The longest key built here, PlayerState_ with a five-digit seat, has 17 characters and fits.
    char key[32];
    std::snprintf(key, sizeof(key), format, static_cast<int>(seat));
    return key;
}

// Shared by the building and the recognising of default names, which must agree to the last space:
// seat 1 gives two spaces and a 1.
std::string DefaultNameSuffix(unsigned short seat) { return FormatSeatKey("  %d", seat); }

// The default names are longer than a typed name may be; in any shipped language they stay whole.
bool IsShippedDefaultName(const std::string& name, unsigned short seat) {
    const std::string suffix = DefaultNameSuffix(seat);
    const std::string titles[] = {KEOMessages::SharedMessages()->GetMessage("GameSetup.HumanPlayer"),
                                  kShippedPlayerTitles[0], kShippedPlayerTitles[1]};
    for (const std::string& title : titles)
        if (name == title + suffix) return true;
    return false;
}

std::string DefaultPlayerName(unsigned short seat) {
    return KEOMessages::SharedMessages()->GetMessage("GameSetup.HumanPlayer") + DefaultNameSuffix(seat);
}

// A strict decimal integer, so that a damaged value is noticed rather than read as 0.
bool ParseInt(const std::string& text, int* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it, so a leftover ERANGE would reject a
    // good number.
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // Parsing must have reached the end of the text, so a value like 2x is refused instead of read
    // as 2.
    if (!end || *end != '\0' || errno == ERANGE) return false;
    // Matters where long is wider than int; without it the cast would change the number.
    if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()) return false;
    *value = static_cast<int>(parsed);
    return true;
}

}  // namespace

// Without loading, the properties start with no stored values and the getters supply the defaults.
QGameSetup::QGameSetup(bool loadFile) : KEOProfile("GameSetup") {
    if (loadFile) DoLoad();
}

QGameSetup::~QGameSetup() {}

std::string QGameSetup::PlayerStateKey(unsigned short seat) { return FormatSeatKey("PlayerState_%d", seat); }

std::string QGameSetup::PlayerNameKey(unsigned short seat) { return FormatSeatKey("PlayerName_%d", seat); }

std::string QGameSetup::ShopItemKey(const std::string& item) { return "Bought_" + item; }

// A fresh profile has one human and two computer players. Seats 3 and 4 are closed; they are the
// ones the two shop items open.
PlayerState QGameSetup::DefaultPlayerState(unsigned short seat) {
    if (seat == 0) return PLAYERSTATE_HUMAN;
    if (seat <= 2) return PLAYERSTATE_CPU;
    return PLAYERSTATE_CLOSED;
}

bool QGameSetup::IsMissing(const std::string& key) const { return properties.GetValue(key) == KEOProperties::NO_VALUE; }

// Storing the fallback first means that the value returned always comes from the properties, and
// that the key exists from then on.
bool QGameSetup::ReadBool(const std::string& key, bool fallback) {
    if (IsMissing(key)) properties.SetValue(key, fallback);
    return properties.GetBoolValue(key);
}

int QGameSetup::ReadInt(const std::string& key, int fallback) {
    if (IsMissing(key)) properties.SetValue(key, fallback);
    return properties.GetIntValue(key);
}

PlayerState QGameSetup::GetPlayerState(unsigned short seat) {
    const std::string key = PlayerStateKey(seat);
    const PlayerState fallback = DefaultPlayerState(seat);
    if (IsMissing(key)) {
        SetPlayerState(seat, fallback);
        return fallback;
    }
    int value = 0;
    // Takes OFF and CLOSED as the lowest and highest state; a state added outside them would be
    // treated as damage.
    if (!ParseInt(properties.GetValue(key), &value) || value < PLAYERSTATE_OFF || value > PLAYERSTATE_CLOSED) {
        KEO_LOG_WARN("Profile value %s = '%s' is no seat state; seat %d takes its default %d.", key.c_str(),
                     properties.GetValue(key).c_str(), seat, fallback);
        // Writing the default back repairs the profile, so the warning does not return at the next
        // read.
        SetPlayerState(seat, fallback);
        return fallback;
    }
    return static_cast<PlayerState>(value);
}

void QGameSetup::SetPlayerState(unsigned short seat, PlayerState state) {
    properties.SetValue(PlayerStateKey(seat), static_cast<int>(state));
}

std::string QGameSetup::GetPlayerName(unsigned short seat) {
    const std::string key = PlayerNameKey(seat);
    // The default is stored in the language of the moment and stays so after a change of language,
    // which is why IsShippedDefaultName compares against all the shipped words.
    if (IsMissing(key)) SetPlayerName(seat, DefaultPlayerName(seat));
    const std::string& name = properties.GetValue(key);
    // A name longer than anyone can type came from a damaged file; every screen would measure it.
    if (name.size() > NAME_MAX_CHARACTERS && !IsShippedDefaultName(name, seat))
        SetPlayerName(seat, name.substr(0, NAME_MAX_CHARACTERS));
    // Read again, because the name may just have been cut.
    return properties.GetValue(key);
}

void QGameSetup::SetPlayerName(unsigned short seat, const std::string& name) {
    properties.SetValue(PlayerNameKey(seat), name);
}

bool QGameSetup::GetRunTutorial() { return ReadBool(kRunTutorial, false); }
void QGameSetup::SetRunTutorial(bool on) { properties.SetValue(kRunTutorial, on); }
// True by default, so the question is put until someone turns it off.
bool QGameSetup::GetAskTutorial() { return ReadBool(kAskTutorial, true); }
void QGameSetup::SetAskTutorial(bool on) { properties.SetValue(kAskTutorial, on); }
bool QGameSetup::GetHasSeenBarnTutorial() { return ReadBool(kHasSeenBarnTutorial, false); }
void QGameSetup::SetHasSeenBarnTutorial(bool seen) { properties.SetValue(kHasSeenBarnTutorial, seen); }
bool QGameSetup::IsPlayerMale() { return ReadBool(kIsPlayerMale, false); }
void QGameSetup::SetPlayerMale(bool male) { properties.SetValue(kIsPlayerMale, male); }
// Volumes are stored as levels, not as loudness. The default level 2 is full volume in both
// tables.
int QGameSetup::GetEffectsVolume() { return ReadInt(kEffectsVolume, kDefaultVolume); }
void QGameSetup::SetEffectsVolume(int volume) { properties.SetValue(kEffectsVolume, volume); }
int QGameSetup::GetMusicVolume() { return ReadInt(kMusicVolume, kDefaultVolume); }
void QGameSetup::SetMusicVolume(int volume) { properties.SetValue(kMusicVolume, volume); }
bool QGameSetup::IsVolumeLevel(int level) { return level >= 0 && level < VOLUME_LEVEL_COUNT; }
// Any level outside the table, as a damaged profile may hold, gives -1, which no real level has,
// so callers can tell it from silence at 0.
float QGameSetup::MusicVolumeOf(int level) { return IsVolumeLevel(level) ? kMusicVolumes[level] : -1.0f; }
float QGameSetup::EffectsVolumeOf(int level) { return IsVolumeLevel(level) ? kEffectsVolumes[level] : -1.0f; }
int QGameSetup::GetMedalsGold() { return ReadInt(kMedalsGold, 0); }
void QGameSetup::SetMedalsGold(int medals) { properties.SetValue(kMedalsGold, medals); }
int QGameSetup::GetMedalsSilver() { return ReadInt(kMedalsSilver, 0); }
void QGameSetup::SetMedalsSilver(int medals) { properties.SetValue(kMedalsSilver, medals); }
int QGameSetup::GetMedalsBronce() { return ReadInt(kMedalsBronce, 0); }
void QGameSetup::SetMedalsBronce(int medals) { properties.SetValue(kMedalsBronce, medals); }
int QGameSetup::GetStars() { return ReadInt(kPlayerStars, 0); }
void QGameSetup::SetStars(int stars) { properties.SetValue(kPlayerStars, stars); }

// Adds in a wider type and then clamps, so a count at the largest int stays there when more is
// gained instead of turning negative. A negative gain is held at the smallest int in the same way.
int QGameSetup::AddToCount(int count, int gained) {
    const long long sum = static_cast<long long>(count) + gained;
    const long long largest = std::numeric_limits<int>::max();
    const long long smallest = std::numeric_limits<int>::min();
    return static_cast<int>(std::min(largest, std::max(smallest, sum)));
}

// A title that two items have carried (today's texts give seat 4 the name earlier versions gave
// seat 5, and the other way round) goes to the item whose seat its purchase opened; when the seats
// do not tell, to the item earlier versions shipped it for. An item with a record of its own takes
// no old one.
const char* QGameSetup::LegacyPurchaseOwner(const std::string& title) {
    // Collects the items with a claim to the title; the steps below narrow them down to one, or
    // return null if there are none.
    std::vector<const LegacyShopTitles*> named;
    for (const LegacyShopTitles& legacy : kLegacyShopTitles) {
        // A title equal to the item's id would name the current key, not an old record. An item
        // that has a record is passed over so that it is not overwritten.
        if (title == legacy.item || !IsMissing(ShopItemKey(legacy.item))) continue;
        if (title == TodaysTitle(legacy) || WasShippedAs(legacy, title)) named.push_back(&legacy);
    }
    if (named.empty()) return nullptr;
    if (named.size() == 1) return named.front()->item;
    // If both items claim the title while seat 3 is closed and seat 4 is not, the purchase belongs
    // to the item for seat 4.
    std::vector<const LegacyShopTitles*> opened;
    for (const LegacyShopTitles* legacy : named)
        if (GetPlayerState(legacy->seat) != PLAYERSTATE_CLOSED) opened.push_back(legacy);
    if (opened.size() == 1) return opened.front()->item;
    for (const LegacyShopTitles* legacy : named)
        if (WasShippedAs(*legacy, title)) return legacy->item;
    // Reached when the title was shipped for none of the claimants; the order of the table then
    // decides.
    return named.front()->item;
}

// Every old record is judged against the profile as it stands before any of them is taken over,
// so the answer does not depend on which item is asked first.
bool QGameSetup::AdoptLegacyPurchase(const std::string& item) {
    // Holds what the first loop found out for one item. The second loop carries it out, so that no
    // decision sees a half-converted profile.
    struct Adoption {
        const LegacyShopTitles* legacy;
        std::vector<std::string> oldKeys;
        bool bought;
    };
    std::vector<Adoption> adoptions;
    for (const LegacyShopTitles& legacy : kLegacyShopTitles) {
        Adoption adoption{&legacy, {}, false};
        // These can coincide, when today's title is a shipped one or both languages share a title;
        // the search in oldKeys drops the repeats.
        const std::string titles[3] = {TodaysTitle(legacy), legacy.shippedTitles[0], legacy.shippedTitles[1]};
        for (const std::string& title : titles) {
            const std::string oldKey = ShopItemKey(title);
            // An empty title would yield only the bare prefix as a key. The owner is compared by
            // pointer, which works because LegacyPurchaseOwner returns the item pointer from this
            // same table.
            if (title.empty() || IsMissing(oldKey) || LegacyPurchaseOwner(title) != legacy.item) continue;
            if (std::find(adoption.oldKeys.begin(), adoption.oldKeys.end(), oldKey) != adoption.oldKeys.end()) continue;
            adoption.oldKeys.push_back(oldKey);
            // One record that says bought is enough, even if another language's record says
            // otherwise.
            adoption.bought = adoption.bought || properties.GetBoolValue(oldKey);
        }
        if (!adoption.oldKeys.empty()) adoptions.push_back(adoption);
    }
    bool adopted = false;
    for (const Adoption& adoption : adoptions) {
        // Old records have to go. Once this item has its own record it no longer claims the title,
        // and the other item, if still without one, could take the same purchase a second time.
        for (const std::string& oldKey : adoption.oldKeys) properties.RemoveValue(oldKey);
        KEO_LOG_INFO("Shop item %s taken over from its earlier key: %s.", adoption.legacy->item,
                     adoption.bought ? "bought" : "not bought");
        SetShopItemBought(adoption.legacy->item, adoption.bought);
        // The purchase opened its seat; a closed one would be offered for sale a second time.
        if (adoption.bought && GetPlayerState(adoption.legacy->seat) == PLAYERSTATE_CLOSED)
            SetPlayerState(adoption.legacy->seat, PLAYERSTATE_OFF);
        // Every item found is converted, not just the one asked for; the result only tells whether
        // that one was among them.
        adopted = adopted || item == adoption.legacy->item;
    }
    return adopted;
}

bool QGameSetup::IsShopItemBought(const std::string& item) {
    const std::string key = ShopItemKey(item);
    // Old records must be tried before false is stored, because that false is a record too and
    // would shut the item out of any later adoption.
    if (IsMissing(key) && !AdoptLegacyPurchase(item)) SetShopItemBought(item, false);
    return properties.GetBoolValue(key);
}

void QGameSetup::SetShopItemBought(const std::string& item, bool bought) {
    properties.SetValue(ShopItemKey(item), bought);
}

// Counts the seats that are neither off nor closed; the default states give 3. Asking can change
// the profile, as GetPlayerState stores defaults and repairs damaged values.
int QGameSetup::GetPlayerCount() {
    int count = 0;
    for (unsigned short seat = 0; seat < SEAT_COUNT; ++seat) {
        PlayerState state = GetPlayerState(seat);
        if (state != PLAYERSTATE_OFF && state != PLAYERSTATE_CLOSED) ++count;
    }
    return count;
}

// Takes purchases, medals and names along with the settings; each getter then stores its default
// again when next asked.
void QGameSetup::ResetProfile() { properties.Clear(); }

// A new setting needs its key in this list, as names are matched whole. Purchases are matched by
// prefix instead, so Bought_ followed by an old title in any language is known, while the bare
// prefix is not.
bool QGameSetup::IsKnownKey(const std::string& key) const {
    static const char* const kNamedKeys[] = {kRunTutorial,   kAskTutorial, kHasSeenBarnTutorial, kIsPlayerMale,
                                             kEffectsVolume, kMusicVolume, kMedalsGold,          kMedalsSilver,
                                             kMedalsBronce,  kPlayerStars};
    for (const char* named : kNamedKeys)
        if (key == named) return true;
    for (unsigned short seat = 0; seat < SEAT_COUNT; ++seat)
        if (key == PlayerStateKey(seat) || key == PlayerNameKey(seat)) return true;
    // Purchases made under earlier item titles are taken over when the shop asks for them.
    return key.compare(0, ShopItemKey("").size(), ShopItemKey("")) == 0 && key.size() > ShopItemKey("").size();
}
