/*
 * Resolves the game's file names against two roots, the bundle folder and the documents folder.
 * Lookups by name go through GetAbsolutePath, which asks the bundle first and falls back to the
 * documents root; creating, moving, copying and deleting build their paths from the documents root
 * alone. A bundle lookup tries the direct path, then an index of file names that is filled once,
 * on the first miss that needs it. The writing methods call EnsureDocumentsFolder first and give
 * up when it fails.
 */
#include "platform/sdl/KEOSDLFileManager.h"

#include "resources/FileUtil.h"
#include "resources/KEOFile.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Levels of subfolder that IndexFolder may descend below the bundle root: with 4, a/b/c/d/x.png is
// indexed and a/b/c/d/e/x.png is not.
const int kBundleSearchDepth = 4;

// stat follows links, so a link whose target is missing counts as absent here; ExistsEntry uses
// lstat to see the link itself.
bool Exists(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Folders, pipes and devices are refused, which keeps CopyFile from trying to read one as if it
// had a fixed length. A link to a regular file passes.
bool IsRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string WithTrailingSlash(const std::string& path) {
    if (!path.empty() && path.back() == '/') return path;
    return path + "/";
}

// realpath fails when a part of the path does not exist; the path then comes back unchanged, so
// callers get a usable string either way.
std::string Canonical(const std::string& path) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return path;
    return resolved;
}

std::string ExecutableFolder() {
    // SDL allocates the base path for the caller, so it is copied and then released with SDL_free.
    if (char* base = SDL_GetBasePath()) {
        std::string folder = base;
        SDL_free(base);
        return WithTrailingSlash(folder);
    }
    char exe[PATH_MAX];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    // Cutting after the last slash turns /opt/game/bin/run into /opt/game/bin/.
    ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0) return "./";
    std::string path(exe, static_cast<size_t>(length));
    return path.substr(0, path.find_last_of('/') + 1);
}

// An empty HOME counts as unset; the user database comes next and /tmp is the last resort, so the
// result is usable as a prefix.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/tmp";
}

// mkdir -p: every missing folder on the way is created.
bool MakeFolders(const std::string& path) {
    // The search starts at 1 to skip the leading slash. For /a/b the first pass makes /a; the
    // second finds no further slash, so substr takes the whole of /a/b and the loop ends.
    for (std::string::size_type slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        // EEXIST also covers a plain file of that name, which is why the final IsDirectory check
        // decides the result.
        if (!prefix.empty() && mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    return IsDirectory(path);
}

// Makes a rename survive a power cut, not only a crash.
void SyncFolderOf(const std::string& path) {
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    // A path without a slash gives an empty folder, because npos + 1 is 0; the current folder is
    // synced instead.
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A file left at path (a save cut short) or a link planted there goes, so that the new file is
// made in its place instead of written through it. A folder stays: the creation then fails.
void RemoveFileInTheWay(const std::string& path) {
    struct stat info;
    // lstat examines a link itself rather than its target, so a dangling link is found and removed
    // too.
    if (lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return;
    if (S_ISLNK(info.st_mode)) KEO_LOG_WARN("'%s' is a symbolic link; it is removed, not followed.", path.c_str());
    unlink(path.c_str());
}

void IndexFolder(const std::string& root, const std::string& relative, int depth,
                 std::map<std::string, std::string>* index) {
    DIR* folder = opendir((root + relative).c_str());
    if (!folder) return;
    std::vector<std::string> names;
    while (dirent* entry = readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    }
    // The handle is closed before the recursion, so only one folder is open at a time however deep
    // the tree goes.
    closedir(folder);
    // readdir promises no order. Sorting makes the choice between duplicates repeatable, since
    // emplace keeps the first entry: of a/x.png and b/x.png, the one in a wins.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string path = root + relative + name;
        struct stat info;
        // With lstat a link to a folder is not descended into, so links cannot lead the scan round
        // in circles; the link is indexed like a file.
        if (lstat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            if (depth > 0) IndexFolder(root, relative + name + "/", depth - 1, index);
        } else if (!relative.empty()) {
            // Files directly at the root are left out, because GetBundlePath finds those by their
            // direct path.
            index->emplace(name, path);
        }
    }
}
}  // namespace

KEOSDLFileManager::KEOSDLFileManager()
    : bundleRoot(FindBundleRoot()),
      documentsRoot(FindDocumentsRoot()),
      documentsFailureLogged(false),
      bundleIndexed(false) {}

KEOSDLFileManager::~KEOSDLFileManager() {}

std::string KEOSDLFileManager::FindBundleRoot() {
    const char* override = std::getenv("QUILLABEE_BUNDLE");
    // The override is taken even if the folder does not exist, and the candidates are then not
    // tried.
    if (override && *override) return WithTrailingSlash(Canonical(override));
    std::string exeFolder = ExecutableFolder();
    const std::string candidates[] = {exeFolder + "../bundle", exeFolder + "../share/quillabee"};
    for (const std::string& candidate : candidates) {
        if (IsDirectory(candidate)) return WithTrailingSlash(Canonical(candidate));
    }
    // When neither candidate exists the first is still returned, so the root is not empty and
    // lookups simply miss.
    return WithTrailingSlash(candidates[0]);
}

std::string KEOSDLFileManager::FindDocumentsRoot() {
    // Relative values do not count, as the XDG base directory rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base = dataHome && dataHome[0] == '/' ? dataHome : HomeFolder() + "/.local/share";
    return WithTrailingSlash(base) + "quillabee/";
}

bool KEOSDLFileManager::EnsureDocumentsFolder() {
    // Checked every time: the folder may be removed while the game runs.
    if (IsDirectory(documentsRoot)) return true;
    bool made = MakeFolders(documentsRoot.substr(0, documentsRoot.size() - 1));
    // The check runs again on each call, but the error is logged once per manager so that repeated
    // attempts do not flood the log.
    if (!made && !documentsFailureLogged) {
        KEO_LOG_ERROR("Could not create the documents folder '%s': %s", documentsRoot.c_str(), std::strerror(errno));
        documentsFailureLogged = true;
    }
    return made;
}

std::string KEOSDLFileManager::FileRoot() {
    // The result is ignored: the path is returned even if the folder could not be made, and the
    // failure shows when a file is opened there.
    EnsureDocumentsFolder();
    return documentsRoot;
}

std::string KEOSDLFileManager::PathSeparator() { return "/"; }

char KEOSDLFileManager::PathSeparatorChar() { return '/'; }

KEOFile* KEOSDLFileManager::CreateFile(const std::string& name) {
    if (name.empty() || !EnsureDocumentsFolder()) return nullptr;
    std::string path = documentsRoot + name;
    RemoveFileInTheWay(path);
    KEOFile* file = KEONEW KEOFile(path, KEO_FILE_TYPE_FILE);
    if (!file->OpenNew()) {
        KEO_LOG_ERROR("Could not create file '%s': %s", path.c_str(), file->GetOpenError().c_str());
        delete file;
        return nullptr;
    }
    return file;
}

KEOFile* KEOSDLFileManager::CreateDirectory(const std::string& name) {
    if (name.empty() || !EnsureDocumentsFolder()) return nullptr;
    std::string path = documentsRoot + name;
    // Only the last level is made, so a/b fails while a is missing. An existing folder counts as
    // success, an existing file of that name does not.
    if (mkdir(path.c_str(), 0755) != 0 && !(errno == EEXIST && IsDirectory(path))) return nullptr;
    return KEONEW KEOFile(path, KEO_FILE_TYPE_DIRECTORY);
}

KEOFile* KEOSDLFileManager::GetFile(const std::string& name) {
    std::string path = GetAbsolutePath(name);
    if (!Exists(path)) return nullptr;
    return KEONEW KEOFile(path, KEO_FILE_TYPE_FILE);
}

KEOFile* KEOSDLFileManager::GetDirectory(const std::string& name) {
    if (!Exists(GetAbsolutePath(name))) return nullptr;
    return KEONEW KEOFile(name, KEO_FILE_TYPE_DIRECTORY);
}

std::string KEOSDLFileManager::GetAbsolutePath(const std::string& name) {
    // The shipped copy wins, so a stray file in the data folder cannot replace the game's own
    // texts; only what the bundle does not ship, the profile above all, comes from Documents.
    std::string shipped = GetBundlePath(name);
    return shipped.empty() ? FileRoot() + name : shipped;
}

bool KEOSDLFileManager::MoveFile(const std::string& from, const std::string& to, bool) {
    if (from.empty() || to.empty() || !EnsureDocumentsFolder()) return false;
    std::string target = documentsRoot + to;
    if (std::rename((documentsRoot + from).c_str(), target.c_str()) != 0) return false;
    // The sync comes after the rename because it is the changed folder entry that has to reach the
    // disk.
    SyncFolderOf(target);
    return true;
}

bool KEOSDLFileManager::CopyFile(const std::string& from, const std::string& to, bool) {
    if (from.empty() || to.empty() || !EnsureDocumentsFolder()) return false;
    std::string source = documentsRoot + from;
    if (!IsRegularFile(source)) return false;
    KEOFile in(source, KEO_FILE_TYPE_FILE);
    if (!in.Open(KEO_FILE_ACCESS_READ)) return false;
    std::string content = in.Read();
    // A short read or a read error stops the copy here, before the existing target is removed.
    bool complete = content.size() == in.Size() && !in.HasError();
    in.Close();
    if (!complete) return false;
    // The copy is made new in its place, as CreateFile does: never written through a link.
    std::string target = documentsRoot + to;
    RemoveFileInTheWay(target);
    return KEOFile::WriteNewFile(target, content) == KEO_NEW_FILE_WRITTEN;
}

KEONewFileResult KEOSDLFileManager::CopyToNewFile(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty() || !EnsureDocumentsFolder()) return KEO_NEW_FILE_FAILED;
    std::string content;
    if (!KEOFile::ReadWholeFile(documentsRoot + from, &content)) return KEO_NEW_FILE_FAILED;
    // The target is not cleared away first, unlike in CopyFile; the outcome of WriteNewFile goes
    // to the caller as it is.
    return KEOFile::WriteNewFile(documentsRoot + to, content);
}

bool KEOSDLFileManager::DeleteFile(const std::string& name) {
    // With an empty name the path would be the documents folder itself, and remove also deletes
    // empty folders.
    if (name.empty()) return false;
    return std::remove((documentsRoot + name).c_str()) == 0;
}

bool KEOSDLFileManager::ExistsFile(const std::string& path) { return Exists(path); }

bool KEOSDLFileManager::ExistsEntry(const std::string& path) {
    struct stat info;
    return !path.empty() && lstat(path.c_str(), &info) == 0;
}

std::string KEOSDLFileManager::GetBundlePath(const std::string& name) {
    std::string path = GetBundleEntryPath(name);
    if (path.empty()) return std::string();
    // A path that IsLinkLoop reports is returned although stat fails on it, so neither the name
    // index nor the documents folder supplies a substitute.
    if (Exists(path) || FileUtil::IsLinkLoop(path)) return path;
    // The baked bundle may sort its resources into folders, while the catalogue names them by
    // file name alone.
    if (name.find('/') != std::string::npos) return std::string();
    IndexBundle();
    std::map<std::string, std::string>::const_iterator found = bundleIndex.find(name);
    return found == bundleIndex.end() ? std::string() : found->second;
}

// Gives the direct path without checking that anything is there; empty means that StaysInside
// refused the name.
std::string KEOSDLFileManager::GetBundleEntryPath(const std::string& name) {
    return FileUtil::StaysInside(name) ? bundleRoot + name : std::string();
}

void KEOSDLFileManager::IndexBundle() {
    if (bundleIndexed) return;
    // Set before the scan, so a missing or empty bundle is not scanned again; files added later
    // are not noticed either.
    bundleIndexed = true;
    IndexFolder(bundleRoot, "", kBundleSearchDepth, &bundleIndex);
}
