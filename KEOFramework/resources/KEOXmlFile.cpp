#include "resources/KEOXmlFile.h"

#include "resources/KEOFile.h"

#include <tinyxml.h>

namespace {

// Line ends as the XML rules want them: CRLF and a lone CR become LF.
std::string WithLineFeeds(const std::string& text) {
    std::string normal;
    normal.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            normal.push_back(text[i]);
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            normal.push_back('\n');
        }
    }
    return normal;
}

// A character cut short by the terminator carries the parser up to three bytes past it, where it
// reads once more.
const std::string::size_type PARSER_OVERRUN = 4;

}  // namespace

bool KEOXmlFile::Parse(const std::string& text, TiXmlDocument* document) {
    std::string padded(text, 0, text.find('\0'));
    padded.append(PARSER_OVERRUN, '\0');
    document->Parse(padded.c_str());
    return !document->Error();
}

bool KEOXmlFile::Load(const std::string& path, TiXmlDocument* document) {
    std::string text;
    if (!KEOFile::ReadWholeFile(path, &text)) return false;
    return ParseFileText(text, document);
}

bool KEOXmlFile::ParseFileText(const std::string& text, TiXmlDocument* document) {
    return Parse(WithLineFeeds(text), document);
}
