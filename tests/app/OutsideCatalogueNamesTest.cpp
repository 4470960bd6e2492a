// A catalogue that names a file outside the game's folder is a damaged install: the file is not
// read, and the start-up check reports it among the missing files.
#include "app/InstallCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLResourceFactory.h"
#include "resources/KEOResourceManager.h"
#include "StubPlatform.h"

namespace {

// The parent folders come first because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed when the statement ends and can be read straight
// after.
void Write(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class OutsideCatalogueNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test runs at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("keo-outside-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        const char* old = std::getenv("QUILLABEE_BUNDLE");
        hadBundle = old != nullptr;
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (old) oldBundle = old;
        setenv("QUILLABEE_BUNDLE", (root / "bundle").c_str(), 1);
        platform.Install();
    }
    void TearDown() override {
        KEOResourceManager::DeleteResourceManager();
        // The flag tells an unset variable from one set to an empty string, which oldBundle alone
        // could not.
        if (hadBundle)
            setenv("QUILLABEE_BUNDLE", oldBundle.c_str(), 1);
        else
            unsetenv("QUILLABEE_BUNDLE");
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    StubPlatform platform{[] { return KEONEW KEOSDLResourceFactory(); }};
    bool hadBundle = false;
    std::string oldBundle;
};

TEST_F(OutsideCatalogueNamesTest, AreReportedAsMissingFiles) {
    // Both outside files exist on disk, so a plain existence check would find them; only where
    // they lie can make them count as missing.
    Write(root / "outside/x.tex", "outside");
    Write(root / "outside/z.fnt", "outside");
    Write(root / "bundle/pictures/ok.png", "inside");
    const std::string absolute = (root / "outside/z.fnt").string();
    // One entry climbs out with "..", the other, inside a group, uses an absolute path. The last
    // two stay inside the bundle, and "pictures/./ok.png" shows that a dot in a path is not a way
    // out.
    Write(root / "bundle/resources.xml",
          "<resources><image id=\"startscreen.png\" filename=\"../outside/x.tex\"/>"
          "<group id=\"menu\"><font id=\"game_font\" filename=\"" +
              absolute +
              "\"/>"
              "<image id=\"ok\" filename=\"pictures/ok.png\"/>"
              "<image id=\"back\" filename=\"pictures/./ok.png\"/></group></resources>");
    testing::internal::CaptureStdout();
    KEOResourceManager* resources = KEOResourceManager::SharedResourceManager();
    resources->LoadResources("resources.xml");
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ERROR  Resource 'startscreen.png': the file '../outside/x.tex'"), std::string::npos) << log;
    EXPECT_NE(log.find("ERROR  Resource 'game_font': the file '" + absolute + "'"), std::string::npos) << log;

    const InstallCheck::Findings findings = InstallCheck::CheckNeededFiles(*resources);
    // The whole list is compared, so the check also fails if either inside picture is reported or
    // the order differs from the catalogue's.
    EXPECT_EQ(findings.missing, (std::vector<std::string>{"../outside/x.tex", absolute}));
    const std::string report = InstallCheck::Report(findings);
    EXPECT_NE(report.find("'../outside/x.tex'"), std::string::npos) << report;
    EXPECT_NE(report.find("'" + absolute + "'"), std::string::npos) << report;
}

}  // namespace
