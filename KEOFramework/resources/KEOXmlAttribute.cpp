/*
 * Reads integer attributes as long long, so a caller can clamp a large value before narrowing it.
 */
#include "resources/KEOXmlAttribute.h"

#include <tinyxml.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

KEOXmlAttribute::Status KEOXmlAttribute::ReadInteger(const TiXmlElement* element, const char* name, long long* value) {
    const char* text = element && name ? element->Attribute(name) : nullptr;
    if (!text) return MISSING;
    const char* digits = text;
    while (std::isspace(static_cast<unsigned char>(*digits))) ++digits;
    if (*digits == '+' || *digits == '-') ++digits;
    // strtoll gives 0 for text without digits, so this check tells "abc" from a real 0; "-12px"
    // passes and gives -12.
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return NOT_AN_INTEGER;
    errno = 0;
    // strtoll saturates at the ends of its range, which is what a clamp wants anyway.
    long long parsed = std::strtoll(text, nullptr, 10);
    if (value) *value = parsed;
    return INTEGER;
}

// Expects low <= high; both ends are allowed values.
bool KEOXmlAttribute::Clamp(long long* value, long long low, long long high) {
    if (*value < low) {
        *value = low;
        return true;
    }
    if (*value > high) {
        *value = high;
        return true;
    }
    return false;
}
