#ifndef KEOSTRINGUTIL_H
#define KEOSTRINGUTIL_H

#include <string>
#include <vector>

class KEOStringUtil {
public:
    static std::string& ReplaceAll(std::string& text, const std::string& from, const std::string& to);
    // Removes blanks and tabs (only those) at both ends.
    static std::string& Trim(std::string& text);
    static bool StartsWith(const std::string& prefix, const std::string& text);
    static bool EndsWith(const std::string& suffix, const std::string& text);
    // The lines of a text, each with its line break; the last one may lack it.
    static std::vector<std::string> SplitLines(const std::string& text);
};

#endif
