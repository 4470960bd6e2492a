#ifndef LANGUAGEOVERRIDE_H
#define LANGUAGEOVERRIDE_H

#include <cstdlib>
#include <string>

// Chooses the game's language for one test through LANGUAGE, set before the game launches, and
// puts back what the variable held (or its absence) once the game is gone.
class LanguageOverride {
public:
    ~LanguageOverride() { Restore(); }

    void Set(const char* language) {
        if (!active) {
            const char* previous = std::getenv("LANGUAGE");
            hadLanguage = previous != nullptr;
            previousLanguage = previous ? previous : "";
            active = true;
        }
        setenv("LANGUAGE", language, 1);
    }

    void Restore() {
        if (!active) return;
        if (hadLanguage) {
            setenv("LANGUAGE", previousLanguage.c_str(), 1);
        } else {
            unsetenv("LANGUAGE");
        }
        active = false;
    }

private:
    bool active = false;
    bool hadLanguage = false;
    std::string previousLanguage;
};

#endif
