#include "KEOXmlFile.h"

#include "KEOFile.h"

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

}  // namespace

bool KEOXmlFile::Load(const std::string& path, TiXmlDocument* document) {
    std::string text;
    if (!KEOFile::ReadWholeFile(path, &text)) return false;
    document->Parse(WithLineFeeds(text).c_str());
    return !document->Error();
}
