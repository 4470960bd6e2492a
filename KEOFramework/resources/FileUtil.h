#ifndef FILEUTIL_H
#define FILEUTIL_H

#include <string>

class FileUtil {
public:
    // The full path of the bundle's resource called name (extension included); empty when the
    // bundle has no such file.
    static std::string GetFullPath(const std::string& name);
};

#endif
