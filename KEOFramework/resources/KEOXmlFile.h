#ifndef KEOXMLFILE_H
#define KEOXMLFILE_H

#include <string>

class TiXmlDocument;

// XML from outside (the catalogue, font descriptors, game messages). Files are read whole through
// the file checks: a regular file of a sane size only.
class KEOXmlFile {
public:
    // Parses text, which ends at its first NUL, into document; false when it does not parse
    // (document holds the error). Always use this rather than TiXmlDocument::Parse: the parser
    // steps over a UTF-8 character by its lead byte, so a sequence cut short by the end of the
    // text carries it up to three bytes past the terminator, which is padded here.
    static bool Parse(const std::string& text, TiXmlDocument* document);
    // Parses the whole text of a file, as Load does once it has read it (line ends made LF).
    static bool ParseFileText(const std::string& text, TiXmlDocument* document);

    // Parses the file into document. False when it cannot be read (an ERROR names the file and
    // the reason; document then holds nothing) or does not parse (document holds the error).
    static bool Load(const std::string& path, TiXmlDocument* document);
};

#endif
