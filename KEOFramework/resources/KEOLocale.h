/*
 * Pairs a language with a country as plain strings; neither is checked, and a default-constructed
 * locale leaves both empty.
 */
#ifndef KEOLOCALE_H
#define KEOLOCALE_H

#include <string>

class KEOLocale {
public:
    KEOLocale();
    KEOLocale(const std::string& language, const std::string& country);

    const std::string& GetLanguage() const { return language; }
    const std::string& GetCountry() const { return country; }

    static const KEOLocale ENGLISH;
    static const KEOLocale GERMAN;
    static const KEOLocale FRENCH;
    static const KEOLocale SPANISH;

private:
    std::string language;
    std::string country;
};

#endif
