#ifndef KEOXMLFILE_H
#define KEOXMLFILE_H

#include <string>

class TiXmlDocument;

// XML files from outside (the catalogue, font descriptors), read whole through the file checks:
// a regular file of a sane size only.
class KEOXmlFile {
public:
    // Parses the file into document. False when it cannot be read (an ERROR names the file and
    // the reason; document then holds nothing) or does not parse (document holds the error).
    static bool Load(const std::string& path, TiXmlDocument* document);
};

#endif
