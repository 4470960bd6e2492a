#ifndef KEOMESSAGES_H
#define KEOMESSAGES_H

#include <string>

#include "resources/KEOLocale.h"
#include "resources/KEOProperties.h"

// The localised texts, looked up by dotted keys ("MainMenu.PlayButton"). The files are named
// identifier[_language][_country].messages and hold one-byte ISO-8859-1 text.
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
    // without the file.
    bool LoadMessages();
    // The file name for the current identifier and locale.
    std::string GetMessagesFileName() const;

    // The text, or the key itself when the key is missing or its text is empty.
    std::string GetMessage(const std::string& key) const;

    static const std::string MESSAGE_FILE_EXT;

private:
    KEOLocale locale;
    std::string identifier;
};

#endif
