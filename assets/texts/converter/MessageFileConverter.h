#ifndef MESSAGEFILECONVERTER_H
#define MESSAGEFILECONVERTER_H

#include <string>
#include <vector>

// Turns a UTF-8 message source (key = text lines, "#" comments) into the one-byte ISO-8859-1
// file the game reads. The game draws every byte as one glyph, so a character outside Latin-1
// cannot be shown at all: the conversion refuses it instead of writing a text that draws wrong.
class MessageFileConverter {
public:
    // Converts the whole source; true when no line had an error. The result holds every entry
    // as "key = text" in source order, comments and blank lines dropped.
    bool Convert(const std::string& sourceName, const std::string& utf8Source);

    const std::string& GetLatin1() const { return latin1; }
    const std::vector<std::string>& GetErrors() const { return errors; }

private:
    void ConvertLine(const std::string& line, int lineNumber);
    // Decodes one UTF-8 text into Latin-1; false (with an error) at the first character that
    // is malformed or has no Latin-1 code.
    bool ToLatin1(const std::string& text, const std::string& key, int lineNumber, std::string& out);
    void AddError(int lineNumber, const std::string& key, const std::string& message);

    std::string sourceName;
    std::string latin1;
    std::vector<std::string> errors;
    std::vector<std::string> keys;
};

#endif
