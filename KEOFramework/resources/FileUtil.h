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
    // Whether the path's symbolic links lead round in a loop (or nest too deeply to follow). Such
    // a file stands where it is named all the same, damaged, and is looked up as one that is
    // there: opening it then says why.
    static bool IsLinkLoop(const std::string& path);
};

#endif
