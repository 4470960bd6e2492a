/*
 * Resolves resource names to paths and explains why a file cannot be found. Bundle lookups go to
 * the shared file manager, StaysInside judges the text of a name without touching the disk, and
 * the other checks ask the file system. ExplainMissing first works out where a name would be
 * looked for, then asks what stands there. No state is kept between calls.
 */
#include "resources/FileUtil.h"

#include "resources/KEOFile.h"
#include "resources/KEOFileManager.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// Without a file manager there is no bundle, and a relative name is looked for in the working
// folder alone.
std::string LookedUpPath(const std::string& name) {
    if (name.empty() || name[0] == '/') return name;
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    return manager ? manager->GetBundleEntryPath(name) : name;
}

// Why no file can be read at path; empty when a regular file stands there.
std::string WhyNoFileAt(const std::string& path) {
    struct stat info;
    // lstat looks at the link itself, so a missing name and a link with a missing target can be
    // told apart; stat alone gives ENOENT for both.
    if (lstat(path.c_str(), &info) != 0) return KEOFile::ErrorText(errno);
    if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? KEOFile::LEADS_NOWHERE : KEOFile::ErrorText(errno);
    }
    return S_ISREG(info.st_mode) ? std::string() : KEOFile::NOT_A_REGULAR_FILE;
}

}  // namespace

std::string FileUtil::GetFullPath(const std::string& name) {
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    return manager ? manager->GetBundlePath(name) : std::string();
}

bool FileUtil::StaysInside(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    // Depth below the starting folder. "a/../../b" goes 1, 0, -1 and is refused at the second
    // "..", even though "b" would follow.
    int depth = 0;
    std::string::size_type start = 0;
    while (start <= name.size()) {
        std::string::size_type end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        // After the last part start becomes size + 1, which ends the loop. A trailing slash only
        // adds an empty part, which does not count.
        start = end + 1;
    }
    return true;
}

bool FileUtil::IsLinkLoop(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) != 0 && errno == ELOOP;
}

FileUtil::MissingFile FileUtil::ExplainMissing(const std::string& name) {
    MissingFile missing;
    const std::string path = LookedUpPath(name);
    if (path.empty()) return missing;
    missing.reason = WhyNoFileAt(path);
    // The path is filled in only together with a reason, so either both fields are set or both are
    // empty.
    if (!missing.reason.empty()) missing.path = path;
    return missing;
}
