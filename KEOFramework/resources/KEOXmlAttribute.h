#ifndef KEOXMLATTRIBUTE_H
#define KEOXMLATTRIBUTE_H

class TiXmlElement;

// Integer attributes of files from outside (catalogue, font descriptors), read without the
// overflow of a plain int conversion.
class KEOXmlAttribute {
public:
    enum Status { MISSING = 0, NOT_AN_INTEGER = 1, INTEGER = 2 };

    // Reads the attribute as a decimal integer (leading blanks and a sign allowed, anything after
    // the digits ignored). Values beyond the range of long long saturate.
    static Status ReadInteger(const TiXmlElement* element, const char* name, long long* value);

    // Brings value into [low, high]; true when it had to be changed.
    static bool Clamp(long long* value, long long low, long long high);
};

#endif
