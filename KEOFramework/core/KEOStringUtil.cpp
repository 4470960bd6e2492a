/*
 * Edits and examines strings: the editing calls change the caller's string in place and return it,
 * while the others leave their input alone.
 */
#include "core/KEOStringUtil.h"

std::string& KEOStringUtil::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would not end.
    if (from.empty()) return text;
    std::string::size_type pos = text.find(from, 0);
    while (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Searching resumes behind the inserted text, so replacing "a" with "aa" comes to an end.
        pos = text.find(from, pos + to.size());
    }
    return text;
}

std::string& KEOStringUtil::Trim(std::string& text) {
    std::string::size_type end = text.find_last_not_of(" \t");
    if (end == std::string::npos) {
        text.clear();
        return text;
    }
    text.erase(end + 1);
    text.erase(0, text.find_first_not_of(" \t"));
    return text;
}

bool KEOStringUtil::StartsWith(const std::string& prefix, const std::string& text) {
    return text.compare(0, prefix.size(), prefix) == 0 && text.size() >= prefix.size();
}

bool KEOStringUtil::EndsWith(const std::string& suffix, const std::string& text) {
    if (suffix.size() > text.size()) return false;
    return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::string> KEOStringUtil::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        // end is one past the line break, so "a\nb" gives "a\n" and "b", and a closing break adds
        // no empty line.
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}
