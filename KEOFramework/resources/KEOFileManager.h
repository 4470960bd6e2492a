#ifndef KEOFILEMANAGER_H
#define KEOFILEMANAGER_H

#include <string>

#include "resources/KEOFile.h"

// The process-wide service that places files. Reading looks a name up among the application
// bundle's read-only resources first and then in the user's Documents folder, so a file left in
// the data folder never shadows a shipped one; new files are always created in the Documents
// folder. Every KEOFile returned is a new object owned by the caller.
class KEOFileManager {
public:
    virtual ~KEOFileManager() {}

    // The Documents folder, ending in the path separator.
    virtual std::string FileRoot() = 0;
    virtual std::string PathSeparator() = 0;
    virtual char PathSeparatorChar() = 0;
    // Creates a new, empty file in the Documents folder and hands it over open for writing; a file
    // or link standing there is replaced, never written through. Null on failure.
    virtual KEOFile* CreateFile(const std::string& name) = 0;
    // Creates a folder in the Documents folder (its parent must exist); null on failure.
    virtual KEOFile* CreateDirectory(const std::string& name) = 0;
    // The file at GetAbsolutePath(name) when anything exists there, else null.
    virtual KEOFile* GetFile(const std::string& name) = 0;
    // A directory object that carries the name as given, when anything exists there, else null.
    virtual KEOFile* GetDirectory(const std::string& name) = 0;
    // The bundle's resource when there is one, else the Documents path, whether or not a file is
    // there.
    virtual std::string GetAbsolutePath(const std::string& name) = 0;
    // Moves or copies between Documents entries; an existing destination file is replaced, and a
    // move replaces it atomically. The flag has no effect.
    virtual bool MoveFile(const std::string& from, const std::string& to, bool overwrite) = 0;
    // The copy is made new at to: a file or link standing there is replaced, never written through.
    virtual bool CopyFile(const std::string& from, const std::string& to, bool overwrite) = 0;
    // A copy that may replace nothing: it is made new at to, and when anything stands there, a link
    // to nowhere included, the name is taken and stays as it was. A copy that fails part-way is
    // removed; nothing else is.
    virtual KEONewFileResult CopyToNewFile(const std::string& from, const std::string& to) = 0;
    virtual bool DeleteFile(const std::string& name) = 0;
    // Whether anything exists at the path, taken literally.
    virtual bool ExistsFile(const std::string& path) = 0;
    // Whether anything stands at the path, taken literally; a link counts as itself, never
    // followed, so one that names nothing stands there as well.
    virtual bool ExistsEntry(const std::string& path) = 0;
    // The full path of the bundle's resource of exactly that name, empty when the bundle has none
    // and for a name that is absolute or climbs out of the bundle.
    virtual std::string GetBundlePath(const std::string& name) = 0;
    // Where the bundle's resource of that name would stand at its top, whether or not anything is
    // there; empty for a name that is absolute or climbs out of the bundle.
    virtual std::string GetBundleEntryPath(const std::string& name) = 0;

    // Created through the platform object on the first call; null without a platform.
    static KEOFileManager* SharedFileManager();
    static void DeleteFileManager();

private:
    static KEOFileManager* sharedFileManager;
};

#endif
