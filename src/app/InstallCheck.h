#ifndef INSTALLCHECK_H
#define INSTALLCHECK_H

#include <string>
#include <vector>

class KEOMessages;
class KEOResource;
class KEOResourceManager;

// Whether the bundle holds the files that the game cannot do without, whole. The menus are drawn
// from the pictures and fonts that the catalogue declares outside its groups and in the groups
// "startup" and "menu"; without one of them a menu cannot be read or used. A missing sound or
// board picture is not part of the check: the game plays on without it and logs the file when it
// is asked for. The texts are needed too: a message file must hold every key of the game.
class InstallCheck {
public:
    // What a check found, each list sorted.
    struct Findings {
        std::vector<std::string> missing;
        std::vector<std::string> unreadable;
        bool IsWhole() const { return missing.empty() && unreadable.empty(); }
        // A text file that could not be used: missing when it is not there, else unreadable.
        void AddTextFile(const std::string& file);
    };

    // The pictures and fonts of the menus, in catalogue order.
    static std::vector<KEOResource*> NeededResources(KEOResourceManager& resources);
    // The needed files that are not in the bundle, and those that are there but cannot be
    // decoded. Every needed resource whose file is there is loaded through the manager, which
    // keeps it for the menus that show it, so nothing is decoded twice.
    static Findings CheckNeededFiles(KEOResourceManager& resources);

    // Every key that the game looks its texts up by.
    static const std::vector<std::string>& NeededTextKeys();
    // How many of them have no text in messages.
    static unsigned CountMissingTexts(const KEOMessages& messages);

    // What the player reads, on standard error and in the alert, naming every missing file and
    // every file that is there but cannot be read.
    static std::string Report(const Findings& findings);
};

#endif
