#include "resources/FileUtil.h"

#include "resources/KEOFileManager.h"

#include <cerrno>
#include <sys/stat.h>

std::string FileUtil::GetFullPath(const std::string& name) {
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    return manager ? manager->GetBundlePath(name) : std::string();
}

bool FileUtil::StaysInside(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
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
        start = end + 1;
    }
    return true;
}

bool FileUtil::IsLinkLoop(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) != 0 && errno == ELOOP;
}
