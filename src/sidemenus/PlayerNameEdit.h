#ifndef PLAYERNAMEEDIT_H
#define PLAYERNAMEEDIT_H

#include <string>

#include "rules/QGameSetup.h"

// The owner's name while it is typed. Text is the framework's one-byte Latin-1, as the keyboard
// delivers it, so a character is one byte and the delete key takes off a whole character. The
// name never grows beyond MAX_CHARACTERS, even from one key event that carries several
// characters, and keeps no control characters, which would break the profile's lines.
class PlayerNameEdit {
public:
    static const size_t MAX_CHARACTERS = QGameSetup::NAME_MAX_CHARACTERS;

    explicit PlayerNameEdit(std::string name = std::string());

    // True while another character may be typed.
    bool HasRoom() const { return text.size() < MAX_CHARACTERS; }
    // Appends the key's characters that fit; false, changing nothing, when the name is full.
    bool Type(const std::string& key);
    // Whether the key holds a character a name can take (not only control bytes); the delete key
    // holds none.
    static bool HasTypable(const std::string& key);
    // Takes off the last character; false when the name is empty.
    bool DeleteLast();
    void Clear() { text.clear(); }

    const std::string& GetText() const { return text; }

private:
    std::string text;
};

#endif
