#ifndef KEOSDLUTIL_H
#define KEOSDLUTIL_H

#include <string>

// Conversions between the framework's one-byte Latin-1 text and SDL's UTF-8.
class KEOSDLUtil {
public:
    // Characters without a Latin-1 form and malformed bytes are left out.
    static std::string UTF8ToLatin1(const std::string& utf8);
    static std::string Latin1ToUTF8(const std::string& latin1);
};

#endif
