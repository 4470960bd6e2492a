/*
 * Runs the baker as a separate process and judges it by its exit status, its printed report and
 * the files it leaves. Each case bakes into its own folder, emptied before the case and removed
 * after it. The fresh files are compared byte for byte with the bundle already in the build.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BundleCatalogue.h"

namespace {

std::string BuildDir() { return std::string(KEO_TEST_BUNDLE) + "/.."; }
std::string Baker() { return BuildDir() + "/bin/quillabee_baker"; }

// Runs the baker and returns its exit status and its report line.
int Bake(const std::string& arguments, std::string* report) {
    // The pipe carries standard output only, so error messages are joined to it to reach the
    // report.
    const std::string command = Baker() + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    char line[512];
    std::string output;
    while (fgets(line, sizeof line, pipe) != nullptr) {
        output += line;
    }
    const int status = pclose(pipe);
    if (report != nullptr) {
        *report = output;
    }
    // A baker ended by a signal gives -1, as does a pipe that can't be opened. Since -1 also
    // differs from 0, a test that expects failure needs to check the report as well.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class BundleBakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest runs the cases of this file in parallel: each needs a folder of its own.
        folder = BuildDir() + "/bake-check-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_EQ(std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()), 0);
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }
    std::string folder;
};

TEST_F(BundleBakeTest, TwoBakesGiveTheSameBytesAndASecondBakeRewritesNothing) {
    std::string report;
    ASSERT_EQ(Bake("--out '" + folder + "'", &report), 0) << report;

    BundleCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(folder + "/resources.xml"));
    EXPECT_EQ(BundleCatalogue::ReadFile(folder + "/resources.xml"),
              BundleCatalogue::ReadFile(BundleCatalogue::BundlePath("resources.xml")));
    int compared = 0;
    for (const BundleResource& r : catalogue.GetResources()) {
        // An animation's filename is the id of its image, not a file on disk.
        if (r.kind == "animation") {
            continue;
        }
        std::vector<std::string> files = {r.filename};
        if (r.kind == "font") {  // the descriptor names its page
            // Swaps the four-character ending for ".png", as the page shares the descriptor's base
            // name.
            files.push_back(r.filename.substr(0, r.filename.size() - 4) + ".png");
        }
        for (const std::string& file : files) {
            const auto fresh = BundleCatalogue::ReadFile(folder + "/" + file);
            ASSERT_FALSE(fresh.empty()) << file;
            EXPECT_EQ(fresh, BundleCatalogue::ReadFile(BundleCatalogue::BundlePath(file)))
                << file << " differs between two bakes";
            ++compared;
        }
    }
    // Keeps a nearly empty catalogue from passing with hardly anything compared.
    EXPECT_GT(compared, 280);

    ASSERT_EQ(Bake("--out '" + folder + "' --jobs 2", &report), 0) << report;
    // The leading space matters: without it "10 files written" would match too.
    EXPECT_NE(report.find(" 0 files written"), std::string::npos) << report;
}

TEST_F(BundleBakeTest, AnUnwritableFolderOrBadArgumentsFailTheBake) {
    std::string report;
    EXPECT_NE(Bake("--out '" + folder + "/no/such/folder'", &report), 0);
    EXPECT_NE(report.find("could not write"), std::string::npos) << report;
    EXPECT_EQ(Bake("", &report), 2);
    EXPECT_EQ(Bake("--out", &report), 2);
    EXPECT_NE(report.find("usage"), std::string::npos);
}

}  // namespace
