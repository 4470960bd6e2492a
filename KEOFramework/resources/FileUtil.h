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

    // Where a file that the lookup did not find was looked for, and why nothing is there.
    struct MissingFile {
        // The top of the bundle for a relative name, the name itself for an absolute one; empty
        // when there is nothing to name.
        std::string path;
        std::string reason;
    };
    // For a name that KEOResource::FindFile did not find, for the loader's log line; a symbolic
    // link that leads nowhere is named as one. Nothing is named for an empty name, for one that
    // climbs out of the bundle (the catalogue tells of those as it reads them), nor where a
    // regular file stands all the same. Loaders ask KEOResource::ExplainNotFound, which also
    // leaves out the names the catalogue refused.
    static MissingFile ExplainMissing(const std::string& name);
};

#endif
