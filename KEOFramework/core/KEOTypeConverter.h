#ifndef KEOTYPECONVERTER_H
#define KEOTYPECONVERTER_H

#include <string>

class KEOTypeConverter {
public:
    static std::string ToString(bool value);
    static std::string ToString(int value);
    // "true" (after leading white space) is true; everything else false.
    static bool ToBool(const std::string& text);
    // The leading decimal integer of the text, 0 when there is none.
    static int ToInt(const std::string& text);
};

#endif
