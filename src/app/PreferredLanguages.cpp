/*
 * Turns locale settings into an ordered list of language codes. FromEnvironment reads the
 * variables, with an unset one counting as empty, and Parse does the rest without touching the
 * environment. Duplicates are kept.
 */
#include "app/PreferredLanguages.h"

#include <cstdlib>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void AppendLanguage(std::vector<std::string>& list, const std::string& locale) {
    std::string language = PreferredLanguages::LanguageOfLocale(locale);
    if (!language.empty()) list.push_back(language);
}

}  // namespace

std::vector<std::string> PreferredLanguages::FromEnvironment() {
    return Parse(Environment("LANGUAGE"), Environment("LC_ALL"), Environment("LC_MESSAGES"), Environment("LANG"));
}

std::vector<std::string> PreferredLanguages::Parse(const std::string& language, const std::string& lcAll,
                                                   const std::string& lcMessages, const std::string& lang) {
    std::vector<std::string> list;
    std::string::size_type start = 0;
    // For "de_AT:en" the first pass takes "de_AT" and moves start to 6; the second finds no colon,
    // takes "en" and moves start to 9, past the size of 8.
    while (start <= language.size() && !language.empty()) {
        std::string::size_type colon = language.find(':', start);
        if (colon == std::string::npos) colon = language.size();
        AppendLanguage(list, language.substr(start, colon - start));
        start = colon + 1;
    }
    if (!list.empty()) return list;
    for (const std::string* locale : {&lcAll, &lcMessages, &lang}) {
        if (locale->empty()) continue;
        AppendLanguage(list, *locale);
        // The first non-empty variable decides even when it yields nothing: LC_ALL "C" with LANG
        // "de_DE" gives an empty list.
        break;
    }
    return list;
}

std::string PreferredLanguages::LanguageOfLocale(const std::string& locale) {
    // Without a separator the search returns npos, and the whole name is kept.
    std::string language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX") return std::string();
    return language;
}
