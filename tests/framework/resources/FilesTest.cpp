/*
 * Exercises file access on real files: single files opened, read and written through KEOFile,
 * names looked up in the bundle and the Documents folder, catalogue names checked, and entries
 * moved, copied and deleted. Each test lays out files, folders, links or pipes in the sandbox of
 * its fixture, makes the calls, and then compares the results with what stands on the disk. Many
 * tests run a table of cases through one loop, with the case's name or path in the failure text.
 * Messages of the tested code are read from captured standard output, so a capture has to begin
 * before the call and be fetched before the next one begins.
 */
#include "FilesSandbox.h"
#include "LinkLoop.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "resources/FileUtil.h"
#include "resources/KEOFile.h"
#include "resources/KEOFileManager.h"
#include "resources/KEOResource.h"
#include "platform/sdl/KEOSDLFileManager.h"
#include "platform/sdl/KEOSDLResourceFactory.h"
#include "gfx/GLESImageData.h"
#include "gfx/PVRUtil.h"

#include <tinyxml.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FilesTest : public FilesSandboxTest {
protected:
    // Writes the content first and then opens it through the class under test. Every call uses the
    // same path, so a later call in one test replaces the content of the earlier one.
    std::unique_ptr<KEOFile> OpenForReading(const std::string& content) {
        WriteDocumentsFile("sample.txt", content);
        std::unique_ptr<KEOFile> file(new KEOFile(documents() + "sample.txt", KEO_FILE_TYPE_FILE));
        // EXPECT rather than ASSERT, because ASSERT leaves with a plain return and this function
        // has a value to give back. The caller gets the object even when the opening failed.
        EXPECT_TRUE(file->Open(KEO_FILE_ACCESS_READ));
        return file;
    }
};

TEST_F(FilesTest, ReadLineReturnsLinesWithTheirBreakAndEndsInEmptyText) {
    // A long line comes in pieces of at most 1023 bytes: 2000 letters and a break give 1023
    // letters, then 977 letters with the break. The text with a zero byte is built with its
    // length, 4, since the constructor without one would stop at the zero.
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> lines;  // what successive calls return, up to the first empty one
        // EoF() right after each call. The end is noticed only when a read runs into it: "b"
        // without a break reaches it at once, while "a\n" stops at the break and needs one more,
        // empty call.
        std::vector<bool> eofAfter;
    } cases[] = {
        {"last line without break", "a\nb", {"a\n", "b", ""}, {false, true, true}},
        {"last line with break", "a\n", {"a\n", ""}, {false, true}},
        {"long line in chunks",
         std::string(2000, 'x') + "\n",
         {std::string(1023, 'x'), std::string(977, 'x') + "\n", ""},
         {false, false, true}},
        {"zero bytes kept", std::string("a\0b\n", 4), {std::string("a\0b\n", 4), ""}, {false, true}},
        {"empty file", "", {""}, {true}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<KEOFile> file = OpenForReading(c.content);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(file->ReadLine(), c.lines[i]) << c.name << " call " << i;
            EXPECT_EQ(file->EoF(), c.eofAfter[i]) << c.name << " call " << i;
        }
    }
}

TEST_F(FilesTest, SizesReadsAndWritesReportWhatHappened) {
    std::unique_ptr<KEOFile> file = OpenForReading("abcd");
    EXPECT_EQ(file->Size(), 4u);
    char buffer[10];
    testing::internal::CaptureStdout();
    // Asks for 10 bytes of a file that has 4, so the count returned is what was there and not what
    // was asked for.
    EXPECT_EQ(file->Read(buffer, 10), 4u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "a short read at the end is no error";
    // Positions count from the start of the file, so 1 stands on "b". The read above had run into
    // the end, and seeking must make the stream readable again.
    file->Seek(1);
    EXPECT_EQ(file->Tell(), 1);
    // Without a buffer, Read gives the rest from the current position, here three of the four
    // bytes.
    EXPECT_EQ(file->Read(), "bcd");
    file->Seek(0);
    EXPECT_EQ(file->ReadAll(buffer), 4u);
    // The length is given because nothing here promises a terminating zero in the buffer.
    EXPECT_EQ(std::string(buffer, 4), "abcd");

    // The object is still open for reading; opening it again switches the mode without a Close in
    // between. Write access empties the file, hence the size of 0.
    ASSERT_TRUE(file->Open(KEO_FILE_ACCESS_WRITE));
    EXPECT_EQ(file->Size(), 0u);
    EXPECT_EQ(file->Write("hello", 5), 5u);
    // The string holds 8 bytes: "line", a zero and "cut". WriteLine ends the text at the zero and
    // adds the break, so only "line\n" follows "hello" on the disk.
    file->WriteLine(std::string("line\0cut", 8));
    file->Close();
    EXPECT_EQ(ReadWholeFile(documents() + "sample.txt"), "helloline\n");

    // Append keeps what is there and writes behind it, unlike the write access above.
    ASSERT_TRUE(file->Open(KEO_FILE_ACCESS_APPEND));
    file->Write(std::string("+"));
    file->Close();
    EXPECT_EQ(ReadWholeFile(documents() + "sample.txt"), "helloline\n+");
}

// The object is used before any successful Open. Tell answers -1 because 0 would be a valid
// position; the other calls give zero or empty text.
TEST_F(FilesTest, WithoutAStreamEverythingIsANoOp) {
    KEOFile file(documents() + "missing.txt", KEO_FILE_TYPE_FILE);
    char buffer[4];
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(file.Size(), 0u);
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_EQ(file.Write("ab", 2), 0u);
    EXPECT_EQ(file.ReadLine(), "");
    EXPECT_EQ(file.Read(), "");
    // Seek and Close give nothing to compare; the test only needs to get past them.
    file.Seek(3);
    file.Close();

    EXPECT_FALSE(file.Open(KEO_FILE_ACCESS_READ)) << "a missing file does not open";
    EXPECT_FALSE(file.Open(static_cast<KEOFileAccess>(2))) << "an unknown mode opens nothing";
    EXPECT_FALSE(file.Open(root, KEO_FILE_ACCESS_READ)) << "a folder is not a file";
    // Open with a path stores that path even when the opening fails, so the object now names the
    // folder and no longer missing.txt.
    EXPECT_EQ(file.GetAbsolutePath(), root);
}

TEST_F(FilesTest, DestructorClosesSoBufferedWritesReachTheDisk) {
    std::string path = root + "/written.txt";
    {
        // The inner block ends the object's life before the disk is read. There is no Close on
        // purpose: the text can only arrive through the destructor.
        KEOFile file(path, KEO_FILE_TYPE_FILE);
        ASSERT_TRUE(file.Open(KEO_FILE_ACCESS_WRITE));
        file.Write(std::string("kept"));
    }
    EXPECT_EQ(ReadWholeFile(path), "kept");
}

// A named pipe with a writer held open by the test, so that a reader that does not check what
// it opens gets a stream instead of blocking.
class HeldFifo {
public:
    // Opening a pipe for both reading and writing does not wait for a partner on Linux, and the
    // descriptor then counts as both ends. If either step fails, writer keeps its -1 and the
    // caller learns it from Ready().
    explicit HeldFifo(const std::string& path) : path(path) {
        if (mkfifo(path.c_str(), 0644) == 0) writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
    }
    // Gives up the descriptor only; the pipe's entry stays in its folder.
    ~HeldFifo() {
        if (writer >= 0) close(writer);
    }
    // A constructor cannot use ASSERT to stop a test, so tests ask here before they rely on the
    // pipe.
    bool Ready() const { return writer >= 0; }

    std::string path;
    int writer = -1;
};

TEST_F(FilesTest, OnlyRegularFilesAreOpened) {
    WriteDocumentsFile("regular.txt", "text");
    // mkdir makes one level only, so the Documents folder has to exist by now; the file written
    // above sees to that.
    mkdir((documents() + "folder.txt").c_str(), 0755);
    HeldFifo fifo(documents() + "pipe.txt");
    ASSERT_TRUE(fifo.Ready());
    MakeLinkLoop(documents() + "loop.txt");
    // gone.txt is never made, which leaves the link pointing at nothing. This has its own reason
    // text, apart from that of a name that does not exist at all.
    ASSERT_EQ(0, symlink((documents() + "gone.txt").c_str(), (documents() + "dangling.txt").c_str()));
    struct Case {
        std::string path;
        KEOFileAccess access;
        bool opens;
        // Part of the text GetOpenError() must contain. Cases that open have an empty reason,
        // which find() meets at position 0 in any text, so the check below passes for them.
        const char* reason;
    } cases[] = {
        {documents() + "regular.txt", KEO_FILE_ACCESS_READ, true, ""},
        {documents() + "regular.txt", KEO_FILE_ACCESS_APPEND, true, ""},
        {documents() + "folder.txt", KEO_FILE_ACCESS_READ, false, "not a regular file"},
        {documents() + "folder.txt", KEO_FILE_ACCESS_WRITE, false, "not a regular file"},
        {fifo.path, KEO_FILE_ACCESS_READ, false, "not a regular file"},
        {fifo.path, KEO_FILE_ACCESS_WRITE, false, "not a regular file"},
        {"/dev/null", KEO_FILE_ACCESS_READ, false, "not a regular file"},
        {documents() + "missing.txt", KEO_FILE_ACCESS_READ, false, "No such file or directory"},
        {documents() + "loop.txt", KEO_FILE_ACCESS_READ, false, "its symbolic links form a loop"},
        {documents() + "loop.txt", KEO_FILE_ACCESS_WRITE, false, "its symbolic links form a loop"},
        {documents() + "dangling.txt", KEO_FILE_ACCESS_READ, false, "it is a symbolic link that leads nowhere"},
    };
    for (const Case& c : cases) {
        KEOFile file(c.path, KEO_FILE_TYPE_FILE);
        testing::internal::CaptureStdout();
        bool opened = file.Open(c.access);
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(opened, c.opens) << c.path;
        EXPECT_EQ(file.IsOpen(), c.opens) << c.path;
        EXPECT_NE(file.GetOpenError().find(c.reason), std::string::npos) << c.path << ": " << file.GetOpenError();
        // Only the refusal of something that exists but is no regular file must be warned about
        // with its path. For missing files and links the log is left unchecked.
        if (std::string(c.reason) == "not a regular file") {
            EXPECT_NE(log.find("WARN"), std::string::npos) << c.path << ": " << log;
            EXPECT_NE(log.find(c.path), std::string::npos) << c.path << ": " << log;
        }
    }
    struct stat info;
    // The cases above also tried to open the pipe for writing. If that had replaced it with a new
    // file, the type seen here would differ.
    ASSERT_EQ(stat(fifo.path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "a refused write leaves the pipe alone";
}

TEST_F(FilesTest, WholeFileReadsTakeRegularFilesOfASaneSize) {
    WriteDocumentsFile("small.txt", "abc");
    WriteDocumentsFile("empty.txt", "");
    WriteDocumentsFile("hundred.txt", std::string(100, 'h'));
    mkdir((documents() + "folder.txt").c_str(), 0755);
    HeldFifo fifo(documents() + "pipe.txt");
    ASSERT_TRUE(fifo.Ready());
    MakeLinkLoop(documents() + "loop.txt");
    struct Case {
        std::string path;
        // Largest size accepted, the limit itself included: the 100 bytes of hundred.txt are read
        // with a limit of 100 and refused with 99.
        unsigned limit;
        bool read;
        std::string contents;
        const char* reason;
    } cases[] = {
        {documents() + "small.txt", KEOFile::MAX_WHOLE_FILE_BYTES, true, "abc", ""},
        {documents() + "empty.txt", KEOFile::MAX_WHOLE_FILE_BYTES, true, "", ""},
        {documents() + "hundred.txt", 100, true, std::string(100, 'h'), ""},
        {documents() + "hundred.txt", 99, false, "", "larger than"},
        {documents() + "folder.txt", KEOFile::MAX_WHOLE_FILE_BYTES, false, "", "not a regular file"},
        {fifo.path, KEOFile::MAX_WHOLE_FILE_BYTES, false, "", "not a regular file"},
        {documents() + "missing.txt", KEOFile::MAX_WHOLE_FILE_BYTES, false, "", "No such file or directory"},
        {documents() + "loop.txt", KEOFile::MAX_WHOLE_FILE_BYTES, false, "", "its symbolic links form a loop"},
        // A regular file whose read fails: the process's own memory, read at address 0.
        {"/proc/self/mem", KEOFile::MAX_WHOLE_FILE_BYTES, false, "", "Input/output error"},
    };
    for (const Case& c : cases) {
        // Starts with other text so that the empty file proves something: its read must succeed
        // and also clear the string. After a failed read the content is not checked.
        std::string contents = "unchanged";
        testing::internal::CaptureStdout();
        bool read = KEOFile::ReadWholeFile(c.path, &contents, c.limit);
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(read, c.read) << c.path;
        if (c.read) {
            EXPECT_EQ(contents, c.contents) << c.path;
            EXPECT_EQ(log, "") << c.path;
        } else {
            // The path stands in quotes before the reason, so a log that names the wrong file
            // fails even when the reason fits.
            EXPECT_NE(log.find("ERROR  Could not read '" + c.path + "': "), std::string::npos) << log;
            EXPECT_NE(log.find(c.reason), std::string::npos) << c.path << ": " << log;
        }
    }
}

// A folder in the bundle named like a texture file once made the reader ask for an enormous
// buffer; it is refused like any file that cannot be read.
TEST_F(FilesTest, TextureNamedFolderInTheBundleIsRefused) {
    mkdir((bundle() + "folder.pvr").c_str(), 0755);
    GLESImageData data;
    testing::internal::CaptureStdout();
    bool loaded = PVRUtil::LoadPVRTexture("folder.pvr", &data);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(loaded);
    EXPECT_NE(log.find("not a regular file"), std::string::npos) << log;
    EXPECT_NE(log.find("folder.pvr"), std::string::npos) << log;
}

TEST_F(FilesTest, BundleCopyComesFirstAndNewFilesGoToDocuments) {
    WriteBundleFile("both.txt", "bundle");
    WriteBundleFile("shipped.txt", "bundle");
    // The file goes into a folder of the bundle but is asked for by its bare name below. It must
    // win over the file of that name directly in Documents.
    mkdir((bundle() + "texts").c_str(), 0755);
    WriteBundleFile("texts/sorted.txt", "bundle");
    // The content differs from the bundle's copy, but the cases tell the two apart by path alone.
    WriteDocumentsFile("both.txt", "documents");
    WriteDocumentsFile("sorted.txt", "documents");
    WriteDocumentsFile("saved.txt", "documents");
    // A loop of links in the bundle is the bundle's file, damaged, and no stray file replaces it;
    // a link to nowhere is no file at all.
    MakeLinkLoop(bundle() + "looped.txt");
    WriteDocumentsFile("looped.txt", "documents");
    mkdir((bundle() + "more").c_str(), 0755);
    MakeLinkLoop(bundle() + "more/sorted_loop.txt");
    ASSERT_EQ(0, symlink((bundle() + "gone.txt").c_str(), (bundle() + "dangling.txt").c_str()));
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"both.txt", bundle() + "both.txt"},
        {"shipped.txt", bundle() + "shipped.txt"},
        {"sorted.txt", bundle() + "texts/sorted.txt"},
        {"saved.txt", documents() + "saved.txt"},
        {"nowhere.txt", documents() + "nowhere.txt"},
        {"looped.txt", bundle() + "looped.txt"},
        {"sorted_loop.txt", bundle() + "more/sorted_loop.txt"},
        {"dangling.txt", documents() + "dangling.txt"},
    };
    for (const Case& c : cases) {
        // A path is given even for a name that has no file anywhere: nowhere.txt gets the place in
        // Documents where it would be created.
        EXPECT_EQ(manager()->GetAbsolutePath(c.name), c.path) << c.name;
        std::unique_ptr<KEOFile> file(manager()->GetFile(c.name));
        // GetFile, unlike GetAbsolutePath, gives an object only when something stands at the path.
        // The caller owns it, hence the unique_ptr.
        EXPECT_EQ(file != nullptr, PathExists(c.path)) << c.name;
        if (file) {
            EXPECT_EQ(file->GetAbsolutePath(), c.path) << c.name;
        }
    }

    EXPECT_EQ(manager()->GetFile("nowhere.txt"), nullptr);
    // The same name that gave null just above is found once CreateFile has made it, so the earlier
    // miss must not be remembered.
    std::unique_ptr<KEOFile> created(manager()->CreateFile("nowhere.txt"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetAbsolutePath(), documents() + "nowhere.txt");
    std::unique_ptr<KEOFile> found(manager()->GetFile("nowhere.txt"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetType(), KEO_FILE_TYPE_FILE);

    // Creating a file that the bundle has must not touch the shipped copy.
    std::unique_ptr<KEOFile> shadow(manager()->CreateFile("shipped.txt"));
    ASSERT_NE(shadow, nullptr);
    // Creation goes to Documents although a lookup of this name leads to the bundle. The bundle
    // comes first in lookups, so the new file stays hidden behind the shipped one.
    EXPECT_EQ(shadow->GetAbsolutePath(), documents() + "shipped.txt");
    EXPECT_EQ(ReadWholeFile(bundle() + "shipped.txt"), "bundle");
}

TEST_F(FilesTest, OnlyNamesInsideTheBundleAreLookedUpThere) {
    // The folder has to exist for a/../top.txt to be found, since the system walks through it when
    // it resolves the path.
    mkdir((bundle() + "a").c_str(), 0755);
    WriteBundleFile("a/b.txt", "inside");
    WriteBundleFile("top.txt", "inside");
    mkdir((root + "/outside").c_str(), 0755);
    // A real file stands outside, so that an empty answer for its absolute path is a refusal and
    // not merely a missing file.
    WriteWholeFile(root + "/outside/x.tex", "outside");
    struct Case {
        std::string name;
        bool inside;
        // The name is joined to the bundle as written, with its dots and double slashes kept.
        std::string path;  // what the bundle gives
    } cases[] = {
        {"a/b.txt", true, bundle() + "a/b.txt"},
        {"a/./b.txt", true, bundle() + "a/./b.txt"},
        {"./top.txt", true, bundle() + "./top.txt"},
        {"a/../top.txt", true, bundle() + "a/../top.txt"},
        {"a//b.txt", true, bundle() + "a//b.txt"},
        {"../outside/x.tex", false, ""},
        {"a/../../outside/x.tex", false, ""},
        {"a/./../../outside/x.tex", false, ""},
        {"..", false, ""},
        {root + "/outside/x.tex", false, ""},
        {bundle() + "top.txt", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtil::StaysInside(c.name), c.inside) << c.name;
        EXPECT_EQ(FileUtil::GetFullPath(c.name), c.path) << c.name;
    }
    // Names made by the game itself keep their Documents place.
    EXPECT_EQ(manager()->GetAbsolutePath("../outside/x.tex"), documents() + "../outside/x.tex");
}

// The catalogue names files of the bundle only. A name that leads out of it is told once, as the
// catalogue is read, and is then missing for every loader; the same path made by the program
// itself, as a tool or test does, is still read.
TEST_F(FilesTest, CatalogueNamesOutsideTheBundleAreRefusedAndMissing) {
    mkdir((root + "/outside").c_str(), 0755);
    WriteWholeFile(root + "/outside/x.tex", "outside");
    WriteWholeFile(root + "/outside/y.png", "outside");
    WriteWholeFile(root + "/outside/z.fnt", "outside");
    mkdir((bundle() + "pictures").c_str(), 0755);
    WriteBundleFile("pictures/kept.png", "inside");
    // The absolute names handed to the catalogue are y.png and z.fnt, not x.tex. A refused name
    // stays unfound from then on, and the last check needs the absolute path of x.tex to be still
    // readable.
    const std::string absolute = root + "/outside/y.png";
    const std::string absoluteFont = root + "/outside/z.fnt";
    struct Case {
        const char* element;
        KEOResourceType type;
        std::string filename;
        // Whether creating the resource logs an error. It is separate from found: the animation's
        // name is accepted without a word, yet as a file name it leads out of the bundle and finds
        // nothing.
        bool refused;
        std::string found;
    } cases[] = {
        {"image", KEO_RESOURCE_TYPE_IMAGE, "../outside/x.tex", true, ""},
        {"image", KEO_RESOURCE_TYPE_IMAGE, "pictures/../../outside/x.tex", true, ""},
        {"image", KEO_RESOURCE_TYPE_IMAGE, absolute, true, ""},
        {"font", KEO_RESOURCE_TYPE_FONT, absoluteFont, true, ""},
        {"audio", KEO_RESOURCE_TYPE_AUDIO, "../outside/x.tex", true, ""},
        {"music", KEO_RESOURCE_TYPE_MUSIC, "../../outside/x.tex", true, ""},
        {"image", KEO_RESOURCE_TYPE_IMAGE, "pictures/./kept.png", false, bundle() + "pictures/./kept.png"},
        {"image", KEO_RESOURCE_TYPE_IMAGE, "kept.png", false, bundle() + "pictures/kept.png"},
        // An animation names another resource, not a file.
        {"animation", KEO_RESOURCE_TYPE_ANIMATION, "../sheet", false, ""},
    };
    KEOSDLResourceFactory factory;
    for (const Case& c : cases) {
        TiXmlDocument document;
        // The name goes into the XML unescaped, so a case must not contain quotes, ampersands or
        // angle brackets.
        document.Parse(("<" + std::string(c.element) + " id=\"res\" filename=\"" + c.filename + "\"/>").c_str());
        testing::internal::CaptureStdout();
        std::unique_ptr<KEOResource> resource(factory.CreateResourceFromXML(document.RootElement(), c.type));
        const std::string log = testing::internal::GetCapturedStdout();
        if (c.refused) {
            EXPECT_NE(log.find("ERROR"), std::string::npos) << c.filename << ": " << log;
            EXPECT_NE(log.find("'" + c.filename + "'"), std::string::npos) << c.filename << ": " << log;
        } else {
            // Accepted names must leave the log empty, so a warning would fail here as well as an
            // error.
            EXPECT_EQ(log, "") << c.filename;
        }
        // Has to come after the resource is created: an absolute path is refused only once the
        // catalogue has named it, and before that it would be found.
        EXPECT_EQ(KEOResource::FindFile(c.filename), c.found) << c.filename;
    }
    EXPECT_EQ(KEOResource::FindFile(root + "/outside/x.tex"), root + "/outside/x.tex")
        << "a path the program made is not refused";
}

TEST_F(FilesTest, DocumentsFolderIsMadeOnFirstUseUnderTheDataHome) {
    // Must be the first look in this test, because asking for FileRoot() is what makes the folder.
    EXPECT_FALSE(PathExists(documents()));
    EXPECT_EQ(manager()->FileRoot(), documents());
    EXPECT_TRUE(PathExists(documents()));

    // Without a usable XDG_DATA_HOME the folder lives under the home folder.
    ScopedEnv home("HOME", root.c_str());
    // The cast gives all three values one type; a bare nullptr beside string literals would not
    // compile as a list. Unset, empty and relative values all count as unusable.
    for (const char* dataHome : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        dataHomeEnv.Set(dataHome);
        // A new object for each value, since the fixture's manager has already settled on its
        // folder above.
        KEOSDLFileManager fallback;
        EXPECT_EQ(fallback.FileRoot(), root + "/.local/share/quillabee/") << (dataHome ? dataHome : "unset");
    }
    EXPECT_TRUE(PathExists(root + "/.local/share/quillabee"));
}

TEST_F(FilesTest, BundleIsFoundBesideTheExecutableWithoutOverride) {
    bundleEnv.Set(nullptr);
    // Test programs live in <build>/bin like the game, so <build>/bundle is theirs too.
    mkdir(KEO_TEST_BUNDLE, 0755);
    char resolved[PATH_MAX];
    // The build path may itself contain links, so the comparison uses the resolved form. realpath
    // gives no closing slash, which is why one is added.
    ASSERT_NE(realpath(KEO_TEST_BUNDLE, resolved), nullptr);
    KEOSDLFileManager beside;
    EXPECT_EQ(beside.GetBundleRoot(), std::string(resolved) + "/");
}

TEST_F(FilesTest, FullPathLooksOnlyInTheBundleAndIntoItsFolders) {
    WriteBundleFile("resources.xml", "<resources/>");
    mkdir((bundle() + "pictures").c_str(), 0755);
    WriteBundleFile("pictures/startscreen.png", "png");
    WriteDocumentsFile("saved.txt", "x");

    EXPECT_EQ(FileUtil::GetFullPath("resources.xml"), bundle() + "resources.xml");
    EXPECT_EQ(FileUtil::GetFullPath("pictures/startscreen.png"), bundle() + "pictures/startscreen.png");
    // The bare name is found inside pictures, with the same result as the name that spells out the
    // folder.
    EXPECT_EQ(FileUtil::GetFullPath("startscreen.png"), bundle() + "pictures/startscreen.png");
    // The file exists, but in Documents, where this lookup does not go.
    EXPECT_EQ(FileUtil::GetFullPath("saved.txt"), "");
    EXPECT_EQ(FileUtil::GetFullPath("missing.png"), "");
    EXPECT_EQ(FileUtil::GetFullPath(""), "");
}

// What the loaders log for a file that the lookup did not find: where it would stand and why
// nothing readable does.
TEST_F(FilesTest, AFileNotFoundIsNamedWhereItWasLookedForWithTheReason) {
    ASSERT_EQ(0, symlink((bundle() + "gone.ogg").c_str(), (bundle() + "dangling.ogg").c_str()));
    ASSERT_EQ(0, mkdir((root + "/folder.ogg").c_str(), 0755));
    WriteWholeFile(root + "/there.ogg", "ogg");
    testing::internal::CaptureStdout();
    // Both absolute names are refused, one with a file behind it and one without. The refusal is
    // remembered and shapes the last cases of the table.
    EXPECT_FALSE(KEOResource::CheckCatalogueFileName("res", root + "/there.ogg"));
    EXPECT_FALSE(KEOResource::CheckCatalogueFileName("res", root + "/refused.ogg"));
    // Ends the capture and drops its text; these refusals are only preparation.
    testing::internal::GetCapturedStdout();
    const std::string noFile = "No such file or directory";
    struct Case {
        std::string name;
        std::string path;  // empty when nothing is named
        std::string reason;
    } cases[] = {
        {"missing.ogg", bundle() + "missing.ogg", noFile},
        {"dangling.ogg", bundle() + "dangling.ogg", "it is a symbolic link that leads nowhere"},
        {"sounds/missing.ogg", bundle() + "sounds/missing.ogg", noFile},
        {root + "/missing.ogg", root + "/missing.ogg", noFile},
        {root + "/folder.ogg", root + "/folder.ogg", "it is not a regular file"},
        // Names the catalogue refused for where they lie, with a file behind or none: the
        // catalogue has said so, and nothing was looked for.
        {root + "/there.ogg", "", ""},
        {root + "/refused.ogg", "", ""},
        {"../missing.ogg", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KEOResource::FindFile(c.name), "") << c.name << " is not found";
        // An empty path means that no place was searched, so a loader has nothing to add. An
        // absolute name that was not refused is reported under its own path, not one in the
        // bundle.
        const FileUtil::MissingFile missing = KEOResource::ExplainNotFound(c.name);
        EXPECT_EQ(missing.path, c.path) << c.name;
        EXPECT_EQ(missing.reason, c.reason) << c.name;
    }
}

TEST_F(FilesTest, MoveCopyAndDeleteWorkOnDocumentsEntries) {
    // Either value of the flag must give the same results, so both rounds share all expectations.
    // The files are written anew each round because the move uses up a.txt.
    for (bool flag : {false, true}) {
        WriteDocumentsFile("a.txt", "new");
        WriteDocumentsFile("b.txt", "old");
        EXPECT_TRUE(manager()->MoveFile("a.txt", "b.txt", flag)) << flag;
        EXPECT_FALSE(PathExists(documents() + "a.txt"));
        EXPECT_EQ(ReadWholeFile(documents() + "b.txt"), "new") << "the destination is replaced";

        EXPECT_TRUE(manager()->CopyFile("b.txt", "c.txt", flag));
        EXPECT_EQ(ReadWholeFile(documents() + "c.txt"), "new");
        EXPECT_TRUE(manager()->DeleteFile("c.txt"));
        // The second deletion finds nothing and must report that instead of success.
        EXPECT_FALSE(manager()->DeleteFile("c.txt"));
        EXPECT_FALSE(manager()->MoveFile("missing.txt", "d.txt", flag));
        EXPECT_FALSE(manager()->CopyFile("missing.txt", "d.txt", flag));
    }
    WriteBundleFile("shipped.txt", "bundle");
    EXPECT_FALSE(manager()->CopyFile("shipped.txt", "copy.txt", true)) << "the bundle is never consulted";

    std::unique_ptr<KEOFile> folder(manager()->CreateDirectory("saves"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetType(), KEO_FILE_TYPE_DIRECTORY);
    std::unique_ptr<KEOFile> asGiven(manager()->GetDirectory("saves"));
    ASSERT_NE(asGiven, nullptr);
    // The object keeps the bare name it was asked for, although the folder itself stands in
    // Documents, as the ExistsFile checks below show.
    EXPECT_EQ(asGiven->GetAbsolutePath(), "saves");
    EXPECT_EQ(manager()->GetDirectory("nothing"), nullptr);
    // Only the last level is made; a missing parent is a failure.
    EXPECT_EQ(manager()->CreateDirectory("no/parent"), nullptr);
    EXPECT_TRUE(manager()->ExistsFile(documents() + "saves"));
    EXPECT_FALSE(manager()->ExistsFile("saves")) << "paths are taken literally";
}

// A copy that may replace nothing: whatever stands under its name, a link to nowhere included,
// stays as it was, and nothing is made where a link points.
TEST_F(FilesTest, ACopyToANewFileTakesOnlyAFreeName) {
    enum Kind { NOTHING, EARLIER_FILE, LINK_TO_FILE, DANGLING_LINK, LINK_TO_FOLDER, FOLDER };
    struct Case {
        const char* name;
        Kind kind;
        KEONewFileResult result;
        // False only for the link to nowhere. A folder counts as existing here too, despite the
        // name of ExistsFile.
        bool existsAsFile;  // what a look that follows links sees
    } cases[] = {
        {"a free name", NOTHING, KEO_NEW_FILE_WRITTEN, true},
        {"an earlier file", EARLIER_FILE, KEO_NEW_FILE_NAME_TAKEN, true},
        {"a link to another file", LINK_TO_FILE, KEO_NEW_FILE_NAME_TAKEN, true},
        {"a link to nowhere", DANGLING_LINK, KEO_NEW_FILE_NAME_TAKEN, false},
        {"a link to a folder", LINK_TO_FOLDER, KEO_NEW_FILE_NAME_TAKEN, true},
        {"a folder", FOLDER, KEO_NEW_FILE_NAME_TAKEN, true},
    };
    const std::string target = documents() + "copy.txt";
    const std::string victim = root + "/victim";
    const std::string elsewhere = root + "/elsewhere";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDocumentsFile("source.txt", "source\n");
        // Clears what the previous case left. rm removes a link itself and not its target, so the
        // folder behind it is named separately.
        std::system(("rm -rf '" + target + "' '" + elsewhere + "'").c_str());
        WriteWholeFile(victim, "the player's own file\n");
        switch (c.kind) {
            case NOTHING: break;
            case EARLIER_FILE: WriteWholeFile(target, "earlier\n"); break;
            case LINK_TO_FILE: ASSERT_EQ(symlink(victim.c_str(), target.c_str()), 0); break;
            // A plain creating open would follow this link and make the file elsewhere, which is
            // the mistake this case is there to catch.
            case DANGLING_LINK: ASSERT_EQ(symlink(elsewhere.c_str(), target.c_str()), 0); break;
            case LINK_TO_FOLDER:
                ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
                ASSERT_EQ(symlink(elsewhere.c_str(), target.c_str()), 0);
                break;
            case FOLDER: ASSERT_EQ(mkdir(target.c_str(), 0755), 0); break;
        }
        // ExistsEntry sees the link itself while ExistsFile follows it, so the two differ for the
        // link to nowhere alone.
        EXPECT_EQ(manager()->ExistsEntry(target), c.kind != NOTHING);
        EXPECT_EQ(manager()->ExistsFile(target), c.kind != NOTHING && c.existsAsFile);

        EXPECT_EQ(manager()->CopyToNewFile("source.txt", "copy.txt"), c.result);
        struct stat info;
        // lstat looks at the entry without following it; stat would show the target and could not
        // tell whether a link had been replaced by a file.
        ASSERT_EQ(lstat(target.c_str(), &info), 0);
        EXPECT_EQ(S_ISLNK(info.st_mode), c.kind == LINK_TO_FILE || c.kind == DANGLING_LINK || c.kind == LINK_TO_FOLDER);
        if (c.kind == NOTHING) {
            EXPECT_EQ(ReadWholeFile(target), "source\n");
        } else if (c.kind == EARLIER_FILE) {
            EXPECT_EQ(ReadWholeFile(target), "earlier\n");
        }
        EXPECT_EQ(ReadWholeFile(victim), "the player's own file\n");
        if (c.kind == LINK_TO_FOLDER) {
            // rmdir succeeds only on an empty folder, so its success also proves that no copy was
            // put inside.
            EXPECT_EQ(rmdir(elsewhere.c_str()), 0) << "the folder the link names is left empty";
        } else {
            EXPECT_NE(lstat(elsewhere.c_str(), &info), 0) << "nothing is made where the link points";
        }
    }
}

TEST_F(FilesTest, ACopyToANewFileOfWhatCannotBeReadMakesNothing) {
    // Serves only to bring the Documents folder into being for the mkdir that follows.
    WriteDocumentsFile("placeholder", "");
    mkdir((documents() + "folder").c_str(), 0755);
    testing::internal::CaptureStdout();
    // The name copy.txt is free, so the result must be a failure and not a taken name. The check
    // below shows that no empty copy is left behind.
    EXPECT_EQ(manager()->CopyToNewFile("missing.txt", "copy.txt"), KEO_NEW_FILE_FAILED);
    EXPECT_EQ(manager()->CopyToNewFile("folder", "copy.txt"), KEO_NEW_FILE_FAILED);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ERROR  Could not read '" + documents() + "missing.txt'"), std::string::npos) << log;
    EXPECT_FALSE(manager()->ExistsEntry(documents() + "copy.txt"));
    EXPECT_FALSE(manager()->ExistsEntry(""));
}

TEST_F(FilesTest, WithoutAPlatformThereIsNoManagerAndNoPath) {
    // The shared manager has to go first, so that the next request must build one from the
    // platform and cannot return the old one.
    KEOFileManager::DeleteFileManager();
    // Kept to be put back at the end, since the framework is shared with the other tests of the
    // program. The checks in between are EXPECTs, so a failing one cannot skip that step.
    KEOFramework* installed = KEOFramework::GetInstance();
    KEOFramework::SetPlatform("None", nullptr);
    WriteBundleFile("resources.xml", "<resources/>");
    testing::internal::CaptureStdout();
    EXPECT_EQ(KEOFileManager::SharedFileManager(), nullptr);
    // The file does exist in the bundle; the path is empty because there is no manager to tell
    // where the bundle is.
    EXPECT_EQ(FileUtil::GetFullPath("resources.xml"), "");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR"), std::string::npos);
    KEOFramework::SetPlatform("Test", installed);
}

}  // namespace
