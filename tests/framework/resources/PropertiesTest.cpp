/*
 * Checks how a table of text properties is read from and written to files, and how the profile
 * objects that hold such a table treat the player's file when reading, copying or writing goes
 * wrong. The tests put files, links or folders into a sandbox, call Load and Save or DoLoad and
 * DoSave, then compare the table, the files on disk and the log captured from standard output.
 * Cases that need a process-wide limit, fewer rights or a read that may block run in a child
 * process, which hands its result back through printed lines or its exit status. Objects are made
 * anew between a save and the load that checks it, so that the values must come from the file.
 */
#include "FilesSandbox.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include "resources/KEOProfile.h"
#include "resources/KEOProperties.h"
#include "resources/KEOSettings.h"

#include "RunInChild.h"

namespace {

class PropertiesTest : public FilesSandboxTest {};

// One expected key and its value. The value is a std::string so that a case can build long text at
// run time.
struct Entry {
    const char* key;
    std::string value;
};

TEST_F(PropertiesTest, FileLinesParseIntoEntries) {
    const std::string longValue(5000, 'v');
    struct Case {
        const char* name;
        std::string file;
        std::vector<Entry> entries;  // the whole table that the file gives
    } cases[] = {
        {"blanks around key and value", " \tkey \t= \t value\n", {{"key", "value"}}},
        {"only the first equals sign splits", "a = b = c\n", {{"a", "b = c"}}},
        {"comment only in the first column", "# c = 1\n  # volume = 2\n", {{"# volume", "2"}}},
        {"lines without an entry", "\n\nword\n", {}},
        {"empty value and empty key", "word=\n=x\n", {{"word", ""}, {"", "x"}}},
        {"{n} is a line break", "t = one{n}two{n}\n", {{"t", "one\ntwo\n"}}},
        {"a later key wins", "x = 1\ny = 3\nx = 2\n", {{"x", "2"}, {"y", "3"}}},
        {"blanks before the break stay", "a = x  \nb = y  ", {{"a", "x  "}, {"b", "y"}}},
        {"CRLF reads like LF", "a = 1\r\nb = two  \r\nc = 3\r", {{"a", "1"}, {"b", "two  "}, {"c", "3"}}},
        {"a carriage return inside stays", "a = x\ry\n", {{"a", "x\ry"}}},
        {"a long line is one entry", "long = " + longValue + "\nnext = 1\n", {{"long", longValue}, {"next", "1"}}},
        // The tail of a long line past the line reader's buffer must not become a line of its own.
        {"a long line's tail is no entry",
         "t = " + std::string(1100, 'a') + " k = v\n",
         {{"t", std::string(1100, 'a') + " k = v"}}},
        {"last line without break", "a = 1\nb = 2", {{"a", "1"}, {"b", "2"}}},
    };
    for (const Case& c : cases) {
        WriteDocumentsFile("case.txt", c.file);
        // Load adds to what the table already holds, so each case needs an empty table. Otherwise
        // the entries of the case before would spoil the count below.
        KEOProperties properties;
        ASSERT_TRUE(properties.Load("case.txt")) << c.name;
        // The count catches entries that nobody asked for. For the file "\n\nword\n" the list of
        // expected entries is empty, the loop below checks nothing, and a count of 0 is the only
        // proof that "word" was skipped.
        EXPECT_EQ(properties.GetCount(), c.entries.size()) << c.name;
        for (const Entry& entry : c.entries) {
            // GetValue also returns a string for a key that is missing, so a matching value alone
            // would not prove that the entry exists.
            EXPECT_TRUE(properties.HasValue(entry.key)) << c.name << ": " << entry.key;
            EXPECT_EQ(properties.GetValue(entry.key), entry.value) << c.name << ": " << entry.key;
        }
    }
}

TEST_F(PropertiesTest, LoadAddsToTheTableAndAMissingFileChangesNothing) {
    KEOProperties properties;
    properties.SetValue("kept", "yes");
    properties.SetValue("x", "old");
    // A failed Load must leave both entries alone, which the count of 2 on the next line confirms.
    EXPECT_FALSE(properties.Load("missing.txt"));
    EXPECT_EQ(properties.GetCount(), 2u);

    // The file names only "x". That key must be overwritten from "old" to "new", while "kept",
    // which the file does not mention, must stay as it was set.
    WriteDocumentsFile("more.txt", "x = new\n");
    EXPECT_TRUE(properties.Load("more.txt"));
    EXPECT_EQ(properties.GetValue("kept"), "yes");
    EXPECT_EQ(properties.GetValue("x"), "new");
}

TEST_F(PropertiesTest, TypedAccess) {
    KEOProperties properties;
    properties.SetValue("digits", "12abc");
    properties.SetValue("letters", "abc");
    properties.SetValue("padded", " 7");
    properties.SetValue("true", "true");
    properties.SetValue("one", "1");
    properties.SetValue("negative", -5);
    properties.SetValue("flag", true);
    // A string literal converts to bool more readily than to std::string under the overload rules
    // of C++. If SetValue offered only those two, this call would store "true"; the check on
    // "text" further down guards against that.
    properties.SetValue("text", "plain");

    // Reading a number takes the leading digits and skips blanks before them, so "12abc" gives 12
    // and " 7" gives 7. Text without a number and a missing key both give 0, so a caller who must
    // tell them apart from a stored 0 has to ask HasValue.
    struct IntCase {
        const char* key;
        int value;
    } ints[] = {{"digits", 12}, {"letters", 0}, {"padded", 7}, {"negative", -5}, {"missing", 0}};
    for (const IntCase& c : ints) EXPECT_EQ(properties.GetIntValue(c.key), c.value) << c.key;

    // Only the text "true" reads as true here. A stored "1" gives false, and so does a missing
    // key.
    struct BoolCase {
        const char* key;
        bool value;
    } bools[] = {{"true", true}, {"flag", true}, {"one", false}, {"missing", false}};
    for (const BoolCase& c : bools) EXPECT_EQ(properties.GetBoolValue(c.key), c.value) << c.key;

    // Numbers and flags are kept as text: -5 is stored as "-5" and true as "true", which is also
    // the form that the int and bool getters read back.
    EXPECT_EQ(properties.GetValue("negative"), "-5");
    EXPECT_EQ(properties.GetValue("flag"), "true");
    EXPECT_EQ(properties.GetValue("text"), "plain") << "a text literal is not stored as a bool";
    // The addresses are compared, not the text. A missing key yields a reference to the one shared
    // NO_VALUE object, so the getter never hands out a reference to a temporary.
    EXPECT_EQ(&properties.GetValue("missing"), &KEOProperties::NO_VALUE);
    properties.Clear();
    EXPECT_EQ(properties.GetCount(), 0u);
}

TEST_F(PropertiesTest, SaveAndLoadRoundTrip) {
    KEOProfile saved("GameSetup");
    // Each value tests something that a format of one line per entry could lose: line breaks,
    // blanks at the end, a second equals sign, no text at all, a byte above 127 and great length.
    // The latin1 literal is in two pieces because a hex escape takes in as many hex digits as
    // follow, and the "c" of "ck" is one.
    const std::vector<Entry> entries = {
        {"PlayerName_0", "Anna"},
        {"lines", "one\ntwo\n\nthree"},
        {"trailing", "x  "},
        {"equals", "a = b"},
        {"empty", ""},
        {"latin1",
         "Zur\xFC"
         "ck"},
        {"long", std::string(5000, 'z')},
    };
    for (const Entry& entry : entries) saved.GetProperties().SetValue(entry.key, entry.value);
    // The table is written under the profile's name plus ".profile" in the documents folder, which
    // is where the raw file is read from next.
    ASSERT_TRUE(saved.DoSave());

    const std::string written = ReadWholeFile(documents() + "GameSetup.profile");
    // Line breaks inside a value are written as {n}, so an entry keeps to one line. Written raw,
    // "two" and "three" would come back as lines without an equals sign and be dropped.
    EXPECT_NE(written.find("lines = one{n}two{n}{n}three\n"), std::string::npos) << written;
    EXPECT_NE(written.find("PlayerName_0 = Anna\n"), std::string::npos);
    EXPECT_FALSE(PathExists(documents() + "GameSetup.profile.tmp")) << "no temporary file is left";

    KEOProfile loaded("GameSetup");
    ASSERT_TRUE(loaded.DoLoad());
    // An equal count shows that no value was split into further entries on the way through the
    // file.
    EXPECT_EQ(loaded.GetProperties().GetCount(), entries.size());
    for (const Entry& entry : entries) EXPECT_EQ(loaded.GetProperties().GetValue(entry.key), entry.value) << entry.key;

    // Saving again replaces the file whole: a key removed from the table is gone from the file.
    saved.GetProperties().RemoveValue("long");
    ASSERT_TRUE(saved.DoSave());
    KEOProfile reloaded("GameSetup");
    ASSERT_TRUE(reloaded.DoLoad());
    EXPECT_FALSE(reloaded.GetProperties().HasValue("long"));
}

// A text file left in the data folder under a shipped name must not replace the shipped texts;
// saving still goes to the data folder and never into the bundle.
TEST_F(PropertiesTest, ShippedFileIsReadBeforeADocumentsCopyAndSavesGoToDocuments) {
    WriteBundleFile("quillabee_en.messages", "MainMenu.PlayButton = Play\nMainMenu.Shop = Shop\n");
    WriteDocumentsFile("quillabee_en.messages", "Stray = yes\n");
    KEOProperties shipped;
    ASSERT_TRUE(shipped.Load("quillabee_en.messages"));
    // The two files share no key. Finding "Play" but not "Stray" shows that the bundle's file was
    // read and that the documents copy was not merged into it.
    EXPECT_EQ(shipped.GetValue("MainMenu.PlayButton"), "Play");
    EXPECT_FALSE(shipped.HasValue("Stray"));

    shipped.SetValue("MainMenu.Shop", "Store");
    ASSERT_TRUE(shipped.Save("quillabee_en.messages"));
    // Saving under a shipped name must leave the bundle byte for byte as it was written above,
    // even though the table was loaded from there.
    EXPECT_EQ(ReadWholeFile(bundle() + "quillabee_en.messages"), "MainMenu.PlayButton = Play\nMainMenu.Shop = Shop\n")
        << "the bundle is never written";
    EXPECT_NE(ReadWholeFile(documents() + "quillabee_en.messages").find("MainMenu.Shop = Store"), std::string::npos);

    // The profile is not shipped, so it is read back from where it was saved.
    KEOProfile first("GameSetup");
    // There is no profile yet, so loading fails. That must not block the save that follows: a
    // missing file differs from one that is there but cannot be read, where a save is refused.
    EXPECT_FALSE(first.DoLoad());
    first.GetProperties().SetValue("Stars", 5);
    ASSERT_TRUE(first.DoSave());
    KEOProfile second("GameSetup");
    ASSERT_TRUE(second.DoLoad());
    EXPECT_EQ(second.GetProperties().GetIntValue("Stars"), 5);
}

// Records the calls that DoLoad and DoSave make to the overridable Load and Save. DoLoad calls
// Load once the file has filled the table, and DoSave calls Save before it writes; a false result
// from Save stops the write.
class HookProfile : public KEOProfile {
public:
    explicit HookProfile(bool allowSave) : KEOProfile("Hooks"), allowSave(allowSave) {}
    bool Load() override {
        ++loads;
        // Keeps what the table holds at the moment of the call, so a test can tell whether the
        // file had already been read.
        seenOnLoad = properties.GetValue("k");
        return true;
    }
    bool Save() override {
        ++saves;
        // This value reaches the file only if the hook runs before the table is written out.
        properties.SetValue("k", "from hook");
        return allowSave;
    }
    // The answer that Save gives, fixed at construction: false makes DoSave fail without touching
    // the disk.
    bool allowSave;
    int loads = 0;
    int saves = 0;
    std::string seenOnLoad;
};

TEST_F(PropertiesTest, ProfileHooksRunAroundTheFile) {
    HookProfile refusing(false);
    refusing.GetProperties().SetValue("untouched", "1");
    EXPECT_FALSE(refusing.DoLoad()) << "there is no file yet";
    // Without a file the hook is not called, and the next line shows that the values already in
    // the table survive the failed load.
    EXPECT_EQ(refusing.loads, 0);
    EXPECT_EQ(refusing.GetProperties().GetValue("untouched"), "1");
    EXPECT_FALSE(refusing.DoSave());
    EXPECT_EQ(refusing.saves, 1);
    EXPECT_FALSE(PathExists(documents() + "Hooks.profile")) << "a refusing hook stops the write";

    HookProfile saving(true);
    EXPECT_EQ(saving.GetFileName(), "Hooks.profile");
    ASSERT_TRUE(saving.DoSave());
    // This object never sets "k" itself, so what its hook sees can only have come from the file
    // that the other object saved.
    HookProfile loading(true);
    ASSERT_TRUE(loading.DoLoad());
    EXPECT_EQ(loading.loads, 1);
    EXPECT_EQ(loading.seenOnLoad, "from hook") << "the hook runs after the file is read";
}

// Runs a save of a profile with the given content in a child process whose file-size limit is
// tiny, so writing the temporary file fails part-way even for root. Returns the child's output.
std::string SaveUnderFileSizeLimit(const std::string& value, bool* saved) {
    // The limit and the signal setting belong to the whole process. Setting them in a child keeps
    // them away from the test program and the tests that run after this one.
    return RunInChild(
        [&] {
            // By default SIGXFSZ ends the process when a write passes the limit. Once it is
            // ignored, the write fails with EFBIG instead, and that is the error path that the
            // save has to handle.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered, which needs no special rights. With a name of 200
            // letters the line "Name = ...\n" takes 208 bytes, so the write stops at 16.
            limit.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limit);
            KEOProfile profile("GameSetup");
            profile.GetProperties().SetValue("Name", value);
            bool ok = profile.DoSave();
            // _exit does not flush the stdio buffers, so log text still waiting there would be
            // lost without this call.
            std::fflush(stdout);
            // The exit status carries the result of DoSave: 0 when it succeeded and 1 when it
            // failed.
            _exit(ok ? 0 : 1);
        },
        ChildEnd::AtOnce, 0, saved);
}

TEST_F(PropertiesTest, FailedSaveLogsAnErrorAndKeepsTheOldFile) {
    const std::string oldContent = "Name = old\n";
    WriteDocumentsFile("GameSetup.profile", oldContent);
    ASSERT_NE(manager()->FileRoot(), "");  // the child inherits a manager that is ready
    // Starts as true so that the check below passes only if the helper has really reported a
    // failure.
    bool saved = true;
    std::string log = SaveUnderFileSizeLimit(std::string(200, 'n'), &saved);
    EXPECT_FALSE(saved);
    EXPECT_NE(log.find("ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find(documents() + "GameSetup.profile"), std::string::npos) << "the file is named: " << log;
    // The new text goes to a temporary file first, so a write that stops half-way must neither
    // harm the old profile nor leave the partial file behind.
    EXPECT_EQ(ReadWholeFile(documents() + "GameSetup.profile"), oldContent);
    EXPECT_FALSE(PathExists(documents() + "GameSetup.profile.tmp"));
}

TEST_F(PropertiesTest, SaveWhereNothingCanBeWrittenLogsAnError) {
    // Root may write anywhere, but not below a regular file nor over a folder.
    WriteWholeFile(root + "/plainfile", "not a folder");
    struct Case {
        const char* name;
        std::string dataHome;
        std::string blockingFolder;
    } cases[] = {
        {"documents folder cannot be made", root + "/plainfile/data", ""},
        {"target is a folder", root + "/data", root + "/data/quillabee/GameSetup.profile"},
    };
    for (const Case& c : cases) {
        // The data folder comes from this variable. The manager from the case before still stands
        // for the old place, so it is deleted and the next use makes one for the new value.
        dataHomeEnv.Set(c.dataHome.c_str());
        KEOFileManager::DeleteFileManager();
        if (!c.blockingFolder.empty()) {
            // Writing any file makes the documents folder exist. The mkdir below creates only the
            // last part of its path and would fail without it.
            WriteDocumentsFile("placeholder", "");
            mkdir(c.blockingFolder.c_str(), 0755);
            WriteWholeFile(c.blockingFolder + "/inside", "kept");
        }
        KEOProfile profile("GameSetup");
        profile.GetProperties().SetValue("Name", "new");
        testing::internal::CaptureStdout();
        EXPECT_FALSE(profile.DoSave()) << c.name;
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("ERROR"), std::string::npos) << c.name;
        EXPECT_NE(log.find("GameSetup.profile"), std::string::npos) << c.name << ": " << log;
        if (!c.blockingFolder.empty()) {
            EXPECT_EQ(ReadWholeFile(c.blockingFolder + "/inside"), "kept") << c.name;
            // Here the temporary file can be written and the failure comes only when it should
            // take the profile's place, so the save has to clean up after itself.
            EXPECT_FALSE(PathExists(documents() + "GameSetup.profile.tmp")) << c.name;
        }
    }
}

// Whatever stands where the save writes its new file first (a save cut short, or a link that
// someone planted there) is never written through: the file a link points to stays as it was.
TEST_F(PropertiesTest, WhatStandsInPlaceOfTheTemporaryFileIsNeverWrittenThrough) {
    const std::string profilePath = documents() + "GameSetup.profile";
    const std::string tempPath = profilePath + ".tmp";
    const std::string oldContent = "Name = old\n";
    const std::string victim = root + "/victim";
    const std::string victimContent = "the player's own file\n";
    const std::string elsewhere = root + "/elsewhere";
    // What stands at the temporary path before the save. The two folder kinds must make the save
    // fail; the other four must be cleared away so that it succeeds.
    enum Kind { STALE_FILE, LINK_TO_FILE, DANGLING_LINK, LINK_TO_FOLDER, FOLDER, EMPTY_FOLDER };
    struct Case {
        const char* name;
        Kind kind;
        bool saved;
        // Text that the log must contain. An empty string means that the case makes no demand on
        // the log.
        const char* logged;
    } cases[] = {
        {"a stale temporary file", STALE_FILE, true, ""},
        {"a link to another file", LINK_TO_FILE, true, "is a symbolic link; it is removed, not followed."},
        {"a link to nowhere", DANGLING_LINK, true, "is a symbolic link; it is removed, not followed."},
        {"a link to a folder", LINK_TO_FOLDER, true, "is a symbolic link; it is removed, not followed."},
        {"a folder", FOLDER, false, "Could not save"},
        {"an empty folder", EMPTY_FOLDER, false, "Could not save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have saved "Name = new", so the old content is put back to make a
        // refused save recognisable.
        WriteDocumentsFile("GameSetup.profile", oldContent);
        // The kinds leave different things behind, a filled folder among them. rm -rf clears them
        // all, and it removes a link itself rather than what the link points to.
        std::system(("rm -rf '" + tempPath + "' '" + elsewhere + "'").c_str());
        WriteWholeFile(victim, victimContent);
        switch (c.kind) {
            case STALE_FILE: WriteWholeFile(tempPath, "Name = half"); break;
            case LINK_TO_FILE: ASSERT_EQ(symlink(victim.c_str(), tempPath.c_str()), 0); break;
            // The target was removed above, so the link points to nothing. Opening it for writing
            // in the ordinary way would create a file there, which the check on this path after
            // the save would notice.
            case DANGLING_LINK: ASSERT_EQ(symlink(elsewhere.c_str(), tempPath.c_str()), 0); break;
            case LINK_TO_FOLDER:
                ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
                ASSERT_EQ(symlink(elsewhere.c_str(), tempPath.c_str()), 0);
                break;
            case FOLDER:
                ASSERT_EQ(mkdir(tempPath.c_str(), 0755), 0);
                WriteWholeFile(tempPath + "/inside", "kept");
                break;
            // Kept apart from the filled folder because plain removal calls such as std::remove do
            // delete an empty folder. The save must leave this one standing as well.
            case EMPTY_FOLDER: ASSERT_EQ(mkdir(tempPath.c_str(), 0755), 0); break;
        }
        KEOProfile profile("GameSetup");
        profile.GetProperties().SetValue("Name", "new");
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.saved, profile.DoSave());
        const std::string log = testing::internal::GetCapturedStdout();
        if (*c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
            EXPECT_NE(log.find("'" + tempPath + "'"), std::string::npos) << "the file is named: " << log;
        }
        EXPECT_EQ(ReadWholeFile(victim), victimContent);
        struct stat info;
        // rmdir succeeds only on an empty folder, so this one call proves that nothing was written
        // through the link and tidies up too.
        if (c.kind == LINK_TO_FOLDER) {
            EXPECT_EQ(rmdir(elsewhere.c_str()), 0) << "the folder the link named is left empty";
        } else {
            EXPECT_NE(lstat(elsewhere.c_str(), &info), 0) << "nothing is made where the link points";
        }
        // lstat looks at the path itself. With stat, a profile that had become a link to a regular
        // file would pass the check that follows.
        ASSERT_EQ(lstat(profilePath.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << "the profile is a file of its own, not a link";
        EXPECT_EQ(ReadWholeFile(profilePath), c.saved ? "Name = new\n" : oldContent);
        if (c.saved) {
            // A link to nowhere still counts as present for lstat, so a leftover link would be
            // caught here.
            EXPECT_NE(lstat(tempPath.c_str(), &info), 0) << "no temporary file is left";
        } else {
            ASSERT_EQ(lstat(tempPath.c_str(), &info), 0) << "the folder in the way stays";
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            if (c.kind == FOLDER) {
                EXPECT_EQ(ReadWholeFile(tempPath + "/inside"), "kept");
            }
        }
    }
}

// A damaged profile is copied aside before its first save. What stands under the copy's first
// name is left as it was, a link neither followed nor replaced, and the copy takes the next name.
TEST_F(PropertiesTest, TheCopyOfADamagedProfileIsNeverWrittenThroughALink) {
    // The second line holds control bytes, which make the profile count as damaged. The first line
    // is still readable.
    const std::string damaged = "Name = old\nbinary = \x01\x02\n";
    const std::string copyPath = documents() + "GameSetup.profile" + KEOProfile::DAMAGED_FILE_EXT;
    const std::string elsewhere = root + "/elsewhere";
    enum Kind { DANGLING_LINK, LINK_TO_FOLDER, FOLDER };
    struct Case {
        const char* name;
        Kind kind;
    } cases[] = {
        {"a link to nowhere", DANGLING_LINK},
        {"a link to a folder", LINK_TO_FOLDER},
        {"a folder", FOLDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDocumentsFile("GameSetup.profile", damaged);
        // The copy made in the case before stands under the name ending in ".1". It has to go, or
        // that name would be taken and the copy could not land where the checks expect it.
        std::system(("rm -rf '" + copyPath + "' '" + copyPath + ".1' '" + elsewhere + "'").c_str());
        if (c.kind == FOLDER) {
            ASSERT_EQ(mkdir(copyPath.c_str(), 0755), 0);
        } else {
            if (c.kind == LINK_TO_FOLDER) {
                ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
            }
            ASSERT_EQ(symlink(elsewhere.c_str(), copyPath.c_str()), 0);
        }
        KEOProfile profile("GameSetup");
        testing::internal::CaptureStdout();
        // A damaged profile still loads, unlike one that cannot be read at all. The damage is only
        // reported, and the copy is put off until the save.
        EXPECT_TRUE(profile.DoLoad());
        profile.GetProperties().SetValue("Name", "new");
        EXPECT_TRUE(profile.DoSave());
        const std::string log = testing::internal::GetCapturedStdout();
        // The log names the copy twice: first as an announcement of what will happen before the
        // next save, then as a report that the copy has been made. Both must give the name that
        // was really free.
        EXPECT_NE(log.find("as 'GameSetup.profile.damaged.1' before it is next saved."), std::string::npos) << log;
        EXPECT_NE(log.find("INFO   The damaged profile is kept as '" + copyPath + ".1'."), std::string::npos) << log;

        struct stat info;
        ASSERT_EQ(lstat(copyPath.c_str(), &info), 0);
        EXPECT_EQ(S_ISLNK(info.st_mode), c.kind != FOLDER) << "what stood there stays";
        if (c.kind == LINK_TO_FOLDER) {
            EXPECT_EQ(rmdir(elsewhere.c_str()), 0) << "the folder the link names is left empty";
        } else if (c.kind == DANGLING_LINK) {
            EXPECT_NE(lstat(elsewhere.c_str(), &info), 0) << "nothing is made where the link points";
        }
        ASSERT_EQ(lstat((copyPath + ".1").c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        // The copy must equal the damaged file in every byte, control bytes included, because the
        // save drops them: the profile checked next holds the one line "Name = new".
        EXPECT_EQ(ReadWholeFile(copyPath + ".1"), damaged);
        EXPECT_EQ(ReadWholeFile(documents() + "GameSetup.profile"), "Name = new\n");
    }
}

// A read that blocks shows as a failure rather than a test that never ends.
const unsigned CHILD_LIMIT_SECONDS = 5;

// The player's profile is there but cannot be read: it must survive, whatever the game saves.
TEST_F(PropertiesTest, AProfileThatCannotBeReadIsNeverReplaced) {
    const std::string path = documents() + "GameSetup.profile";
    // The reason is text that the log must give. The kind says what to build, and also what lstat
    // must still find at the path afterwards; the read error case uses a link, so its kind is
    // S_IFLNK.
    struct Case {
        const char* name;
        const char* reason;
        mode_t kind;
    } cases[] = {
        {"folder", "not a regular file", S_IFDIR},
        {"named pipe", "not a regular file", S_IFIFO},
        {"read error", "Input/output error", S_IFLNK},
    };
    for (const Case& c : cases) {
        WriteDocumentsFile("placeholder", "");
        std::system(("rm -rf '" + path + "'").c_str());
        int writer = -1;
        if (c.kind == S_IFDIR) {
            mkdir(path.c_str(), 0755);
        } else if (c.kind == S_IFIFO) {
            // A pipe opened for reading and writing at once does not wait for another end on
            // Linux, so the test can hold it open by itself.
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
            // A writer that never closes: a reader that opens it blocks for ever.
            writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
            ASSERT_GE(writer, 0);
            // These 11 bytes look like a sound profile. A loader that read the pipe would accept
            // them and then wait for an end of file that never comes.
            ASSERT_EQ(write(writer, "Name = old\n", 11), 11);
        } else {
            // A regular file that fails on the first read.
            ASSERT_EQ(symlink("/proc/self/mem", path.c_str()), 0);
        }
        bool finished = false;
        std::string log = RunInChild(
            [] {
                KEOProfile profile("GameSetup");
                bool loaded = profile.DoLoad();
                profile.GetProperties().SetValue("Name", "new");
                bool saved = profile.DoSave();
                // Another object that never read the file may not replace it either.
                KEOProfile later("GameSetup");
                // This object has no failed load of its own to remember, so the refusal cannot
                // rest on a flag that only the first object keeps.
                bool savedLater = later.DoSave();
                std::printf("loaded=%d saved=%d later=%d\n", loaded, saved, savedLater);
            },
            ChildEnd::AtOnce, CHILD_LIMIT_SECONDS, &finished);
        // The pipe stays open until the child has ended, and is closed before the next case
        // removes the path.
        if (writer >= 0) close(writer);
        EXPECT_TRUE(finished) << c.name << ": the load blocked or crashed\n" << log;
        EXPECT_NE(log.find("loaded=0 saved=0 later=0\n"), std::string::npos) << c.name << ": " << log;
        EXPECT_NE(log.find("ERROR  Could not read '" + path + "': "), std::string::npos) << c.name << ": " << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << c.name << ": " << log;
        EXPECT_NE(log.find("ERROR  Could not save '" + path + "'"), std::string::npos) << c.name << ": " << log;
        struct stat info;
        ASSERT_EQ(lstat(path.c_str(), &info), 0) << c.name;
        // Only the type bits are compared. A save that renamed its new file over the path would
        // leave a regular file there.
        EXPECT_EQ(info.st_mode & S_IFMT, c.kind) << c.name << " was replaced";
        EXPECT_FALSE(PathExists(path + ".tmp")) << c.name;
    }
}

// Root writes into a read-only folder all the same, so a child that is to be refused by one takes
// an ordinary user's rights first.
void BecomeAnOrdinaryUser() {
    const unsigned nobody = 65534;
    // The group has to change first, because after setuid the process no longer has the right to
    // call setgid. A process that is not root skips both calls.
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
        std::printf("could not give up the rights of root: %s\n", std::strerror(errno));
        std::fflush(stdout);
        // Ends the child with a status other than 0, so a child that kept root's rights cannot be
        // mistaken for one that ran its check.
        _exit(2);
    }
}

// The player's data folder is read-only.
TEST_F(PropertiesTest, ASaveIntoAReadOnlyFolderLogsTheSystemsReason) {
    const std::string oldContent = "Name = old\n";
    WriteDocumentsFile("GameSetup.profile", oldContent);
    ASSERT_NE(manager()->FileRoot(), "");  // the child inherits a manager that is ready
    // The ordinary user must reach the folder to be refused by it.
    ASSERT_EQ(chmod(root.c_str(), 0755), 0);
    // With mode 0555 the folder can be entered and listed, but no file can be created, renamed or
    // removed in it.
    ASSERT_EQ(chmod(documents().c_str(), 0555), 0);
    bool finished = false;
    const std::string log = RunInChild(
        [] {
            BecomeAnOrdinaryUser();
            KEOProfile profile("GameSetup");
            profile.GetProperties().SetValue("Name", "new");
            std::printf("saved=%d\n", profile.DoSave());
        },
        ChildEnd::AtOnce, CHILD_LIMIT_SECONDS, &finished);
    // The right to write is given back before any check runs, since an ordinary user could not
    // otherwise remove the files in this folder.
    ASSERT_EQ(chmod(documents().c_str(), 0755), 0);
    EXPECT_TRUE(finished) << log;
    EXPECT_NE(log.find("saved=0\n"), std::string::npos) << log;
    const std::string target = documents() + "GameSetup.profile";
    // The message must carry the system's own text for EACCES, and it names the temporary file
    // because creating that is the first step to fail.
    EXPECT_NE(log.find("ERROR  Could not create file '" + target + ".tmp': " + std::strerror(EACCES) + "\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("ERROR  Could not save '" + target + "': writing failed"), std::string::npos) << log;
    EXPECT_EQ(ReadWholeFile(target), oldContent);
    EXPECT_FALSE(PathExists(target + ".tmp"));
}

// When no copy of a damaged profile can be made, the save is refused as any failed save is: the
// file stays byte for byte, memory keeps the change and no part of a copy is left.
TEST_F(PropertiesTest, ADamagedProfileThatCannotBeCopiedIsNotSaved) {
    enum Refusal { COPY_CUT_SHORT, READ_ONLY_FOLDER };
    struct Case {
        const char* name;
        Refusal refusal;
        // The errno value whose text must appear in the log: EFBIG from the size limit, EACCES
        // from the folder.
        int reason;
    } cases[] = {
        {"the copy is cut short", COPY_CUT_SHORT, EFBIG},
        {"the folder is read-only", READ_ONLY_FOLDER, EACCES},
    };
    // Longer than the file-size limit of the child that cuts the copy short.
    const std::string damaged = "Name = old\nbinary = \x01\x02\n" + std::string(64, '#') + "\n";
    const std::string path = documents() + "GameSetup.profile";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDocumentsFile("GameSetup.profile", damaged);
        ASSERT_NE(manager()->FileRoot(), "");  // the child inherits a manager that is ready
        ASSERT_EQ(chmod(root.c_str(), 0755), 0);
        if (c.refusal == READ_ONLY_FOLDER) {
            ASSERT_EQ(chmod(documents().c_str(), 0555), 0);
        }
        bool finished = false;
        const std::string log = RunInChild(
            [&c] {
                if (c.refusal == COPY_CUT_SHORT) {
                    std::signal(SIGXFSZ, SIG_IGN);
                    rlimit limit;
                    getrlimit(RLIMIT_FSIZE, &limit);
                    // The damaged file has 88 bytes, so copying it passes the 16-byte limit
                    // part-way. The copy is begun and then has to be taken back.
                    limit.rlim_cur = 16;
                    setrlimit(RLIMIT_FSIZE, &limit);
                } else {
                    BecomeAnOrdinaryUser();
                }
                KEOProfile profile("GameSetup");
                profile.DoLoad();
                profile.GetProperties().SetValue("Name", "new");
                const bool saved = profile.DoSave();
                // One line reports three things at once: the save failed, the object still knows
                // that it has changes to save, and the table keeps the new name.
                std::printf("saved=%d unsaved=%d name=%s\n", saved, profile.HasUnsavedChanges(),
                            profile.GetProperties().GetValue("Name").c_str());
            },
            ChildEnd::AtOnce, CHILD_LIMIT_SECONDS, &finished);
        ASSERT_EQ(chmod(documents().c_str(), 0755), 0);
        EXPECT_TRUE(finished) << log;
        EXPECT_NE(log.find("saved=0 unsaved=1 name=new\n"), std::string::npos) << log;
        EXPECT_NE(log.find("ERROR  Could not save '" + path + "': the damaged file could not be kept as '" + path +
                           ".damaged', so it is kept as it is.\n"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find(std::strerror(c.reason)), std::string::npos) << log;
        EXPECT_EQ(ReadWholeFile(path), damaged);
        struct stat info;
        EXPECT_NE(lstat((path + ".damaged").c_str(), &info), 0) << "no part of a copy is left";
        // Moving on to ".1" is meant for a name that is already in use. When the system refuses
        // the copy, another name would not help, so none may be tried.
        EXPECT_NE(lstat((path + ".damaged.1").c_str(), &info), 0) << "a refusal is no name taken";
        EXPECT_NE(lstat((path + ".tmp").c_str(), &info), 0);
    }
}

TEST_F(PropertiesTest, SettingsAreOneSharedTable) {
    KEOSettings::SharedSettings()->SetValue("play.music", true);
    // Both calls must return the same object; otherwise the flag set through the first call would
    // not be seen by the next one.
    EXPECT_EQ(KEOSettings::SharedSettings(), KEOSettings::SharedSettings());
    EXPECT_TRUE(KEOSettings::SharedSettings()->GetBoolValue("play.music"));
}

}  // namespace

// An indented comment mark is read as part of a key; the saved line keeps it off the first
// column, so the entry reads back instead of turning into a comment.
TEST(PropertiesLineTest, AKeyStartingWithTheCommentMarkSurvivesItsSavedLine) {
    std::string key;
    std::string value;
    // The comment mark counts only in the first column, and the blanks are stripped afterwards.
    // This line therefore gives the key "# volume" and the value "2".
    ASSERT_TRUE(KEOProperties::ParseLine("  # volume = 2\n", &key, &value));
    const std::string line = KEOProperties::FormatLine(key, value);
    std::string keyAgain;
    std::string valueAgain;
    ASSERT_TRUE(KEOProperties::ParseLine(line, &keyAgain, &valueAgain)) << line;
    EXPECT_EQ("# volume", keyAgain);
    EXPECT_EQ("2", valueAgain);
}
