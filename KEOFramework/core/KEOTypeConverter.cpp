/*
 * Turns flags and integers into text and back; unparsable text gives false or 0 rather than an
 * error.
 */
#include "core/KEOTypeConverter.h"

#include <cctype>
#include <climits>

std::string KEOTypeConverter::ToString(bool value) { return value ? "true" : "false"; }

std::string KEOTypeConverter::ToString(int value) { return std::to_string(value); }

namespace {
std::string::size_type SkipSpace(const std::string& text) {
    std::string::size_type i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}
}  // namespace

// The whole run of letters must be "true": "true1" passes because the run stops at the digit,
// while "trueish" does not.
bool KEOTypeConverter::ToBool(const std::string& text) {
    std::string::size_type i = SkipSpace(text);
    std::string::size_type end = i;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    return text.compare(i, end - i, "true") == 0;
}

int KEOTypeConverter::ToInt(const std::string& text) {
    std::string::size_type i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        any = true;
        // Digits stop counting once the value exceeds INT_MAX, so value cannot overflow however
        // long the text is, and the tests below clamp it. 2147483648 is still reachable, which
        // lets "-2147483648" come out exactly.
        if (value < static_cast<long long>(INT_MAX) + 1) value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (!any) return 0;
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
