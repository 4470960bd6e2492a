/*
 * Supplies the text tests with data and measurements: message files parsed by the property
 * reader's rules, a table of the places each text is drawn, and font and picture sizes taken from
 * the bundle's own files. LoadMessageFile keeps the raw bytes and lines next to the parsed keys
 * and values, so a test can judge the file's form as well as its content. The table of layouts is
 * also the source of the key list. FontMetrics and Catalogue have to be loaded before they can
 * answer, and the line count for wrapped texts rests on the font's string widths. Unreadable input
 * is reported through a return value or the found flag.
 */
#include "TextsSupport.h"

#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace texts {

namespace {

// Holds no line break and no carriage return. LoadMessageFile has already cut the lines at the
// line feed, and a carriage return at the end of a line stays in the value.
const char* const BLANKS = " \t";

// Cuts blanks at both ends and keeps those inside: "  a b " becomes "a b".
std::string Trim(const std::string& s) {
    const std::string::size_type first = s.find_first_not_of(BLANKS);
    // Without this a string of nothing but blanks would reach substr with npos as its start, which
    // throws.
    if (first == std::string::npos) return std::string();
    // Last minus first plus one is the length: for "  a b " first is 2 and last is 4, so 3
    // characters are taken.
    return s.substr(first, s.find_last_not_of(BLANKS) - first + 1);
}

// The property reader's value rules: trimmed, line breaks dropped, then "{n}" made a line break.
std::string ValueAsRead(const std::string& raw) {
    // The order of steps matters. Trimming comes first, so blanks next to a "{n}" at either end of
    // the value survive. Real line breaks are dropped before the markers are turned into new ones,
    // since the other way round would drop those too.
    std::string value;
    for (char c : Trim(raw))
        if (c != '\n') value += c;
    // Each marker shrinks from three characters to one, and the search goes on right behind the
    // new line break. In "a{n}b" the marker is found at 1, the value becomes "a\nb" and the next
    // search starts at 2.
    std::string::size_type at = 0;
    while ((at = value.find("{n}", at)) != std::string::npos) {
        value.replace(at, 3, "\n");
        at += 1;
    }
    return value;
}

// Returns false only if the file can't be opened, and then leaves contents as it was. An empty
// file counts as read, so callers check the size before they look into the bytes.
bool ReadAll(const std::string& path, std::string& contents) {
    // Binary mode keeps each byte as stored. In text mode some platforms would turn carriage
    // return and line feed into one character, which would hide wrong line ends and damage picture
    // headers.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Reads four bytes with the highest first, as PNG stores its numbers: 00 00 01 E0 gives 480. The
// caller must have checked that at + 3 lies inside the string.
unsigned ReadBigEndian32(const std::string& b, std::size_t at) {
    // The step through unsigned char is needed where char is signed: a byte such as E0 would
    // otherwise be widened as a negative number and set the upper bits of the result.
    return (unsigned(static_cast<unsigned char>(b[at])) << 24) |
           (unsigned(static_cast<unsigned char>(b[at + 1])) << 16) |
           (unsigned(static_cast<unsigned char>(b[at + 2])) << 8) | unsigned(static_cast<unsigned char>(b[at + 3]));
}

// The counterpart with the lowest byte first, used for the two texture formats: E0 01 00 00 gives
// 480. The same bounds check is left to the caller.
unsigned ReadLittleEndian32(const std::string& b, std::size_t at) {
    return unsigned(static_cast<unsigned char>(b[at])) | (unsigned(static_cast<unsigned char>(b[at + 1])) << 8) |
           (unsigned(static_cast<unsigned char>(b[at + 2])) << 16) |
           (unsigned(static_cast<unsigned char>(b[at + 3])) << 24);
}

// A missing attribute, or one that isn't a number, leaves value untouched and so gives 0. The
// caller can't tell this from a stored 0.
int IntAttribute(const TiXmlElement* e, const char* name) {
    int value = 0;
    e->QueryIntAttribute(name, &value);
    return value;
}

// Unlike BLANKS this includes the line break. The set has to match the delimiters WrappedLineCount
// searches for, or the words checked for width would differ from the pieces that get wrapped.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

// The path comes from a macro set at compile time, so the tests read the bundle they were built
// for, whatever the working directory.
std::string BundleDir() { return KEO_TEST_BUNDLE; }

// Climbs three levels: fixtures, bundle, tests, then the root. The macro's path must not end in a
// slash, because the first parent_path would then only remove the slash and the result would be
// the tests folder.
std::string SourceRoot() {
    // The fixtures folder is tests/bundle/fixtures of the source tree.
    return std::filesystem::path(KEO_TEST_FIXTURES).parent_path().parent_path().parent_path().string();
}

// The codes become part of the file names in LoadMessageFile, so a further language here makes the
// tests ask for a further message file.
const std::vector<std::string>& Languages() {
    static const std::vector<std::string> languages = {"en", "de"};
    return languages;
}

// Parses one language's file in two passes: first all lines are stored, then the key lines among
// them are split. Keys are kept in file order with repeats, which lets a test notice a key defined
// twice, while the map of texts can hold just one value for each key.
MessageFile LoadMessageFile(const std::string& language) {
    MessageFile file;
    file.path = BundleDir() + "/quillabee_" + language + ".messages";
    file.found = ReadAll(file.path, file.bytes);
    // The path is already set at this point, so a failing test can still name the file that was
    // not there.
    if (!file.found) return file;

    std::string::size_type start = 0;
    // A line feed ends a line rather than separating two, so "a\nb\n" gives two lines and no empty
    // third one. An empty line in the middle is kept, so that the index plus one remains the line
    // number in test messages.
    while (start < file.bytes.size()) {
        std::string::size_type end = file.bytes.find('\n', start);
        // The last line may lack its line feed; it then runs to the end of the bytes, and the
        // start computed from it ends the loop.
        if (end == std::string::npos) end = file.bytes.size();
        file.lines.push_back(file.bytes.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string& line : file.lines) {
        // Only a '#' in the first column marks a comment. With a blank before it the line is
        // treated as a key line.
        if (line.empty() || line[0] == '#') continue;
        // The first '=' divides key and value, so a text may hold further ones: "A=b=c" gives the
        // key "A" and the text "b=c".
        const std::string::size_type equals = line.find('=');
        // A line without '=' adds no key, but it remains in the stored lines, where the key tests
        // report it.
        if (equals == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, equals));
        file.keys.push_back(key);
        // If a key comes twice, the later text replaces the earlier one, while both entries remain
        // in the list of keys.
        file.texts[key] = ValueAsRead(line.substr(equals + 1));
    }
    return file;
}

// Margins: a centred caption keeps 6 pixels to each side of its button so it never touches the
// rounded border; texts placed at an offset keep that offset plus a few pixels to the far edge.
const std::vector<TextLayout>& TextLayouts() {
    using K = TextKind;
    using F = FontUse;
    // Positions the game draws at, from the screens' layouts.
    // The confirm dialog's words stay inside its picture's light field, which ends at y 128.
    const int dialogTextHeight = 128 - 30 - 4;   // a question's text starts at y 30
    // Gives 110 pixels, 16 more than the 94 of a question, because a notice starts 16 pixels
    // higher in the same picture. The save notice's row takes another 22 off for the line it
    // leaves free.
    const int noticeTextHeight = 128 - 14 - 4;   // a notice's text starts at y 14
    // Gives 136 pixels: the space from the text's start down to the Continue button, less 4 pixels
    // of air.
    const int tutorialBoxHeight = 160 - 20 - 4;  // tutorial box: text at y 20, Continue at y 160
    const int manualBoxHeight = 1000;            // keeps a text's buffer inside texture limits

    // One row stands for one place where a text is drawn, so a key can have several rows:
    // "GameSetup.Slot4.Name" has three, for the portrait, the shop bar and the purchase dialog.
    // Next to a picture's name the number is a margin, such as 12 for 6 pixels on each side of a
    // caption; with nullptr it is the room itself, such as 312 - 75 - 8 = 229 in the shop bar. A
    // key added or dropped here also changes the count of 133 that TextsKeysTest expects.
    static const std::vector<TextLayout> layouts = {
        {"MainMenu.PlayButton", K::OneLine, F::Either, "main_button_norm.png", 12, nullptr, 0, "", "main menu button"},
        {"MainMenu.ShopButton", K::OneLine, F::Either, "main_button_norm.png", 12, nullptr, 0, "", "main menu button"},
        {"MainMenu.OptionsButton", K::OneLine, F::Either, "main_button_norm.png", 12, nullptr, 0, "",
         "main menu and pause menu button"},
        {"MainMenu.HelpButton", K::OneLine, F::Either, "main_button_norm.png", 12, nullptr, 0, "",
         "main menu and pause menu button"},
        // Options labels start at x 180; the screen's panel ends at x 473.
        {"MainMenu.Options.MusicVolume", K::OneLine, F::Game, nullptr, 285, nullptr, 0, "", "options label"},
        {"MainMenu.Options.SoundVolume", K::OneLine, F::Game, nullptr, 285, nullptr, 0, "", "options label"},
        {"MainMenu.Options.Tutorial", K::OneLine, F::Game, nullptr, 285, nullptr, 0, "", "options label"},

        // Seat names stand at x 15 of the portrait; a default name gets two blanks and a digit.
        {"GameSetup.HumanPlayer", K::OneLine, F::Either, "game_player_2.png", 20, nullptr, 0, "  4", "seat portrait"},
        {"GameSetup.Play", K::OneLine, F::Either, "main_button2_norm", 12, nullptr, 0, "", "setup play button"},
        {"GameSetup.Slot2.Name", K::OneLine, F::Either, "game_player_2.png", 20, nullptr, 0, "", "seat portrait"},
        {"GameSetup.Slot3.Name", K::OneLine, F::Either, "game_player_3.png", 20, nullptr, 0, "", "seat portrait"},
        {"GameSetup.Slot4.Name", K::OneLine, F::Either, "game_player_4.png", 20, nullptr, 0, "", "seat portrait"},
        {"GameSetup.Slot5.Name", K::OneLine, F::Either, "game_player_5.png", 20, nullptr, 0, "", "seat portrait"},
        // The shop bar shows the name from x 75 to its price at x 312.
        {"GameSetup.Slot4.Name", K::OneLine, F::Either, nullptr, 312 - 75 - 8, nullptr, 0, "", "shop bar"},
        {"GameSetup.Slot5.Name", K::OneLine, F::Either, nullptr, 312 - 75 - 8, nullptr, 0, "", "shop bar"},
        // The purchase dialog draws the name 70 pixels into its panel.
        {"GameSetup.Slot4.Name", K::OneLine, F::Either, "startscreen_textfield.png", 80, nullptr, 0, "",
         "purchase dialog"},
        {"GameSetup.Slot5.Name", K::OneLine, F::Either, "startscreen_textfield.png", 80, nullptr, 0, "",
         "purchase dialog"},

        {"InfoDialog.InfoMinPlayers.Msg", K::Wrapped, F::Either, "startscreen_textfield.png", 40, nullptr,
         dialogTextHeight, "", "confirm dialog"},
        {"InfoDialog.ReallyResetProfile", K::Wrapped, F::Either, "startscreen_textfield.png", 40, nullptr,
         dialogTextHeight, "", "confirm dialog"},
        // The save notice's words leave the last line above the button to the data folder.
        {"InfoDialog.ProfileNotSaved", K::Wrapped, F::Game, "startscreen_textfield.png", 40, nullptr,
         noticeTextHeight - 22, "", "save notice"},
        {"ReallyQuit.YesButton", K::OneLine, F::Either, "dialog_button2_norm", 12, nullptr, 0, "",
         "confirm dialog button"},
        {"ReallyQuit.CancelButton", K::OneLine, F::Either, "dialog_button2_norm", 12, nullptr, 0, "",
         "confirm dialog button"},

        // The notice banner centres with one font and draws with the other.
        {"GameOver.Message", K::OneLine, F::Either, "dialog_round_info", 20, nullptr, 0, "", "notice banner"},
        {"GameOver.ContinueBtn", K::OneLine, F::Either, "main_button_norm.png", 12, nullptr, 0, "", "game-over button"},
        {"GameOver.Dialog.Title", K::OneLine, F::Game, "gameover_dialog", 20, nullptr, 0, "", "bonus panel title"},
        // Bonus labels stand at x 30, their values at x 230.
        {"GameOver.Dialog.Rang", K::OneLine, F::Either, nullptr, 195, nullptr, 0, "", "bonus label"},
        {"GameOver.Dialog.VisitorPoints", K::OneLine, F::Either, nullptr, 195, nullptr, 0, "", "bonus label"},
        {"GameOver.Dialog.Bonus.MaxVisitor", K::OneLine, F::Either, nullptr, 195, nullptr, 0, "", "bonus label"},
        {"GameOver.Dialog.Bonus.4Player", K::OneLine, F::Either, nullptr, 195, nullptr, 0, "", "bonus label"},
        {"GameOver.Dialog.Bonus.5Player", K::OneLine, F::Either, nullptr, 195, nullptr, 0, "", "bonus label"},
        {"GameOver.Dialog.StarsOverall", K::OneLine, F::Either, nullptr, 195, nullptr, 0, "", "bonus label"},

        {"ingame.NewRoundInfo", K::OneLine, F::Either, "dialog_round_info", 20, nullptr, 0, "", "notice banner"},
        {"ingame.QuitGame", K::OneLine, F::Either, "main_button_norm.png", 12, nullptr, 0, "", "pause menu button"},
        {"ingame.SwapAnimals", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "hint box"},
        {"ingame.SwapAnimals.ChooseTarget", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "",
         "hint box"},

        // Money-action rows: the label at x 120, the first coin of the price at x 219, 229 or 239.
        {"MoneyAction.Expand", K::OneLine, F::Either, nullptr, 219 - 120 - 3, nullptr, 0, "", "money-action row"},
        {"MoneyAction.Move", K::OneLine, F::Either, nullptr, 239 - 120 - 3, nullptr, 0, "", "money-action row"},
        {"MoneyAction.Swap", K::OneLine, F::Either, nullptr, 239 - 120 - 3, nullptr, 0, "", "money-action row"},
        {"MoneyAction.Buy", K::OneLine, F::Either, nullptr, 229 - 120 - 3, nullptr, 0, "", "money-action row"},
        {"MoneyAction.Release", K::OneLine, F::Either, nullptr, 229 - 120 - 3, nullptr, 0, "", "money-action row"},
        {"MoneyActionExecute.Move.DragToTarget", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame",
         8, "", "hint box"},
        {"MoneyActionExecute.Move.Info", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "",
         "hint box"},
        {"MoneyActionExecute.Move.Text", K::Wrapped, F::Either, "startscreen_textfield.png", 40, nullptr,
         dialogTextHeight, "", "confirm dialog"},
        {"MoneyActionExecute.Sell.Text", K::Wrapped, F::Either, "startscreen_textfield.png", 40, nullptr,
         dialogTextHeight, "", "confirm dialog"},
        {"MoneyActionExecute.Swap.Text", K::Wrapped, F::Either, "startscreen_textfield.png", 40, nullptr,
         dialogTextHeight, "", "confirm dialog"},

        {"Tutorial.1", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.2", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.3", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.4", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.5", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.6", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.7", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.8", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.9", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.10", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.11", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.12", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.13", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.14", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.15", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.16", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.17", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.18", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.19", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.20", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.21", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.22", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.23", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.24", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.25", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.26", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.27", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.28", K::Wrapped, F::Default, "dialoginfo_ingame", 30, "dialoginfo_ingame", 8, "", "floating text"},
        {"Tutorial.29", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.30", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.31", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.32", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.40", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.41", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.42", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        {"Tutorial.43", K::Wrapped, F::Game, "dialog_ingame", 40, nullptr, tutorialBoxHeight, "", "tutorial box"},
        // The caption starts 25 pixels into the Continue picture.
        {"Tutorial.PlayTutorialDialog.Continue", K::OneLine, F::Game, "dialog_button2_norm", 30, nullptr, 0, "",
         "tutorial Continue button"},
        {"Tutorial.PlayTutorialDialog.Text", K::Wrapped, F::Either, "startscreen_textfield.png", 40, nullptr,
         dialogTextHeight, "", "confirm dialog"},

        // The encyclopedia panel: title at +20/+35, text at +20/+75, wrapped to its width - 45.
        {"Encyclopedia.Panda.Title", K::OneLine, F::Default, "mainmenu_encyclopedia", 45, nullptr, 0, "",
         "encyclopedia title"},
        {"Encyclopedia.Panda", K::Wrapped, F::Default, "mainmenu_encyclopedia", 45, "mainmenu_encyclopedia", 83, "",
         "encyclopedia panel"},
        {"Encyclopedia.Zebra.Title", K::OneLine, F::Default, "mainmenu_encyclopedia", 45, nullptr, 0, "",
         "encyclopedia title"},
        {"Encyclopedia.Zebra", K::Wrapped, F::Default, "mainmenu_encyclopedia", 45, "mainmenu_encyclopedia", 83, "",
         "encyclopedia panel"},
        {"Encyclopedia.Leopard.Title", K::OneLine, F::Default, "mainmenu_encyclopedia", 45, nullptr, 0, "",
         "encyclopedia title"},
        {"Encyclopedia.Leopard", K::Wrapped, F::Default, "mainmenu_encyclopedia", 45, "mainmenu_encyclopedia", 83, "",
         "encyclopedia panel"},
        {"Encyclopedia.Kangaroo.Title", K::OneLine, F::Default, "mainmenu_encyclopedia", 45, nullptr, 0, "",
         "encyclopedia title"},
        {"Encyclopedia.Kangaroo", K::Wrapped, F::Default, "mainmenu_encyclopedia", 45, "mainmenu_encyclopedia", 83, "",
         "encyclopedia panel"},
        {"Encyclopedia.Elephant.Title", K::OneLine, F::Default, "mainmenu_encyclopedia", 45, nullptr, 0, "",
         "encyclopedia title"},
        {"Encyclopedia.Elephant", K::Wrapped, F::Default, "mainmenu_encyclopedia", 45, "mainmenu_encyclopedia", 83, "",
         "encyclopedia panel"},
        {"Encyclopedia.Flamingo.Title", K::OneLine, F::Default, "mainmenu_encyclopedia", 45, nullptr, 0, "",
         "encyclopedia title"},
        {"Encyclopedia.Flamingo", K::Wrapped, F::Default, "mainmenu_encyclopedia", 45, "mainmenu_encyclopedia", 83, "",
         "encyclopedia panel"},
        {"Encyclopedia.Camel.Title", K::OneLine, F::Default, "mainmenu_encyclopedia", 45, nullptr, 0, "",
         "encyclopedia title"},
        {"Encyclopedia.Camel", K::Wrapped, F::Default, "mainmenu_encyclopedia", 45, "mainmenu_encyclopedia", 83, "",
         "encyclopedia panel"},
        {"Encyclopedia.Chimpanzee.Title", K::OneLine, F::Default, "mainmenu_encyclopedia", 45, nullptr, 0, "",
         "encyclopedia title"},
        {"Encyclopedia.Chimpanzee", K::Wrapped, F::Default, "mainmenu_encyclopedia", 45, "mainmenu_encyclopedia", 83,
         "", "encyclopedia panel"},

        {"Profile.Delete", K::OneLine, F::Game, "main_button_norm.png", 12, nullptr, 0, "", "profile reset button"},
        // Centred over the name field on the 466 pixels wide screen panel.
        {"NewUser.EnterName", K::OneLine, F::Game, nullptr, 440, nullptr, 0, "", "profile hint"},
        {"Buy.BuyButton", K::OneLine, F::Either, "dialog_button.png", 12, nullptr, 0, "", "purchase dialog button"},
        {"Buy.CancelButton", K::OneLine, F::Either, "dialog_button.png", 12, nullptr, 0, "", "purchase dialog button"},

        {"Manual.Chapter1", K::OneLine, F::Game, "dialog_button2_hi", 12, nullptr, 0, "", "manual tab"},
        {"Manual.Chapter2", K::OneLine, F::Game, "dialog_button2_norm", 12, nullptr, 0, "", "manual tab"},
        {"Manual.Chapter3", K::OneLine, F::Game, "dialog_button2_norm", 12, nullptr, 0, "", "manual tab"},
        {"Manual.Chapter1.Text1", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text3.HeadLine", K::Wrapped, F::Game, nullptr, 420, nullptr, manualBoxHeight, "",
         "manual headline"},
        {"Manual.Chapter1.Text3", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text3.2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text4.HeadLine", K::Wrapped, F::Game, nullptr, 420, nullptr, manualBoxHeight, "",
         "manual headline"},
        {"Manual.Chapter1.Text4", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text4.2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text13.HeadLine", K::Wrapped, F::Game, nullptr, 420, nullptr, manualBoxHeight, "",
         "manual headline"},
        {"Manual.Chapter1.Text13", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text14", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text14.2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text15", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text16", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text16.2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text17", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text17.2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text18", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text18.2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text19", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter1.Text19.2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter2.Text1", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter2.Text2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter2.Text3", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter3.Text1", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter3.Text2", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter3.Text3", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter3.Text4", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter3.Text5", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter3.Text6", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
        {"Manual.Chapter3.Text7", K::Wrapped, F::Default, nullptr, 420, nullptr, manualBoxHeight, "", "manual"},
    };
    return layouts;
}

// Takes the keys from the layout table, so a text can't be listed without a place where it is
// drawn.
std::vector<std::string> ListedKeys() {
    // The set folds the rows of a key into one entry and sorts the keys. TextsKeysTest relies on
    // that order, because it looks keys up with a binary search.
    std::set<std::string> keys;
    for (const TextLayout& layout : TextLayouts()) keys.insert(layout.key);
    return std::vector<std::string>(keys.begin(), keys.end());
}

// Fills line height, advances, glyph boxes and kerning pairs from an XML font descriptor. It
// returns false if the file can't be parsed or gives no positive line height. Missing "chars" or
// "kernings" sections are no failure; those tables then just keep what they held.
bool FontMetrics::Load(const std::string& descriptorPath) {
    TiXmlDocument document;
    if (!document.LoadFile(descriptorPath.c_str())) return false;
    const TiXmlElement* root = document.RootElement();
    if (!root) return false;
    if (const TiXmlElement* common = root->FirstChildElement("common")) lineHeight = IntAttribute(common, "lineHeight");
    if (const TiXmlElement* chars = root->FirstChildElement("chars"))
        for (const TiXmlElement* c = chars->FirstChildElement("char"); c; c = c->NextSiblingElement("char")) {
            // The mask keeps the index within one byte, the same range StringWidth and Ink look up
            // with. An id above 255 lands on its low byte: 321 would fill the entry of 65.
            const int code = IntAttribute(c, "id") & 0xFF;
            advance[code] = IntAttribute(c, "xadvance");
            glyphs[code] = {IntAttribute(c, "xoffset"), IntAttribute(c, "yoffset"), IntAttribute(c, "width"),
                            IntAttribute(c, "height")};
        }
    // Pairs are filed under the left character first and the right one second, which is how
    // StringWidth asks for them. Only the left code is masked, so a pair whose right code lies
    // above 255 matches no text.
    if (const TiXmlElement* pairs = root->FirstChildElement("kernings"))
        for (const TiXmlElement* k = pairs->FirstChildElement("kerning"); k; k = k->NextSiblingElement("kerning"))
            kerning[IntAttribute(k, "first") & 0xFF][IntAttribute(k, "second")] = IntAttribute(k, "amount");
    // Rejects a descriptor that parses as XML but has no usable "common" element.
    return lineHeight > 0;
}

// Adds up the advances and the kerning between neighbours. With advances of 10 and 8 and a kerning
// of -1 for the pair, the two characters are 17 wide. This is the distance the pen moves, not the
// extent of the drawn pixels, which Ink measures. An empty text is 0 wide.
int FontMetrics::StringWidth(const std::string& text) const {
    int width = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        // Latin-1 letters lie above 127, so a signed char would give a negative index: byte E4 has
        // to become 228.
        const int code = static_cast<unsigned char>(text[i]);
        width += advance[code];
        // The last character has no right neighbour, so its advance counts without kerning.
        if (i + 1 == text.size()) break;
        const auto pairs = kerning.find(code);
        if (pairs == kerning.end()) continue;
        const auto amount = pairs->second.find(static_cast<unsigned char>(text[i + 1]));
        if (amount != pairs->second.end()) width += amount->second;
    }
    return width;
}

// Finds the smallest box around the pixels a text draws, with the pen starting at x 0. Its edges
// can lie outside the range from 0 to StringWidth, because a glyph's offset and width are
// independent of its advance.
InkBox FontMetrics::Ink(const std::string& text) const {
    InkBox box;
    int pen = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const GlyphBox& g = glyphs[static_cast<unsigned char>(text[i])];
        // A glyph without pixels, such as a usual space, must not widen the box but still moves
        // the pen below.
        if (g.width > 0 && g.height > 0) {
            // Right and bottom are the last pixels covered, hence the - 1: with the pen at 10, an
            // offset of 1 and a width of 8 the glyph covers x 11 to 18.
            const InkBox glyph{pen + g.xoffset, g.yoffset, pen + g.xoffset + g.width - 1, g.yoffset + g.height - 1};
            // The first glyph with pixels replaces the box as a whole, so the default values don't
            // take part in the minimum and maximum. A text that draws nothing returns the box in
            // its default state.
            if (box.Empty()) {
                box = glyph;
            } else {
                box.left = std::min(box.left, glyph.left);
                box.top = std::min(box.top, glyph.top);
                box.right = std::max(box.right, glyph.right);
                box.bottom = std::max(box.bottom, glyph.bottom);
            }
        }
        // The width of this glyph and the next less the next one's advance: this advance plus the
        // pair's kerning.
        const std::string pair = text.substr(i, 2);
        // With advances 10 and 8 and kerning -1 this is 17 - 8 = 9, the pen's step to the second
        // glyph. For the last character the pair is a single one and its substr(1) is empty, so
        // the step is the plain advance.
        pen += StringWidth(pair) - StringWidth(pair.substr(1));
    }
    return box;
}

// Reads resources.xml and notes the file name of each entry under its kind and id. Entries already
// held are not cleared, so a second call adds to them or replaces those of the same name.
bool Catalogue::Load(const std::string& bundleDir) {
    dir = bundleDir;
    TiXmlDocument document;
    if (!document.LoadFile((bundleDir + "/resources.xml").c_str())) return false;
    const TiXmlElement* root = document.RootElement();
    if (!root) return false;
    // Looks at direct children only. The element's name goes into the map key, so an image and
    // another kind of resource can share an id. A group is skipped here because its children are
    // collected separately below, and entries lacking an id or a file name are passed over.
    auto collect = [this](const TiXmlElement* parent) {
        for (const TiXmlElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* id = e->Attribute("id");
            const char* file = e->Attribute("filename");
            if (id && file && e->ValueStr() != "group") files[e->ValueStr() + ":" + id] = file;
        }
    };
    collect(root);
    // Groups come after the top level, so when kind and id are the same, the entry in a group
    // replaces the one outside. Groups inside a group are not entered.
    for (const TiXmlElement* g = root->FirstChildElement("group"); g; g = g->NextSiblingElement("group")) collect(g);
    return true;
}

// An unknown id gives an empty string. A path that does come back only says what the catalogue
// lists, not that the file exists.
std::string Catalogue::FileOf(const std::string& kind, const std::string& id) const {
    const auto found = files.find(kind + ":" + id);
    return found == files.end() ? std::string() : dir + "/" + found->second;
}

// Takes the size from the file's header without decoding the picture. The format is told by its
// marker bytes, not by the file name's ending. On false, width and height keep the caller's
// values.
bool Catalogue::ImageSize(const std::string& id, int& width, int& height) const {
    const std::string path = FileOf("image", id);
    std::string bytes;
    if (path.empty() || !ReadAll(path, bytes)) return false;
    // The 8 signature bytes are followed by the first chunk's length and type, 4 bytes each, so
    // width starts at 16 and height at 20. That makes 24 bytes the least a file must have.
    if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0) {
        width = static_cast<int>(ReadBigEndian32(bytes, 16));
        height = static_cast<int>(ReadBigEndian32(bytes, 20));
        return true;
    }
    // Both numbers are stored lowest byte first, and the height ends at byte 20, which sets the
    // minimum size.
    if (bytes.size() >= 20 && bytes.compare(0, 4, "KEOT") == 0) {  // the game's texture file
        width = static_cast<int>(ReadLittleEndian32(bytes, 12));
        height = static_cast<int>(ReadLittleEndian32(bytes, 16));
        return true;
    }
    // The marker of this header stands near its end, at byte 44, not at the start. Height comes
    // before width here, the reverse of the two formats above.
    if (bytes.size() >= 52 && bytes.compare(44, 4, "PVR!") == 0) {
        height = static_cast<int>(ReadLittleEndian32(bytes, 4));
        width = static_cast<int>(ReadLittleEndian32(bytes, 8));
        return true;
    }
    return false;
}

// Counts lines exactly as the game's wrap draws them: a word that does not fit on the current
// line starts the next one, a line break always breaks.
int WrappedLineCount(const FontMetrics& font, const std::string& text, int width) {
    // A word wider than the line can't be helped by wrapping, so the result is -1, which no real
    // count can be, as even an empty text has one line. It also means that the loop below only has
    // to move words that fit on a line of their own.
    for (const std::string& word : Words(text))
        if (font.StringWidth(word) > width) return -1;

    int lines = 0;
    std::string::size_type lineStart = 0;
    // lineStart is where the current line begins, searchFrom where the next word begins. The text
    // between lineStart and the end of that word is the candidate. For "aa bb" the candidates are
    // "aa" and then "aa bb".
    std::string::size_type searchFrom = 0;
    while (true) {
        std::string::size_type d = text.find_first_of(" \t\n", searchFrom);
        const std::string::size_type end = d == std::string::npos ? text.size() : d;
        const std::string candidate = text.substr(lineStart, end - lineStart);
        // If "aa bb" is too wide, line one is closed and "bb" is measured again as the start of
        // line two, which gives 2 in the end. The second condition demands that something already
        // stands on the line; without it the same position could be chosen again and the loop
        // would not end. Blanks between words count towards the width, also when several follow
        // each other.
        if (font.StringWidth(candidate) > width && searchFrom > lineStart) {
            ++lines;
            lineStart = searchFrom;
            continue;
        }
        if (d == std::string::npos) break;
        // Reached only once the word before the break is known to fit. A space or tab just moves
        // the search on, while a line break also starts a new line.
        if (text[d] == '\n') {
            ++lines;
            lineStart = d + 1;
        }
        searchFrom = d + 1;
    }
    // The loop counts finished lines, so the one still open is added. A text ending in a line
    // break therefore counts an empty last line: "a\n" gives 2.
    return lines + 1;
}

// Splits at spaces, tabs and line breaks and returns the words in text order: "a  b\nc" gives "a",
// "b" and "c".
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (IsBlank(c)) {
            // Several blanks in a row, or one at the start, would otherwise add empty words.
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word usually has no blank behind it and would be lost without this.
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace texts
