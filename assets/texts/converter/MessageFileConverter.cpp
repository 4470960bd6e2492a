/*
 * Converts a UTF-8 message file of "key = text" lines to ISO-8859-1 and checks it on the way.
 * Convert splits the source into lines, ConvertLine checks and splits each one, and ToLatin1
 * decodes its text. A bad line adds one error and is left out of the result, while the lines after
 * it are still checked, so one run reports problems from the whole file. The result, the errors
 * and the keys seen so far are members that Convert resets at its start.
 */
#include "MessageFileConverter.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* const BLANKS = " \t";

std::string Trim(const std::string& s) {
    const std::string::size_type first = s.find_first_not_of(BLANKS);
    if (first == std::string::npos) return std::string();
    const std::string::size_type last = s.find_last_not_of(BLANKS);
    return s.substr(first, last - first + 1);
}

bool IsKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

std::string CodePointName(unsigned long codePoint) {
    // Room for "U+" and every hex digit an unsigned long can have.
    char buffer[4 + 2 * sizeof(unsigned long)];
    // Pads to at least four digits: 0x7F becomes U+007F.
    std::snprintf(buffer, sizeof buffer, "U+%04lX", codePoint);
    return buffer;
}

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; above 0xF4
    // the code points would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

bool MessageFileConverter::Convert(const std::string& name, const std::string& utf8Source) {
    sourceName = name;
    latin1.clear();
    errors.clear();
    keys.clear();

    std::string::size_type start = 0;
    int lineNumber = 0;
    // A UTF-8 byte order mark is not text; editors add it silently.
    if (utf8Source.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    while (start < utf8Source.size()) {
        std::string::size_type end = utf8Source.find('\n', start);
        if (end == std::string::npos) end = utf8Source.size();
        ConvertLine(utf8Source.substr(start, end - start), ++lineNumber);
        // Without a final newline, `end` is the size and this step ends the loop. With one, no
        // extra empty line is counted.
        start = end + 1;
    }
    return errors.empty();
}

void MessageFileConverter::ConvertLine(const std::string& line, int lineNumber) {
    if (line.find('\r') != std::string::npos) {
        // The reader keeps a carriage return as part of the text, where it would draw as nothing.
        AddError(lineNumber, "", "carriage return; the file must use LF line ends");
        return;
    }
    // A comment needs its # in the first column; after a blank, the line is treated as a key and
    // text. The empty test comes first, so line[0] is read only when there is a character.
    if (Trim(line).empty() || line[0] == '#') return;

    // The first equals sign splits the line, so the text may hold more of them: "a = b = c" gives
    // key "a" and text "b = c".
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos) {
        AddError(lineNumber, "", "line has no \"=\" between key and text");
        return;
    }
    const std::string key = Trim(line.substr(0, equals));
    const std::string text = Trim(line.substr(equals + 1));
    if (key.empty() || !std::all_of(key.begin(), key.end(), IsKeyCharacter)) {
        AddError(lineNumber, key, "key must be letters, digits, dots and underscores");
        return;
    }
    if (text.empty()) {
        // The game shows the key itself for an empty text.
        AddError(lineNumber, key, "text is empty");
        return;
    }
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
        AddError(lineNumber, key, "key is defined twice");
        return;
    }
    // Recorded before the text is converted, so a second definition is reported even when this one
    // fails.
    keys.push_back(key);

    std::string converted;
    // Conversion fills a separate string, so a text that fails halfway leaves nothing in latin1.
    if (!ToLatin1(text, key, lineNumber, converted)) return;
    latin1 += key;
    latin1 += " = ";
    latin1 += converted;
    latin1 += '\n';
}

bool MessageFileConverter::ToLatin1(const std::string& text, const std::string& key, int lineNumber, std::string& out) {
    for (std::string::size_type i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            AddError(lineNumber, key, "malformed UTF-8");
            return false;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07
        // for 4. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        unsigned long codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                AddError(lineNumber, key, "malformed UTF-8");
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        i += length;

        if (codePoint > 0xFF) {
            AddError(lineNumber, key,
                     "character " + CodePointName(codePoint) +
                         " is outside ISO-8859-1 and cannot be drawn; use a Latin-1 character instead");
            return false;
        }
        // A tab inside the text is refused here too, since Trim removes blanks only at the ends.
        if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
            AddError(lineNumber, key,
                     "control character " + CodePointName(codePoint) + " in text; use {n} for a line break");
            return false;
        }
        // The first 256 code points match ISO-8859-1, so the value is the output byte.
        out += static_cast<char>(codePoint);
    }
    return true;
}

void MessageFileConverter::AddError(int lineNumber, const std::string& key, const std::string& message) {
    std::string error = sourceName + ":" + std::to_string(lineNumber) + ": ";
    if (!key.empty()) error += "key \"" + key + "\": ";
    errors.push_back(error + message);
}
