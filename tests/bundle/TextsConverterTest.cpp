// The build step that writes the message files: UTF-8 in, ISO-8859-1 out, and a clear failure
// naming the key for anything the game could not draw or would read wrong.

#include "TextsSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Runs the real converter program on small sources and judges it by exit code, written file and
// printed messages. The fixture finds the program next to the bundle and gives the case a scratch
// folder; its run helper writes the source, starts the program through the shell and gathers the
// results in this struct. The cases then compare exact output bytes for good input, and look for
// the reported line or key for bad input.
struct Conversion {
    int exitCode;
    std::string output;  // the written message file, empty when none
    bool outputExists;
    std::string messages;  // what the converter printed
};

class TextsConverterTest : public ::testing::Test {
protected:
    // A missing converter skips the case instead of failing it. The process id in the folder name
    // keeps two simultaneous runs of the same case apart.
    void SetUp() override {
        tool = fs::path(texts::BundleDir()).parent_path() / "bin" / "quillabee_textconv";
        if (!fs::exists(tool)) GTEST_SKIP() << "converter not built at " << tool;
        // CTest runs the cases of this file side by side: each gets a folder of its own.
        dir = fs::temp_directory_path() /
              ("texts_converter_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::create_directories(dir);
    }

    // Runs after a skipped SetUp too, when dir is still empty; the error_code overload reports
    // trouble without throwing.
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A non-empty staleOutput is put where the converter will write, as if left by an earlier
    // build. The source is always named source.txt, which the expected messages rely on.
    Conversion Convert(const std::string& source, const std::string& staleOutput = std::string()) {
        const fs::path in = dir / "source.txt";
        const fs::path out = dir / "out.messages";
        const fs::path log = dir / "log.txt";
        std::ofstream(in, std::ios::binary) << source;
        // A case may convert several times in one folder, so the previous run's output must go
        // first or it would count as this run's.
        fs::remove(out);
        if (!staleOutput.empty()) std::ofstream(out, std::ios::binary) << staleOutput;

        // Leak detection is off so that a sanitizer build's leak report cannot change the exit
        // code. Standard error follows standard output into the log, so messages are found on
        // either stream.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + tool.string() + "' '" + in.string() + "' '" +
                                    out.string() + "' > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // A missing file reads as an empty string, so only outputExists tells no output from empty
        // output.
        Conversion run{WEXITSTATUS(status), ReadFile(out), fs::exists(out), ReadFile(log)};
        return run;
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path tool;
    fs::path dir;
};

}  // namespace

TEST_F(TextsConverterTest, WritesLatin1AndDropsComments) {
    const Conversion run =
        Convert("# Kommentar\n\nGreeting.Text = Grüße aus dem Zoo{n}Käfig = frei\n  Spaced.Key\t=\t  x  \n");
    ASSERT_EQ(run.exitCode, 0) << run.messages;
    // The literal is split after \xDF and \xE4 because the following e and f are hex digits and
    // would be taken into the escape. The second "=" stays in the text: only the first one
    // separates key and text.
    EXPECT_EQ(run.output,
              "Greeting.Text = Gr\xFC\xDF"
              "e aus dem Zoo{n}K\xE4"
              "fig = frei\nSpaced.Key = x\n");
}

TEST_F(TextsConverterTest, RefusesWhatTheGameCannotDrawOrReadNamingTheKey) {
    struct Case {
        const char* name;
        const char* source;
        const char* reported;  // must appear in the message
    };
    // The expected code points follow from the bytes: E2 86 92 gives 0x2000 + 0x180 + 0x12 =
    // U+2192. C0 A0 would decode to a plain blank, but in two bytes where one is enough, so it
    // counts as malformed. The first case also holds a good line, which must not be written on its
    // own.
    const Case cases[] = {
        {"outside Latin-1", "Good.Key = ok\nArrow.Key = A \xE2\x86\x92 B\n", "key \"Arrow.Key\": character U+2192"},
        {"typographic quote", "Quote.Key = \xE2\x80\x9Ehallo\xE2\x80\x9C\n", "key \"Quote.Key\": character U+201E"},
        {"emoji", "Emoji.Key = zoo \xF0\x9F\x90\x98\n", "key \"Emoji.Key\": character U+1F418"},
        {"malformed UTF-8",
         "Broken.Key = gr\xFC\xDF"
         "e\n",
         "key \"Broken.Key\": malformed UTF-8"},
        {"overlong sequence", "Long.Key = \xC0\xA0\n", "key \"Long.Key\": malformed UTF-8"},
        {"empty text", "Empty.Key =   \n", "key \"Empty.Key\": text is empty"},
        {"carriage return", "Dos.Key = text\r\n", "source.txt:1: carriage return"},
        {"tab inside the text", "Tab.Key = a\tb\n", "key \"Tab.Key\": control character U+0009"},
        {"no equals sign", "Just a line\n", "source.txt:1: line has no \"=\""},
        {"key defined twice", "Twice.Key = a\nTwice.Key = b\n",
         "source.txt:2: key \"Twice.Key\": key is defined twice"},
        {"blank inside the key", "Bad Key = a\n", "key \"Bad Key\": key must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With an old file in place, outputExists is false only if the failed run removed it.
        const Conversion run = Convert(c.source, "Old.Key = stale\n");
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.messages.find(c.reported), std::string::npos) << run.messages;
        // A stale file would let the build carry on with old texts.
        EXPECT_FALSE(run.outputExists);
    }
}

TEST_F(TextsConverterTest, ReportsEveryBadLineAtOnce) {
    const Conversion run = Convert("One.Key = \xE2\x82\xAC\nTwo.Key = fine\nThree.Key =\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.messages.find("source.txt:1: key \"One.Key\""), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("source.txt:3: key \"Three.Key\""), std::string::npos) << run.messages;
    EXPECT_EQ(run.messages.find("Two.Key"), std::string::npos) << run.messages;
}
