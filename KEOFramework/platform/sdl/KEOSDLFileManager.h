#ifndef KEOSDLFILEMANAGER_H
#define KEOSDLFILEMANAGER_H

#include <map>
#include <string>

#include "resources/KEOFileManager.h"

// The desktop file manager. The bundle is the baked asset folder beside the executable
// (<exe_dir>/../bundle in the build tree, <exe_dir>/../share/quillabee when installed, or
// $QUILLABEE_BUNDLE); the Documents folder is $XDG_DATA_HOME/quillabee (default
// ~/.local/share/quillabee), created on first use. Both are fixed at construction.
class KEOSDLFileManager : public KEOFileManager {
public:
    KEOSDLFileManager();
    ~KEOSDLFileManager() override;

    std::string FileRoot() override;
    std::string PathSeparator() override;
    char PathSeparatorChar() override;
    KEOFile* CreateFile(const std::string& name) override;
    KEOFile* CreateDirectory(const std::string& name) override;
    KEOFile* GetFile(const std::string& name) override;
    KEOFile* GetDirectory(const std::string& name) override;
    std::string GetAbsolutePath(const std::string& name) override;
    bool MoveFile(const std::string& from, const std::string& to, bool overwrite) override;
    bool CopyFile(const std::string& from, const std::string& to, bool overwrite) override;
    KEONewFileResult CopyToNewFile(const std::string& from, const std::string& to) override;
    bool DeleteFile(const std::string& name) override;
    bool ExistsFile(const std::string& path) override;
    bool ExistsEntry(const std::string& path) override;
    std::string GetBundlePath(const std::string& name) override;
    std::string GetBundleEntryPath(const std::string& name) override;

    // The bundle folder, ending in "/".
    const std::string& GetBundleRoot() const { return bundleRoot; }

    static std::string FindBundleRoot();
    static std::string FindDocumentsRoot();

private:
    bool EnsureDocumentsFolder();
    void IndexBundle();

    std::string bundleRoot;
    std::string documentsRoot;
    bool documentsFailureLogged;
    // Resources in the bundle's subfolders, by file name, for names that are not at its top.
    std::map<std::string, std::string> bundleIndex;
    bool bundleIndexed;
};

#endif
