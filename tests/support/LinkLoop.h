#ifndef LINKLOOP_H
#define LINKLOOP_H

#include <stdexcept>
#include <string>

#include <unistd.h>

// Makes path a symbolic link to a second one beside it, path + ".back", that links back: a name
// that stands in its folder but leads to no file.
inline void MakeLinkLoop(const std::string& path) {
    const std::string back = path + ".back";
    if (symlink(back.c_str(), path.c_str()) != 0 || symlink(path.c_str(), back.c_str()) != 0)
        throw std::runtime_error("cannot make a loop of links at " + path);
}

#endif
