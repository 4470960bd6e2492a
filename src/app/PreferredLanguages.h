#ifndef PREFERREDLANGUAGES_H
#define PREFERREDLANGUAGES_H

#include <string>
#include <vector>

// The user's preferred languages, most preferred first, as language codes ("de", "en"). On the
// desktop they come from the environment as gettext reads it: the colon-separated LANGUAGE list,
// else the first of LC_ALL, LC_MESSAGES and LANG that is set. A POSIX locale name gives its
// language: the territory, code set and modifier ("_DE.UTF-8@euro") only shape formats.
class PreferredLanguages {
public:
    static std::vector<std::string> FromEnvironment();
    // The list of one environment reading; empty and "C"/"POSIX" entries are left out.
    static std::vector<std::string> Parse(const std::string& language, const std::string& lcAll,
                                          const std::string& lcMessages, const std::string& lang);
    // "de_AT.UTF-8@euro" -> "de"; empty for "C", "POSIX" and an empty name.
    static std::string LanguageOfLocale(const std::string& locale);
};

#endif
