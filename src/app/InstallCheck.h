#ifndef INSTALLCHECK_H
#define INSTALLCHECK_H

#include <string>
#include <vector>

class KEOResourceManager;

// Whether the bundle holds the files that the game cannot do without. The menus are drawn from
// the pictures and fonts that the catalogue declares outside its groups and in the groups
// "startup" and "menu"; without one of them a menu cannot be read or used. Each is checked with
// one look-up of its file, nothing is decoded. A missing sound or board picture is not part of
// the check: the game plays on without it and logs the file when it is asked for.
class InstallCheck {
public:
    // The file names of the needed resources whose files are not in the bundle, sorted.
    static std::vector<std::string> MissingNeededFiles(KEOResourceManager& resources);
    // What the player reads, on standard error and in the alert, naming every missing file.
    static std::string Report(const std::vector<std::string>& missingFiles);
};

#endif
