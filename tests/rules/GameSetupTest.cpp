/*
 * Exercises the game's setup profile end to end: defaults, seat states, names, purchases, saving
 * and loading, and what happens to a damaged file. Most tests write raw text into a temporary
 * folder, build a QGameSetup that reads it, then check the getters, the stored properties, the
 * captured log and the files left behind. The folder is reached through process-wide singletons,
 * the platform, the file manager and the messages, so the fixture swaps them in before each of its
 * tests and puts them back afterwards. The damage tests plant files or links under the names a
 * copy could take, then compare the whole folder listing with what is expected.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "FolderFileManager.h"
#include "rules/GameData.h"
#include "resources/KEOFileManager.h"
#include "core/KEOFramework.h"
#include "resources/KEOMessages.h"
#include "rules/QGameSetup.h"

namespace {

namespace fs = std::filesystem;

const char* const FIRST_COPY = "GameSetup.profile.damaged";
const char* const SECOND_COPY = "GameSetup.profile.damaged.1";
// The length is given because the text holds NUL bytes, where construction from a plain literal
// would stop. It counts 16 bytes for the first line with its newline, two NULs and the last
// newline, 19 in all; change the text and the number must follow.
const std::string EARLIER_COPY_BYTES("PlayerStars = 1\n\0\0\n", 19);
const std::string NOTES_BYTES = "the player's own notes\n";

// What stands under the first name of a kept copy before the profile is read.
enum class Standing { NOTHING, EARLIER_COPY, LINK_TO_NOTES, LINK_TO_NOWHERE };

// Every test gets an empty Documents folder and a fresh shared file manager.
class GameSetupTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, not of this list. The folder is
    // declared above the platform, which needs the finished path.
    GameSetupTest() : folder(MakeFolder()), platform(folder) {}

    void SetUp() override {
        // The platform in place before the test is remembered first, since the next call replaces
        // it.
        oldPlatform = KEOFramework::GetInstance();
        KEOFramework::SetPlatform("Test", &platform);
        // Dropped only after the platform is switched, so a manager made under the previous
        // platform cannot carry over into the test.
        KEOFileManager::DeleteFileManager();
        KEOMessages::SharedMessages()->Clear();
    }

    void TearDown() override {
        KEOFileManager::DeleteFileManager();
        // The fixture owns its platform as a member and is destroyed after TearDown, so the
        // framework must stop pointing at it here.
        KEOFramework::SetPlatform("Test", oldPlatform);
        KEOMessages::SharedMessages()->Clear();
        std::string command = "rm -rf '" + folder + "'";
        // ADD_FAILURE reports a folder that could not be removed without ending the teardown.
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << folder;
    }

    std::string ProfileText() const {
        std::ifstream in(folder + "/GameSetup.profile");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteProfile(const std::string& text) const {
        std::ofstream out(folder + "/GameSetup.profile");
        out << text;
    }

    std::string FileText(const std::string& name) const {
        // Binary mode keeps each byte as it stands, which the comparisons of copies holding NULs
        // and control bytes depend on.
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Opening follows links, so a link to nowhere counts as absent here, while Entries still lists
    // it by name.
    bool Exists(const std::string& name) const { return std::ifstream(folder + "/" + name).good(); }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out << bytes;
    }

    void Empty() const {
        // remove_all takes away a symbolic link itself and not what it points to, so planted links
        // go like any other entry.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    }

    // Sets up the folder before a load or a save; ExpectKept later checks that the same thing is
    // still there untouched, and EntriesOf gives the names it adds. A new Standing value needs a
    // case in all three.
    void Plant(Standing standing) const {
        const std::string copy = folder + "/" + FIRST_COPY;
        switch (standing) {
            case Standing::NOTHING: break;
            case Standing::EARLIER_COPY: WriteFile(FIRST_COPY, EARLIER_COPY_BYTES); break;
            case Standing::LINK_TO_NOTES:
                // The notes must exist as a real file behind the link: code that wrote the copy
                // through the link would overwrite them, and ExpectKept would see the changed
                // text.
                WriteFile("notes.txt", NOTES_BYTES);
                fs::create_symlink(folder + "/notes.txt", copy);
                break;
            case Standing::LINK_TO_NOWHERE: fs::create_symlink(folder + "/nowhere", copy); break;
        }
    }

    // The ASSERT lines leave only this method when they fail, and the calling test goes on. They
    // stand before read_symlink, which throws when the path is not a link.
    void ExpectKept(Standing standing) const {
        const fs::path copy = folder + "/" + FIRST_COPY;
        switch (standing) {
            case Standing::NOTHING: break;
            case Standing::EARLIER_COPY: EXPECT_EQ(FileText(FIRST_COPY), EARLIER_COPY_BYTES); break;
            case Standing::LINK_TO_NOTES:
                ASSERT_TRUE(fs::is_symlink(copy));
                EXPECT_EQ(fs::read_symlink(copy).string(), folder + "/notes.txt");
                EXPECT_EQ(FileText("notes.txt"), NOTES_BYTES);
                break;
            case Standing::LINK_TO_NOWHERE:
                ASSERT_TRUE(fs::is_symlink(copy));
                EXPECT_EQ(fs::read_symlink(copy).string(), folder + "/nowhere");
                // A write through the dangling link would create its target, so the target must
                // still be missing. symlink_status looks at the name itself, so even a new link
                // there would be noticed.
                EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/nowhere")));
                break;
        }
    }

    // A set makes the comparison independent of the order in which the directory is read, which is
    // unspecified.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The entries that Plant leaves in the folder.
    static std::set<std::string> EntriesOf(Standing standing) {
        switch (standing) {
            case Standing::NOTHING: return {};
            case Standing::EARLIER_COPY:
            case Standing::LINK_TO_NOWHERE: return {FIRST_COPY};
            case Standing::LINK_TO_NOTES: return {FIRST_COPY, "notes.txt"};
        }
        return {};
    }

    std::string folder;

private:
    static std::string MakeFolder() {
        // mkdtemp replaces the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/keo-setup-XXXXXX";
        const char* made = mkdtemp(pattern);
        // Without a folder no test can run, and the constructor's initialiser list is no place for
        // a gtest assertion, so the whole run stops.
        if (!made) std::abort();
        // The pointer leads into the local array; the conversion to std::string copies the path
        // before the array goes away.
        return made;
    }

    FolderPlatform platform;
    KEOFramework* oldPlatform = nullptr;
};

}  // namespace

// A getter that finds no value returns the default and also stores it under its key, so the
// properties fill up as they are asked for.
TEST_F(GameSetupTest, DefaultsAppearAsTheKeysAreRead) {
    QGameSetup setup;
    // This has to come before the other getters, because each default they read would add an
    // entry.
    EXPECT_EQ(setup.GetProperties().GetCount(), 0u);
    EXPECT_EQ(setup.GetPlayerCount(), 3);
    // The states a fresh profile gives seats 0 to 4. States 1 and 2 count as playing and 3 does
    // not, which makes the three players expected above.
    const char* states[] = {"1", "2", "2", "3", "3"};
    for (unsigned short seat = 0; seat < 5; ++seat)
        EXPECT_EQ(setup.GetProperties().GetValue(QGameSetup::PlayerStateKey(seat)), states[seat]) << seat;

    EXPECT_FALSE(setup.GetRunTutorial());
    EXPECT_TRUE(setup.GetAskTutorial());
    EXPECT_FALSE(setup.GetHasSeenBarnTutorial());
    EXPECT_FALSE(setup.IsPlayerMale());
    EXPECT_EQ(setup.GetEffectsVolume(), 2);
    EXPECT_EQ(setup.GetMusicVolume(), 2);
    EXPECT_EQ(setup.GetMedalsGold(), 0);
    EXPECT_EQ(setup.GetMedalsSilver(), 0);
    EXPECT_EQ(setup.GetMedalsBronce(), 0);
    EXPECT_EQ(setup.GetStars(), 0);
    EXPECT_EQ(setup.GetProperties().GetValue("AskTutorial"), "true");
    EXPECT_EQ(setup.GetProperties().GetValue("MedalsBronce"), "0");

    // Zero is a level of its own and must not be taken for a missing value, which would bring back
    // the default of 2.
    setup.SetEffectsVolume(0);
    EXPECT_EQ(setup.GetEffectsVolume(), 0);
}

// The options menu and the start of the game both play a stored level through this table.
TEST(GameSetupVolumes, EachStoredLevelPlaysAtItsVolumeAndOthersHaveNone) {
    // The levels run from 0 to 2, and the rows -1 and 3 test the neighbours just outside, which
    // give -1 for both volumes. At level 1 the two tables differ, 0.3 for music against 0.4 for
    // effects, so a mix-up between them shows.
    struct Case {
        int level;
        bool known;
        float music;
        float effects;
    } cases[] = {
        {-1, false, -1.0f, -1.0f}, {0, true, 0.0f, 0.0f},    {1, true, 0.3f, 0.4f},
        {2, true, 1.0f, 1.0f},     {3, false, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.known, QGameSetup::IsVolumeLevel(c.level)) << c.level;
        EXPECT_FLOAT_EQ(c.music, QGameSetup::MusicVolumeOf(c.level)) << c.level;
        EXPECT_FLOAT_EQ(c.effects, QGameSetup::EffectsVolumeOf(c.level)) << c.level;
    }
}

TEST_F(GameSetupTest, DefaultNamesComeFromTheTextsAndEmptyCountsAsMissing) {
    // The default name is this text, two spaces and the seat number counted from 0, so seat 2
    // becomes "Player  2".
    KEOMessages::SharedMessages()->SetValue("GameSetup.HumanPlayer", "Player");
    QGameSetup setup;
    EXPECT_EQ(setup.GetPlayerName(2), "Player  2");
    EXPECT_EQ(setup.GetProperties().GetValue("PlayerName_2"), "Player  2");
    // An empty name is treated like a missing one, so the next read gives the default again.
    setup.SetPlayerName(0, "");
    EXPECT_EQ(setup.GetPlayerName(0), "Player  0");
    setup.SetPlayerName(0, "Ada");
    EXPECT_EQ(setup.GetPlayerName(0), "Ada");
}

// An unusable state falls back to the default of its own seat, not to one common value. In the out
// of range row, 7 and -1 on seats 1 and 2 become computer players and 9 on seat 4 becomes closed;
// with the human on seat 0 and the 2 on seat 3 that makes four players.
TEST_F(GameSetupTest, PlayerCountAndDamagedSeatStates) {
    struct Case {
        const char* name;
        // Kept as text so that rows can hold what a number type could not, such as words, an empty
        // value or 4294967297, which is 2^32 + 1 and would turn into 1 if cut to 32 bits.
        const char* states[5];
        int count;
        PlayerState seat4;
    } cases[] = {
        {"mixed", {"1", "0", "2", "3", "1"}, 3, PLAYERSTATE_HUMAN},
        {"all playing", {"1", "2", "2", "2", "1"}, 5, PLAYERSTATE_HUMAN},
        {"out of range reads as default", {"1", "7", "-1", "2", "9"}, 4, PLAYERSTATE_CLOSED},
        {"no number reads as default", {"1", "cpu", "2", "", "x3"}, 3, PLAYERSTATE_CLOSED},
        // Numbers whose low 32 bits would make a seat state, 1 (human) and 2 (computer).
        {"beyond an int reads as default", {"1", "0", "2", "3", "4294967297"}, 2, PLAYERSTATE_CLOSED},
        {"below an int reads as default", {"1", "0", "2", "3", "-4294967294"}, 2, PLAYERSTATE_CLOSED},
    };
    for (const Case& c : cases) {
        QGameSetup setup(false);
        for (unsigned short seat = 0; seat < 5; ++seat)
            setup.GetProperties().SetValue(QGameSetup::PlayerStateKey(seat), c.states[seat]);
        // Capturing starts before the count, because reading the damaged states is what writes the
        // warnings.
        testing::internal::CaptureStdout();
        EXPECT_EQ(setup.GetPlayerCount(), c.count) << c.name;
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(setup.GetPlayerState(4), c.seat4) << c.name;
        // The row's name decides whether a warning is required, so a new row with unusable states
        // needs the word "default" in its name to be checked for it.
        if (std::string(c.name).find("default") != std::string::npos) {
            EXPECT_NE(log.find("WARN"), std::string::npos) << c.name;
        }
    }
}

TEST_F(GameSetupTest, SavedValuesLoadAgainAndResetRestoresDefaults) {
    {
        QGameSetup setup;
        setup.SetPlayerState(3, PLAYERSTATE_CPU);
        // Ampersand, quotes and spaces have to come back unchanged. The name is exactly eight
        // characters long, so the limit on stored names does not cut it.
        setup.SetPlayerName(1, "B & \"Co\"");
        setup.SetStars(17);
        setup.SetPlayerMale(true);
        setup.SetShopItemBought(QGameSetup::SHOP_ITEM_SLOT4, true);
        ASSERT_TRUE(setup.DoSave());
    }
    // Reads the file itself, which pins the line format "key = value" that the hand-written
    // profiles in the other tests rely on.
    EXPECT_NE(ProfileText().find("PlayerStars = 17\n"), std::string::npos) << ProfileText();
    EXPECT_NE(ProfileText().find("Bought_Slot4 = true\n"), std::string::npos);

    // The first setup is gone by now, so these values can only come from the file, which the
    // constructor reads without a call to DoLoad.
    QGameSetup loaded;
    EXPECT_EQ(loaded.GetPlayerState(3), PLAYERSTATE_CPU);
    EXPECT_EQ(loaded.GetPlayerName(1), "B & \"Co\"");
    EXPECT_EQ(loaded.GetStars(), 17);
    EXPECT_TRUE(loaded.IsPlayerMale());
    EXPECT_TRUE(loaded.IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT4));
    EXPECT_FALSE(loaded.IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT5));
    // Asking for an item that was never bought stores "false" under its key, as the other getters
    // do with their defaults.
    EXPECT_EQ(loaded.GetProperties().GetValue("Bought_Slot5"), "false");

    loaded.ResetProfile();
    EXPECT_EQ(loaded.GetStars(), 0);
    EXPECT_TRUE(loaded.GetAskTutorial());
    // The reset empties the properties rather than filling in defaults. The two entries are the
    // stars and the tutorial question, put there by the two reads just above.
    EXPECT_EQ(loaded.GetProperties().GetCount(), 2u);
}

TEST_F(GameSetupTest, PurchasesSurviveAChangeOfLanguage) {
    KEOMessages::SharedMessages()->SetValue("GameSetup.Slot4.Name", "Fiona");
    {
        QGameSetup setup;
        setup.SetShopItemBought(QGameSetup::SHOP_ITEM_SLOT4, true);
        ASSERT_TRUE(setup.DoSave());
    }
    // The shop title changes between save and load. The purchase is still found because its key is
    // built from the slot and not from the title.
    KEOMessages::SharedMessages()->SetValue("GameSetup.Slot4.Name", "Fiona la Grande");
    QGameSetup reloaded;
    EXPECT_TRUE(reloaded.IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT4));
}

TEST_F(GameSetupTest, PurchasesOfEarlierVersionsAreTakenOverOnce) {
    // Earlier versions keyed the purchase by the shop title in the language of the day.
    WriteProfile("Bought_Fiona = true\nBought_Theo = false\n");
    QGameSetup setup;
    // No shop titles are set in this test, so the link from the old key to seat 4 cannot come from
    // the current texts.
    EXPECT_TRUE(setup.IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT4));
    EXPECT_FALSE(setup.IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT5));
    // The old entry is gone once it has been taken over, and the save below must not bring it back
    // to the file.
    EXPECT_FALSE(setup.GetProperties().HasValue("Bought_Fiona"));
    EXPECT_EQ(setup.GetProperties().GetValue("Bought_Slot4"), "true");
    ASSERT_TRUE(setup.DoSave());
    EXPECT_EQ(ProfileText().find("Bought_Fiona"), std::string::npos);
}

TEST_F(GameSetupTest, EarlierPurchasesKeepTheirSeatWhenTodaysNamesAreSwapped) {
    // Today's texts give seat 4 the name that earlier versions shipped for seat 5, and the other
    // way round; an earlier purchase still belongs to the seat it was bought for, which the seat
    // it opened tells. Whatever the record, a seat shown as bought is open on the setup screen.
    KEOMessages::SharedMessages()->SetValue("GameSetup.Slot4.Name", "Theo");
    KEOMessages::SharedMessages()->SetValue("GameSetup.Slot5.Name", "Fiona");
    // Seats are numbered from 0 in the profile keys and from 1 in the slot names, so slot 4 goes
    // with PlayerState_3 and slot 5 with PlayerState_4.
    const unsigned short seat4 = 3;
    const unsigned short seat5 = 4;
    // With no seat state in the profile the earlier names decide: Fiona means slot 4 and Theo slot
    // 5. A stored state that shows one seat open outweighs the name, so "Bought_Theo" with
    // PlayerState_3 = 0 belongs to slot 4. With both bought and both seats open, each slot keeps
    // its purchase.
    const struct {
        const char* profile;
        bool slot4;
        bool slot5;
    } cases[] = {
        {"Bought_Fiona = true\nBought_Theo = false\n", true, false},
        {"Bought_Fiona = false\nBought_Theo = true\n", false, true},
        {"Bought_Theo = true\n", false, true},
        // Written under today's names: the opened seat names the buyer.
        {"Bought_Theo = true\nPlayerState_3 = 0\n", true, false},
        {"Bought_Fiona = true\nPlayerState_4 = 2\n", false, true},
        // Written under the earlier names, with the seat in use since.
        {"Bought_Theo = true\nPlayerState_4 = 1\n", false, true},
        {"Bought_Fiona = true\nPlayerState_3 = 0\n", true, false},
        {"Bought_Fiona = true\nBought_Theo = true\nPlayerState_3 = 0\nPlayerState_4 = 0\n", true, true},
    };
    for (const auto& c : cases) {
        // Taking over a purchase removes the old key, so the first question could change the
        // answer to the second. Both orders must give the same result, and the profile is written
        // anew for each.
        for (bool seat5First : {false, true}) {
            SCOPED_TRACE(std::string(c.profile) + (seat5First ? "asked for seat 5 first" : "asked for seat 4 first"));
            WriteProfile(c.profile);
            QGameSetup setup;
            if (seat5First) {
                EXPECT_EQ(c.slot5, setup.IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT5));
            }
            EXPECT_EQ(c.slot4, setup.IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT4));
            EXPECT_EQ(c.slot5, setup.IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT5));
            // This also covers the rows without any seat state: a bought seat must read as open
            // although its default is closed.
            EXPECT_EQ(c.slot4, setup.GetPlayerState(seat4) != PLAYERSTATE_CLOSED);
            EXPECT_EQ(c.slot5, setup.GetPlayerState(seat5) != PLAYERSTATE_CLOSED);
            EXPECT_FALSE(setup.GetProperties().HasValue("Bought_Theo"));
            EXPECT_FALSE(setup.GetProperties().HasValue("Bought_Fiona"));
        }
    }
}

TEST_F(GameSetupTest, SeatsMapToPlayers) {
    struct Case {
        const char* name;
        PlayerState states[5];
        bool male;
        // The seats that become players, in order. Seats that are off or closed are skipped and
        // the players close up, so in "three of five" player 1 sits on seat 2 and player 2 on seat
        // 4.
        std::vector<int> seats;
        // The character follows the seat and not the player's place in the list. The male setting
        // matters for seat 0 alone, and seat 0 keeps the owner's character even when the computer
        // plays it, as in "five".
        std::vector<CHARACTER> characters;
        std::vector<bool> cpu;
    } cases[] = {
        {"three of five",
         {PLAYERSTATE_HUMAN, PLAYERSTATE_OFF, PLAYERSTATE_CPU, PLAYERSTATE_CLOSED, PLAYERSTATE_CPU},
         false,
         {0, 2, 4},
         {CHARACTER_OWNER_FEMALE, CHARACTER_SEAT_3, CHARACTER_SEAT_5},
         {false, true, true}},
        {"four",
         {PLAYERSTATE_HUMAN, PLAYERSTATE_HUMAN, PLAYERSTATE_CPU, PLAYERSTATE_CPU, PLAYERSTATE_OFF},
         true,
         {0, 1, 2, 3},
         {CHARACTER_OWNER_MALE, CHARACTER_SEAT_2, CHARACTER_SEAT_3, CHARACTER_SEAT_4},
         {false, false, true, true}},
        {"five",
         {PLAYERSTATE_CPU, PLAYERSTATE_CPU, PLAYERSTATE_CPU, PLAYERSTATE_CPU, PLAYERSTATE_HUMAN},
         true,
         {0, 1, 2, 3, 4},
         {CHARACTER_OWNER_MALE, CHARACTER_SEAT_2, CHARACTER_SEAT_3, CHARACTER_SEAT_4, CHARACTER_SEAT_5},
         {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        QGameSetup setup(false);
        for (unsigned short seat = 0; seat < 5; ++seat) {
            setup.SetPlayerState(seat, c.states[seat]);
            // Each name carries its seat number, so the check below can tell from which seat a
            // player was made.
            setup.SetPlayerName(seat, "Seat" + std::to_string(seat));
        }
        setup.SetPlayerMale(c.male);
        GameData data(setup);
        EXPECT_TRUE(data.LoadData(setup));
        EXPECT_EQ(data.playerCount, c.characters.size()) << c.name;
        // An ASSERT, since the loop below indexes the players by the expected count and would run
        // past the end of a shorter list.
        ASSERT_EQ(data.GetPlayerCount(), c.characters.size()) << c.name;
        for (unsigned i = 0; i < c.characters.size(); ++i) {
            const Player& player = data.players[i];
            EXPECT_EQ(player.character, c.characters[i]) << c.name << " " << i;
            EXPECT_EQ(player.cpu, c.cpu[i]) << c.name << " " << i;
            EXPECT_EQ(player.name, "Seat" + std::to_string(c.seats[i])) << c.name << " " << i;
            EXPECT_EQ(player.coins, 2);
            EXPECT_TRUE(player.inRound);
            EXPECT_EQ(player.zooData.enclosures.size(), 4u);
        }
        EXPECT_TRUE(data.trucks.empty());
        EXPECT_EQ(data.selectedTruck, -1);
    }
}

namespace {

// Counts matches instead of only finding one, so a test can demand that a message appears exactly
// once. The search resumes one character after each hit, so overlapping matches count too.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Bytes as a damaged disk or a stray program leaves them: NULs, control bytes and text runs that
// happen to hold " = ".
std::string Garbage() {
    std::string bytes;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps around by definition.
    unsigned state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>((state >> 16) & 0xff));
        // Goes in at i = 0, 300 and so on up to 3900, 14 times in all. The lines look like entries
        // but hold control bytes, so a reader that only looked for " = " would accept them.
        if (i % 300 == 0) bytes += "\nJunk\x01Key = \x02value\n";
    }
    return bytes;
}

}  // namespace

// Damage costs only the lines it touches: a control byte inside the name loses that name, which
// falls back to "Player  0", while the 4 stars stay. A last line cut short, without its newline,
// is dropped but does not count as damage, so no copy is made.
TEST_F(GameSetupTest, DamagedProfilesKeepTheirGoodLinesAndACopyOfTheFile) {
    const std::string unknownKey = "PlayerStars = 4\nColour = teal\nPlayerName_0 = Ada\n";
    const std::string nulLine = "PlayerStars = 4\n" + std::string(3, '\0') + "\nPlayerName_0 = Ada\n";
    // In the row with the control byte the literal is split after \x07 because d and a are
    // hexadecimal digits and would otherwise become part of the escape.
    struct Case {
        const char* name;
        std::string file;
        bool damaged;
        int stars;
        const char* nameOfSeat0;
        Standing standing;
        const char* copy;  // the name the damaged file is kept under
    } cases[] = {
        {"clean", "PlayerStars = 4\nPlayerName_0 = Ada\nBought_Fiona = true\n", false, 4, "Ada", Standing::NOTHING,
         nullptr},
        {"cut inside its last line", "PlayerStars = 4\nPlayerName_0 = Ada\nMusicVol", false, 4, "Ada",
         Standing::NOTHING, nullptr},
        {"random bytes around good lines", Garbage() + "\nPlayerStars = 4\nPlayerName_0 = Ada\n" + Garbage(), true, 4,
         "Ada", Standing::NOTHING, FIRST_COPY},
        {"only NUL bytes", std::string(4096, '\0'), true, 0, "Player  0", Standing::NOTHING, FIRST_COPY},
        {"a control byte inside a value",
         "PlayerStars = 4\nPlayerName_0 = A\x07"
         "da\n",
         true, 4, "Player  0", Standing::NOTHING, FIRST_COPY},
        {"a key the profile does not know", unknownKey, true, 4, "Ada", Standing::NOTHING, FIRST_COPY},
        {"a key the profile does not know, an earlier copy standing", unknownKey, true, 4, "Ada",
         Standing::EARLIER_COPY, SECOND_COPY},
        {"NUL bytes, a link to another file standing", nulLine, true, 4, "Ada", Standing::LINK_TO_NOTES, SECOND_COPY},
        {"NUL bytes, a link to nowhere standing", nulLine, true, 4, "Ada", Standing::LINK_TO_NOWHERE, SECOND_COPY},
        {"clean, an earlier copy standing", "PlayerStars = 4\nPlayerName_0 = Ada\n", false, 4, "Ada",
         Standing::EARLIER_COPY, nullptr},
    };
    KEOMessages::SharedMessages()->SetValue("GameSetup.HumanPlayer", "Player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so what the previous one left would otherwise change the
        // names that are free and the listing at the end.
        Empty();
        Plant(c.standing);
        WriteFile("GameSetup.profile", c.file);
        // The capture spans both loads and the save, so the counts below show that a second
        // reading does not repeat the warning and that the copy is reported once.
        testing::internal::CaptureStdout();
        QGameSetup setup;
        // The main menu reads the profile again each time it is built.
        setup.DoLoad();
        EXPECT_EQ(setup.GetStars(), c.stars);
        EXPECT_EQ(setup.GetPlayerName(0), c.nameOfSeat0);
        ASSERT_TRUE(setup.DoSave());
        const std::string log = testing::internal::GetCapturedStdout();

        EXPECT_EQ(Count(log, "WARN"), c.damaged ? 1 : 0) << log;
        EXPECT_EQ(Count(log, folder + "/GameSetup.profile' is damaged"), c.damaged ? 1 : 0) << log;
        std::set<std::string> entries = EntriesOf(c.standing);
        entries.insert("GameSetup.profile");
        if (c.copy) {
            entries.insert(c.copy);
            // The copy must match the damaged file byte for byte, with the parts the loader threw
            // away.
            EXPECT_EQ(FileText(c.copy), c.file);
            EXPECT_EQ(Count(log, std::string("kept beside it as '") + c.copy + "' before it is next saved."), 1) << log;
            EXPECT_EQ(Count(log, "INFO   The damaged profile is kept as '" + folder + "/" + c.copy + "'.\n"), 1) << log;
        }
        EXPECT_EQ(Entries(), entries) << "nothing but the copy is made, and no temporary file is left";
        ExpectKept(c.standing);
        // What is written back is text of known keys only.
        const std::string saved = ProfileText();
        EXPECT_TRUE(saved.find("Junk") == std::string::npos && saved.find("Colour") == std::string::npos) << saved;
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
        // negative and fail the comparison.
        for (char byte : saved) EXPECT_TRUE(byte == '\n' || static_cast<unsigned char>(byte) >= 0x20);
    }
}

TEST_F(GameSetupTest, TheCopyOfADamagedProfileIsMadeOnceAndNeverReplaced) {
    const std::string firstDamage = "PlayerStars = 4\nColour = teal\n";
    WriteFile("GameSetup.profile", firstDamage);
    {
        QGameSetup setup;
        // The value changes before the first save, yet the copy checked below must hold the bytes
        // that were on disk and not the new state.
        setup.SetStars(5);
        ASSERT_TRUE(setup.DoSave());
        // The file is whole again: the next saves of this run and the next run copy nothing.
        setup.SetStars(6);
        ASSERT_TRUE(setup.DoSave());
        setup.DoLoad();
        ASSERT_TRUE(setup.DoSave());
    }
    EXPECT_EQ(FileText(FIRST_COPY), firstDamage);
    EXPECT_FALSE(Exists(SECOND_COPY));
    EXPECT_NE(ProfileText().find("PlayerStars = 6\n"), std::string::npos) << ProfileText();

    // A later damage finds the earlier copy there and keeps its own copy beside it.
    const std::string laterDamage("PlayerStars = 9\n\0\0\0\n", 20);
    WriteFile("GameSetup.profile", laterDamage);
    QGameSetup again;
    EXPECT_EQ(again.GetStars(), 9);
    ASSERT_TRUE(again.DoSave());
    EXPECT_EQ(FileText(FIRST_COPY), firstDamage);
    EXPECT_EQ(FileText(SECOND_COPY), laterDamage);
    EXPECT_EQ(ProfileText().find('\0'), std::string::npos);
    EXPECT_EQ(Entries(), std::set<std::string>({"GameSetup.profile", FIRST_COPY, SECOND_COPY}));
}

// The load names the copy it means to make; something that takes that name before the save
// pushes the copy on to the next free one, and the save names where it went.
TEST_F(GameSetupTest, ANameTakenBetweenLoadAndSaveGivesWayToTheNextFreeOne) {
    const std::string damaged = "PlayerStars = 4\nColour = teal\n";
    WriteFile("GameSetup.profile", damaged);
    testing::internal::CaptureStdout();
    QGameSetup setup;
    // Planted after the constructor has read the file and before the save. A link to nowhere is
    // the hard case, since a check that follows links would call the name free.
    Plant(Standing::LINK_TO_NOWHERE);
    setup.SetStars(5);
    ASSERT_TRUE(setup.DoSave());
    const std::string log = testing::internal::GetCapturedStdout();
    // The warning was written at load time and so still gives the first name, while the message
    // from the save gives the second.
    EXPECT_EQ(Count(log, std::string("kept beside it as '") + FIRST_COPY + "' before it is next saved."), 1) << log;
    EXPECT_EQ(Count(log, "INFO   The damaged profile is kept as '" + folder + "/" + SECOND_COPY + "'.\n"), 1) << log;
    ExpectKept(Standing::LINK_TO_NOWHERE);
    EXPECT_EQ(FileText(SECOND_COPY), damaged);
    EXPECT_NE(ProfileText().find("PlayerStars = 5\n"), std::string::npos) << ProfileText();
}

// The names a copy may take are bounded; with all of them taken the damaged file is not saved
// over, the player is told as for any failed save, and a name that comes free lets the save go on.
TEST_F(GameSetupTest, ADamagedProfileIsNotSavedWhileNoNameIsFreeForItsCopy) {
    const unsigned names = KEOProfile::DAMAGED_COPY_NAMES;
    // At least two names are needed for the last one to differ from the first.
    ASSERT_GE(names, 2u);
    // Number 0 is the bare name and the others add a dot and the number, so the valid numbers run
    // from 0 to names - 1.
    const auto copyName = [](unsigned number) {
        return std::string(FIRST_COPY) + (number == 0 ? "" : "." + std::to_string(number));
    };
    const std::string lastCopy = copyName(names - 1);
    // Each file gets its own text, so the check further down would notice any one of them being
    // replaced.
    for (unsigned number = 0; number < names; ++number) WriteFile(copyName(number), "copy " + std::to_string(number));
    const std::string damaged = "PlayerStars = 4\nColour = teal\n";
    WriteFile("GameSetup.profile", damaged);

    testing::internal::CaptureStdout();
    QGameSetup setup;
    setup.SetStars(7);
    EXPECT_FALSE(setup.DoSave());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count(log, std::string("every name for a copy beside it, '") + FIRST_COPY + "' to '" + lastCopy +
                             "', is taken"),
              1)
        << log;
    EXPECT_EQ(Count(log, "ERROR  Could not save '" + folder +
                             "/GameSetup.profile': every name for a copy of the "
                             "damaged file, '" +
                             folder + "/" + FIRST_COPY + "' to '" + folder + "/" + lastCopy + "', is taken"),
              1)
        << log;
    // The failed save leaves the changes marked as unsaved and the new value in memory, which the
    // second save needs.
    EXPECT_TRUE(setup.HasUnsavedChanges());
    EXPECT_EQ(setup.GetStars(), 7);
    EXPECT_EQ(ProfileText(), damaged);
    // The first number past the range: the search must stop at the bound and not make one more
    // name.
    EXPECT_FALSE(Exists(copyName(names)));
    for (unsigned number = 0; number < names; ++number)
        EXPECT_EQ(FileText(copyName(number)), "copy " + std::to_string(number)) << number;

    // The last name is the one set free, so the save has to look through the whole range to find
    // it. The same setup object then saves without loading again.
    std::remove((folder + "/" + lastCopy).c_str());
    ASSERT_TRUE(setup.DoSave());
    EXPECT_FALSE(setup.HasUnsavedChanges());
    EXPECT_EQ(FileText(lastCopy), damaged);
    EXPECT_NE(ProfileText().find("PlayerStars = 7\n"), std::string::npos) << ProfileText();
}

// A stored name is cut to eight characters, so "Adelheidi" with nine loses its last letter.
// Default names are left whole although "Player  0" has nine and "Spieler  0" ten, and the latter
// is kept even while the current text is "Player".
TEST_F(GameSetupTest, StoredNamesLongerThanATypedOneAreCutOnLoad) {
    struct Case {
        const char* name;
        std::string stored;
        std::string shown;
    } cases[] = {
        {"typed name", "Ada", "Ada"},
        {"as long as a typed one may be", "Adelheid", "Adelheid"},
        {"one character more", "Adelheidi", "Adelheid"},
        {"five thousand characters", std::string(5000, 'x'), "xxxxxxxx"},
        {"the default name", "Player  0", "Player  0"},
        {"the default name of another language", "Spieler  0", "Spieler  0"},
    };
    KEOMessages::SharedMessages()->SetValue("GameSetup.HumanPlayer", "Player");
    for (const Case& c : cases) {
        WriteProfile("PlayerName_0 = " + c.stored + "\n");
        QGameSetup setup;
        EXPECT_EQ(setup.GetPlayerName(0), c.shown) << c.name;
        // The stored property is checked too, since the cut has to reach the value itself and not
        // only what the getter returns.
        EXPECT_EQ(setup.GetProperties().GetValue("PlayerName_0"), c.shown) << c.name;
    }
}
