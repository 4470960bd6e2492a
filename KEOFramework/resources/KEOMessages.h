#ifndef KEOMESSAGES_H
#define KEOMESSAGES_H

#include <string>
#include <vector>

#include "resources/KEOLocale.h"
#include "resources/KEOProperties.h"

// The localised texts, looked up by dotted keys ("MainMenu.PlayButton"). The files are named
// identifier[_language][_country].messages and hold one-byte ISO-8859-1 text, which is what the
// bitmap fonts draw. A file written in UTF-8 instead is told and read as UTF-8, so its accented
// letters keep their one-byte codes.
class KEOMessages : public KEOProperties {
public:
    // Tests may make their own; the game uses the shared one.
    KEOMessages() {}

    static KEOMessages* SharedMessages();

    void SetMessagesIdentifier(const std::string& identifier);
    const std::string& GetMessagesIdentifier() const { return identifier; }
    const KEOLocale& GetLocale() const { return locale; }

    // Stores the locale, then loads its file.
    bool LoadMessages(const KEOLocale& locale);
    // Adds the texts of the current locale's file to the table; false without an identifier or
    // without a readable file.
    bool LoadMessages();
    // The file name for the current identifier and locale.
    std::string GetMessagesFileName() const;

    // The text, or the key itself when the key is missing or its text is empty.
    std::string GetMessage(const std::string& key) const;
    // How many of the keys have no text: each of them would show as the key itself.
    unsigned CountMissing(const std::vector<std::string>& keys) const;

    // The ISO-8859-1 form of a file's text: the text itself unless it is UTF-8 (it has a byte
    // order mark or multi-byte sequences and every byte above 127 belongs to a well-formed one).
    // Then *utf8Line is the first line that shows it (1 for a lone byte order mark) and
    // *unmappable counts the characters beyond ISO-8859-1, each read as '?'; else *utf8Line is 0.
    static std::string ToLatin1(const std::string& text, unsigned* utf8Line, unsigned* unmappable);

    static const std::string MESSAGE_FILE_EXT;

private:
    KEOLocale locale;
    std::string identifier;
};

#endif
