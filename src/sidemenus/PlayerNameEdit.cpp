/*
 * Edits the name byte by byte, filtering and limiting what is typed.
 */
#include "sidemenus/PlayerNameEdit.h"

#include <utility>

namespace {
bool IsControl(char c) {
    // Where char is signed, Latin-1 letters such as 0xE9 are negative and would pass for control
    // characters without this cast.
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0);
}
}  // namespace

PlayerNameEdit::PlayerNameEdit(std::string name) : text(std::move(name)) {}

bool PlayerNameEdit::Type(const std::string& key) {
    if (!HasRoom()) return false;
    for (char c : key) {
        if (!HasRoom()) break;
        if (!IsControl(c)) text.push_back(c);
    }
    return true;
}

bool PlayerNameEdit::HasTypable(const std::string& key) {
    for (char c : key)
        if (!IsControl(c)) return true;
    return false;
}

bool PlayerNameEdit::DeleteLast() {
    if (text.empty()) return false;
    text.pop_back();
    return true;
}
