#ifndef FILEUTIL_H
#define FILEUTIL_H

#include <string>

class FileUtil {
public:
    // The full path of the bundle's resource called name (extension included); empty when the
    // bundle has no such file, and for a name that leads out of the bundle.
    static std::string GetFullPath(const std::string& name);
    // Whether name is a relative path that never climbs above the folder it is taken from:
    // "a/./b" and "a/../b" do, "/a", "../a" and "a/../../b" do not. An empty name does not.
    static bool StaysInside(const std::string& name);
};

#endif
