/*
 * Gives file tests a throwaway bundle and data folder and puts the surroundings back afterwards.
 * The fixture makes a temporary root, points two environment variables into it, installs a
 * platform that can only create a file manager, and drops the shared manager so that the next use
 * builds a new one. TearDown puts the old platform back and deletes the root; the variables are
 * restored after it, when the members are destroyed. The free functions write, read and look for
 * files by path.
 */
#ifndef FILESSANDBOX_H
#define FILESSANDBOX_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "resources/KEOFileManager.h"
#include "core/KEOFramework.h"
#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLFileManager.h"

// A platform whose only service is the desktop file manager.
class FilesTestPlatform : public KEOFramework {
public:
    KEOWindow* CreateWindow() override { return nullptr; }
    KEORenderer* CreateRenderer() override { return nullptr; }
    KEOAudioSystem* CreateAudioSystem() override { return nullptr; }
    KEOTimer* CreateTimer() override { return nullptr; }
    KEOResourceFactory* CreateResourceFactory() override { return nullptr; }
    KEOFileManager* CreateFileManager() override { return KEONEW KEOSDLFileManager; }
    void ShowSystemAlert(const std::string&) override {}
    void ShowSystemAlertAndExit(const std::string&) override {}
    void ShowVirtualKeyboard(bool, KEOKeyboardTypeEnum) override {}
    void PumpEvents() override {}
};

// Keeps an environment variable as it was before the test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The pointer from getenv may no longer be valid once the variable is changed, so the
        // value is copied before Set runs.
        const char* old = std::getenv(name);
        hadValue = old != nullptr;
        if (old) oldValue = old;
        Set(value);
    }
    ~ScopedEnv() { Set(hadValue ? oldValue.c_str() : nullptr); }
    void Set(const char* value) {
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::string name;
    std::string oldValue;
    bool hadValue;
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

inline bool PathExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Every test gets a bundle and a Documents folder of its own under a fresh temporary folder, and
// the shared file manager is made again for it.
class FilesSandboxTest : public ::testing::Test {
protected:
    FilesSandboxTest()
        : root(MakeRoot()),
          bundleEnv("QUILLABEE_BUNDLE", (root + "/bundle").c_str()),
          dataHomeEnv("XDG_DATA_HOME", (root + "/data").c_str()) {}

    void SetUp() override {
        mkdir(bundle().c_str(), 0755);
        oldPlatform = KEOFramework::GetInstance();
        KEOFramework::SetPlatform("Test", &platform);
        // The next SharedFileManager call then makes a manager while the test's platform and
        // variables are in force.
        KEOFileManager::DeleteFileManager();
    }

    void TearDown() override {
        // Deleted while the test platform is still installed, so a manager made for this root does
        // not outlive the test.
        KEOFileManager::DeleteFileManager();
        KEOFramework::SetPlatform("Test", oldPlatform);
        std::string command = "rm -rf '" + root + "'";
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << root;
    }

    std::string bundle() const { return root + "/bundle/"; }
    std::string documents() const { return root + "/data/quillabee/"; }
    KEOFileManager* manager() { return KEOFileManager::SharedFileManager(); }

    void WriteBundleFile(const std::string& name, const std::string& content) {
        WriteWholeFile(bundle() + name, content);
    }
    void WriteDocumentsFile(const std::string& name, const std::string& content) {
        // mkdir makes one level at a time, so the parent comes first. A folder that is already
        // there makes the call fail, which is ignored.
        mkdir((root + "/data").c_str(), 0755);
        mkdir(documents().c_str(), 0755);
        WriteWholeFile(documents() + name, content);
    }

    // Members are initialised in the order declared here, and both variables are built from root,
    // so root has to stay first.
    std::string root;
    ScopedEnv bundleEnv;
    ScopedEnv dataHomeEnv;

private:
    static std::string MakeRoot() {
        char pattern[] = "/tmp/keo-files-XXXXXX";
        const char* made = mkdtemp(pattern);
        // ASSERT macros do not fit a function that returns a string, so a failure ends the whole
        // process.
        if (!made) std::abort();
        return made;
    }

    FilesTestPlatform platform;
    KEOFramework* oldPlatform = nullptr;
};

#endif
