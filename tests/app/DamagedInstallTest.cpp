// The real game started from a copy of the bundle with one needed file damaged: a damaged text
// file gives way to the other language, every other needed file ends the start with the
// damaged-install report naming it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "app/InstallCheck.h"
#include "app/QuillabeeApplication.h"
#include "core/KEORandom.h"
#include "gfx/KEOBitmapFont.h"
#include "menus/MenuMain.h"
#include "resources/KEOMessages.h"
#include "resources/KEOResourceManager.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"

namespace {

namespace fs = std::filesystem;

enum Damage { MISSING, EMPTY, GARBAGE, CUT_SHORT, UTF16, FOLDER };

const char* DamageName(Damage damage) {
    static const char* const NAMES[] = {"Missing", "Empty", "Garbage", "CutShort", "Utf16", "Folder"};
    return NAMES[damage];
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The same 20 KB on every run.
std::string Garbage() {
    std::mt19937 random(45);
    std::string bytes(20000, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// One-byte text as UTF-16, little-endian with its byte order mark, as an editor saves it.
std::string Utf16(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// The bundle as hard links: a file is damaged by putting another in place of its link, so the
// original stays whole.
void CopyBundle(const fs::path& bundle) {
    fs::remove_all(bundle);
    fs::copy(KEO_TEST_BUNDLE, bundle, fs::copy_options::recursive | fs::copy_options::create_hard_links);
}

void ReplaceFile(const fs::path& target, const std::string& bytes) {
    fs::remove(target);
    WriteBytes(target, bytes);
}

void MakeDamagedBundle(const fs::path& bundle, const std::string& file, Damage damage) {
    CopyBundle(bundle);
    const fs::path target = bundle / file;
    const std::string original = ReadBytes(target);
    fs::remove(target);
    switch (damage) {
        case MISSING: break;
        case EMPTY: WriteBytes(target, ""); break;
        case GARBAGE: WriteBytes(target, Garbage()); break;
        case CUT_SHORT: WriteBytes(target, original.substr(0, 300)); break;
        case UTF16: WriteBytes(target, Utf16(original)); break;
        case FOLDER: fs::create_directory(target); break;
    }
}

struct StartCase {
    const char* file;
    Damage damage;
    // The environment's language; the damaged text file is that language's.
    const char* language;
    // Empty when the game ends with the report; else the other language's play button.
    const char* playButton;
};

std::string CaseName(const testing::TestParamInfo<StartCase>& info) {
    std::string name;
    for (const char* c = info.param.file; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name + "_" + DamageName(info.param.damage);
}

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.file << " " << DamageName(c.damage); }

std::vector<StartCase> Cases() {
    struct Needed {
        const char* file;
        bool text;
        const char* language;
        const char* playButton;
    } needed[] = {
        {"quillabee_en.messages", true, "en", "Spielen"},
        {"quillabee_de.messages", true, "de", "Play"},
        {"resources.xml", true, "en", ""},
        {"game_font.xml", true, "en", ""},
        {"game_font.png", false, "en", ""},
        {"main_button_norm.tex", false, "en", ""},
        {"PublisherLogo.tex", false, "en", ""},
    };
    std::vector<StartCase> cases;
    for (const Needed& n : needed) {
        for (Damage damage : {MISSING, EMPTY, GARBAGE, CUT_SHORT, UTF16, FOLDER}) {
            if (damage == UTF16 && !n.text) continue;
            cases.push_back({n.file, damage, n.language, n.playButton});
        }
    }
    return cases;
}

const char* const LANGUAGE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
const char* const PROFILE_TEXT = "PlayerName_0 = Ada\nPlayerStars = 7\n";

// A bundle and a home of the test's own, chosen through the environment as a player's would be.
class DamagedBundleTest : public HeadlessApp {
protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) c = c == '/' ? '-' : c;
        root = fs::path(KEO_TEST_BUNDLE).parent_path() / "test-home" / "damaged" / name;
        fs::remove_all(root);
        fs::create_directories(root / "home" / "quillabee");
        WriteBytes(Profile(), PROFILE_TEXT);
        setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
        setenv("QUILLABEE_BUNDLE", (root / "bundle").c_str(), 1);
        for (const char* variable : LANGUAGE_VARIABLES) unsetenv(variable);
    }

    void TearDown() override {
        HeadlessApp::TearDown();
        unsetenv("QUILLABEE_BUNDLE");
    }

    fs::path Profile() const { return root / "home" / "quillabee" / "GameSetup.profile"; }

    // Launches with the log and the report captured; a seed, when given, is set before the
    // main menu is built.
    void LaunchCaptured(const char* language, int seed = -1) {
        setenv("LANGUAGE", language, 1);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        launched = Launch([] { return new QuillabeeApplication(); });
        if (launched && seed >= 0) KEO_RandomSeed(static_cast<unsigned>(seed));
        if (launched) harness->Wait(900);
        errors = testing::internal::GetCapturedStderr();
        log = testing::internal::GetCapturedStdout();
    }

    static MenuMain* Main() {
        return keoMenuManager ? dynamic_cast<MenuMain*>(keoMenuManager->GetMenu("Main")) : nullptr;
    }

    fs::path root;
    bool launched = false;
    std::string log;
    std::string errors;
};

class DamagedInstallTest : public DamagedBundleTest, public testing::WithParamInterface<StartCase> {};

TEST_P(DamagedInstallTest, GivesWayToTheOtherLanguageOrEndsNamingTheFile) {
    const StartCase& c = GetParam();
    MakeDamagedBundle(root / "bundle", c.file, c.damage);
    ASSERT_NO_FATAL_FAILURE(LaunchCaptured(c.language));
    const std::string quoted = std::string("'") + c.file + "'";

    if (*c.playButton == '\0') {
        EXPECT_TRUE(harness->IsTerminated()) << log;
        EXPECT_EQ(1, harness->GetExitStatus());
        EXPECT_NE(std::string::npos, errors.find("installation is damaged")) << errors;
        EXPECT_NE(std::string::npos, errors.find(quoted)) << errors;
        EXPECT_EQ(PROFILE_TEXT, ReadBytes(Profile())) << "a broken install never saves";
        return;
    }

    ASSERT_TRUE(launched) << errors << log;
    ASSERT_FALSE(harness->IsTerminated()) << errors << log;
    EXPECT_NE(std::string::npos, log.find("ERROR")) << log;
    EXPECT_NE(std::string::npos, log.find(quoted)) << log;
    EXPECT_NE(std::string::npos, log.find("WARN   The texts are shown from")) << log;
    EXPECT_EQ(0u, InstallCheck::CountMissingTexts(*KEOMessages::SharedMessages()))
        << "a needed text would show as its key";
    MenuMain* menu = Main();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(c.playButton, menu->GetButton(MenuMain::BUTTON_PLAY)->GetText());

    harness->Tap(382, 32);
    harness->Wait(700);
    EXPECT_TRUE(keoMenuManager->IsOpen("GameSetup")) << "the play button takes a tap";
}

INSTANTIATE_TEST_SUITE_P(NeededFiles, DamagedInstallTest, testing::ValuesIn(Cases()), CaseName);

// The message files are ISO-8859-1, which the fonts draw one byte a glyph; one saved as UTF-8
// by an editor is told with its first such line and read as UTF-8, so the umlauts stay.
TEST_F(DamagedBundleTest, AGermanTextFileWrittenInUtf8KeepsItsUmlauts) {
    CopyBundle(root / "bundle");
    const fs::path german = root / "bundle" / "quillabee_de.messages";
    const std::string latin1 = ReadBytes(german);
    std::string utf8;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    ReplaceFile(german, utf8);
    std::string::size_type firstAccent = 0;
    while (firstAccent < latin1.size() && static_cast<unsigned char>(latin1[firstAccent]) < 0x80) ++firstAccent;
    ASSERT_LT(firstAccent, latin1.size()) << "the German texts have umlauts";
    const long firstLine = 1 + std::count(latin1.begin(), latin1.begin() + firstAccent, '\n');

    // The encyclopedia shows the zebra first.
    ASSERT_NO_FATAL_FAILURE(LaunchCaptured("de", 3));
    ASSERT_TRUE(launched);
    ASSERT_FALSE(harness->IsTerminated()) << errors;
    EXPECT_NE(std::string::npos, log.find("WARN   The texts '" + german.string() + "' are written in UTF-8")) << log;
    EXPECT_NE(std::string::npos, log.find("(line " + std::to_string(firstLine) + " shows it)")) << log;
    EXPECT_EQ(std::string::npos, log.find("instead")) << "the German texts are whole";
    const std::string zebra = KEOMessages::SharedMessages()->GetMessage("Encyclopedia.Zebra");
    EXPECT_NE(std::string::npos, zebra.find("Zebras k\xF6nnen")) << zebra;
    for (const char* id : {"default_font", "game_font"}) {
        KEOBitmapFont* font =
            dynamic_cast<KEOBitmapFont*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
        ASSERT_NE(nullptr, font);
        EXPECT_GT(font->GetCharInfo(0xF6).xAdvance, 0) << id << " draws the umlaut";
    }
    Capture("damaged-install-utf8-german.png");
}

}  // namespace
