/*
 * Loads localised texts into the inherited key table and looks them up there, falling back to the
 * key. LoadMessages builds a file name from identifier and locale, has the file manager resolve
 * it, reads the whole file, converts it with ToLatin1 and only then parses it line by line.
 * Loading does not clear the table, so keys absent from the new file keep their earlier text. The
 * identifier has to be set before the first load.
 */
#include "resources/KEOMessages.h"

#include "core/KEOLogger.h"
#include "core/KEOStringUtil.h"
#include "resources/KEOFile.h"
#include "resources/KEOFileManager.h"

const std::string KEOMessages::MESSAGE_FILE_EXT = ".messages";

namespace {

const char UTF8_BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
const std::string::size_type UTF8_BYTE_ORDER_MARK_SIZE = 3;

// The length of the well-formed UTF-8 sequence of more than one byte at text[at], with its code
// point; 0 when the bytes there are not one (overlong forms and surrogates included).
std::string::size_type Utf8SequenceAt(const std::string& text, std::string::size_type at, unsigned long* codePoint) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::string::size_type length = 0;
    unsigned long low = 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so the leads begin at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        low = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // The mask keeps the lead's payload bits. For 0xC3 0xA9 it is 0x7F >> 2 = 0x1F, which leaves
    // 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    unsigned long value = lead & (0x7Fu >> length);
    for (std::string::size_type k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    // The lead alone does not rule out every overlong form: 0xE0 0x80 0x80 decodes to 0, below the
    // 0x800 that three bytes must reach.
    if (value < low || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *codePoint = value;
    return length;
}

// The first line holding a multi-byte sequence, or 0 when a byte above 127 stands outside one
// or there is none.
unsigned FirstUtf8Line(const std::string& text, std::string::size_type start) {
    unsigned line = 1;
    unsigned first = 0;
    for (std::string::size_type i = start; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') ++line;
        if (c < 0x80) {
            ++i;
            continue;
        }
        unsigned long ignored = 0;
        const std::string::size_type length = Utf8SequenceAt(text, i, &ignored);
        // One malformed sequence discards any line found so far, since in ISO-8859-1 a lone 0xE9
        // is an ordinary letter.
        if (length == 0) return 0;
        if (first == 0) first = line;
        i += length;
    }
    return first;
}

}  // namespace

KEOMessages* KEOMessages::SharedMessages() {
    // Built on the first call and owned by this function; callers must not delete it.
    static KEOMessages messages;
    return &messages;
}

void KEOMessages::SetMessagesIdentifier(const std::string& newIdentifier) { identifier = newIdentifier; }

bool KEOMessages::LoadMessages(const KEOLocale& newLocale) {
    locale = newLocale;
    return LoadMessages();
}

bool KEOMessages::LoadMessages() {
    if (identifier.empty()) return false;
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    KEOFile* file = manager ? manager->GetFile(GetMessagesFileName()) : nullptr;
    if (!file) return false;
    const std::string path = file->GetAbsolutePath();
    // The caller owns what GetFile returns; only its path is needed, because ReadWholeFile takes a
    // path.
    delete file;
    std::string text;
    if (!KEOFile::ReadWholeFile(path, &text)) return false;

    unsigned utf8Line = 0;
    unsigned unmappable = 0;
    text = ToLatin1(text, &utf8Line, &unmappable);
    if (utf8Line > 0) {
        KEO_LOG_WARN("The texts '%s' are written in UTF-8, not ISO-8859-1 (line %u shows it); they are read as UTF-8.",
                     path.c_str(), utf8Line);
    }
    if (unmappable > 0) {
        KEO_LOG_WARN("The texts '%s' hold %u characters beyond ISO-8859-1; each is shown as '?'.", path.c_str(),
                     unmappable);
    }
    std::string key;
    std::string value;
    for (const std::string& line : KEOStringUtil::SplitLines(text)) {
        if (IsTextLine(line) && ParseLine(line, &key, &value)) SetValue(key, value);
    }
    return true;
}

std::string KEOMessages::ToLatin1(const std::string& text, unsigned* utf8Line, unsigned* unmappable) {
    *unmappable = 0;
    const bool marked = text.compare(0, UTF8_BYTE_ORDER_MARK_SIZE, UTF8_BYTE_ORDER_MARK) == 0;
    const std::string::size_type start = marked ? UTF8_BYTE_ORDER_MARK_SIZE : 0;
    *utf8Line = FirstUtf8Line(text, start);
    // The mark alone decides for UTF-8, even when only ASCII follows or a malformed byte made the
    // scan return 0. Otherwise its three bytes would stay in front of the first line.
    if (*utf8Line == 0 && marked) *utf8Line = 1;
    if (*utf8Line == 0) return text;
    std::string latin1;
    latin1.reserve(text.size());
    for (std::string::size_type i = start; i < text.size();) {
        unsigned long codePoint = static_cast<unsigned char>(text[i]);
        const std::string::size_type length = codePoint < 0x80 ? 1 : Utf8SequenceAt(text, i, &codePoint);
        // A marked file may still hold a stray byte; it keeps its one-byte meaning.
        if (length == 0) {
            latin1 += text[i++];
            continue;
        }
        // Code points up to 0xFF equal their ISO-8859-1 byte, so 0xC3 0xA9 shrinks to the single
        // byte 0xE9.
        if (codePoint > 0xFF) {
            latin1 += '?';
            ++*unmappable;
        } else {
            latin1 += static_cast<char>(codePoint);
        }
        i += length;
    }
    return latin1;
}

// Identifier "texts" with "de" and "AT" gives "texts_de_AT.messages"; an empty part drops its
// underscore too.
std::string KEOMessages::GetMessagesFileName() const {
    std::string name = identifier;
    if (!locale.GetLanguage().empty()) name += "_" + locale.GetLanguage();
    if (!locale.GetCountry().empty()) name += "_" + locale.GetCountry();
    return name + MESSAGE_FILE_EXT;
}

std::string KEOMessages::GetMessage(const std::string& key) const {
    const std::string& text = GetValue(key);
    return text.empty() ? key : text;
}

// A key listed twice is counted twice.
unsigned KEOMessages::CountMissing(const std::vector<std::string>& keys) const {
    unsigned missing = 0;
    for (const std::string& key : keys) missing += GetValue(key).empty() ? 1 : 0;
    return missing;
}
