/*
 * Defines four language-only locales; their empty country leaves that part out of a message file
 * name.
 */
#include "resources/KEOLocale.h"

const KEOLocale KEOLocale::ENGLISH("en", "");
const KEOLocale KEOLocale::GERMAN("de", "");
const KEOLocale KEOLocale::FRENCH("fr", "");
const KEOLocale KEOLocale::SPANISH("es", "");

KEOLocale::KEOLocale() {}

KEOLocale::KEOLocale(const std::string& language, const std::string& country) : language(language), country(country) {}
