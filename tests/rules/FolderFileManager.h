/*
 * Backs the file calls with one folder on disk: a name passed in is put behind the root, and the
 * result goes to KEOFile, stdio or stat. ExistsFile and ExistsEntry differ, as they take a path
 * that already has the root in front. Calls for directories return null and bundle lookups return
 * an empty string. The platform class hands out such managers and answers its other Create calls
 * with null.
 */
#ifndef FOLDERFILEMANAGER_H
#define FOLDERFILEMANAGER_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "resources/KEOFile.h"
#include "resources/KEOFileManager.h"
#include "core/KEOFramework.h"

// Documents in a temporary folder of its own, and no bundle: enough for profiles.
class FolderFileManager : public KEOFileManager {
public:
    // The slash is added here, so the folder is passed without one: "/tmp/t" and "a.xml" give
    // "/tmp/t/a.xml". The folder itself is not created.
    explicit FolderFileManager(const std::string& folder) : root(folder + "/") {}

    std::string FileRoot() override { return root; }
    std::string PathSeparator() override { return "/"; }
    char PathSeparatorChar() override { return '/'; }
    KEOFile* CreateFile(const std::string& name) override {
        KEOFile* created = new KEOFile(root + name, KEO_FILE_TYPE_FILE);
        // The caller gets either null or an open file that this class keeps no pointer to; a file
        // that failed to open is freed here.
        if (created->Open(KEO_FILE_ACCESS_WRITE)) return created;
        delete created;
        return nullptr;
    }
    KEOFile* CreateDirectory(const std::string&) override { return nullptr; }
    KEOFile* GetFile(const std::string& name) override {
        return ExistsFile(root + name) ? new KEOFile(root + name, KEO_FILE_TYPE_FILE) : nullptr;
    }
    KEOFile* GetDirectory(const std::string&) override { return nullptr; }
    std::string GetAbsolutePath(const std::string& name) override { return root + name; }
    bool MoveFile(const std::string& from, const std::string& to, bool) override {
        return std::rename((root + from).c_str(), (root + to).c_str()) == 0;
    }
    bool CopyFile(const std::string& from, const std::string& to, bool) override {
        std::string content;
        return KEOFile::ReadWholeFile(root + from, &content) && WriteWhole(root + to, content);
    }
    KEONewFileResult CopyToNewFile(const std::string& from, const std::string& to) override {
        std::string content;
        // An unreadable source returns before anything is written, so no empty target is left
        // behind.
        if (!KEOFile::ReadWholeFile(root + from, &content)) return KEO_NEW_FILE_FAILED;
        return KEOFile::WriteNewFile(root + to, content);
    }
    bool DeleteFile(const std::string& name) override { return std::remove((root + name).c_str()) == 0; }
    bool ExistsFile(const std::string& path) override {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    }
    bool ExistsEntry(const std::string& path) override {
        struct stat info;
        // lstat does not follow links, so a link whose target is gone counts here but not in
        // ExistsFile.
        return lstat(path.c_str(), &info) == 0;
    }
    std::string GetBundlePath(const std::string&) override { return std::string(); }
    std::string GetBundleEntryPath(const std::string&) override { return std::string(); }

private:
    static bool WriteWhole(const std::string& path, const std::string& content) {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) return false;
        const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
        // fclose stands first so that it also runs after a short write. It flushes the buffer, so
        // a full disk may show only here. Empty content succeeds, with 0 of 0 bytes written.
        return std::fclose(out) == 0 && written;
    }

    std::string root;
};

// A platform whose only service is that file manager.
class FolderPlatform : public KEOFramework {
public:
    explicit FolderPlatform(const std::string& folder) : folder(folder) {}
    KEOWindow* CreateWindow() override { return nullptr; }
    KEORenderer* CreateRenderer() override { return nullptr; }
    KEOAudioSystem* CreateAudioSystem() override { return nullptr; }
    KEOTimer* CreateTimer() override { return nullptr; }
    KEOResourceFactory* CreateResourceFactory() override { return nullptr; }
    // Each call makes a new manager; two of them share nothing but the files in the folder.
    KEOFileManager* CreateFileManager() override { return new FolderFileManager(folder); }
    void ShowSystemAlert(const std::string&) override {}
    void ShowSystemAlertAndExit(const std::string&) override {}
    void ShowVirtualKeyboard(bool, KEOKeyboardTypeEnum) override {}
    void PumpEvents() override {}

private:
    std::string folder;
};

#endif
