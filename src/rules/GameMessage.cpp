/*
 * Turns messages into XML text and back. Serialize goes through ToText, which calls the virtual
 * ToXml, so the subclass decides the content; Deserialize parses the bytes and hands the root to
 * the virtual FromXml. Subclasses build on CreateRoot and check HasOwnID before reading. The Read
 * helpers change a field only when its attribute is usable, so defaults survive incomplete text.
 */
#include "rules/GameMessage.h"

#include <cstdlib>
#include <cstring>

#include "core/KEOLogger.h"
#include "core/KEOTypeConverter.h"
#include "resources/KEOXmlFile.h"
#include "rules/Pad.h"
#include "tinyxml.h"

GameMessage::GameMessage(unsigned messageID) : id(messageID) {}

GameMessage::~GameMessage() {}

std::string GameMessage::ToText() const {
    TiXmlElement* root = ToXml();
    if (!root) return std::string();
    TiXmlPrinter printer;
    // Stream printing leaves out indentation and line breaks, which keeps the text compact.
    printer.SetStreamPrinting();
    root->Accept(&printer);
    delete root;
    return printer.Str();
}

// On success the caller receives a malloc buffer, to be released with free, and a size that counts
// the NUL: a text of 40 characters gives 41. On failure both outputs stay untouched, so the caller
// should set them beforehand.
void GameMessage::Serialize(unsigned char** data, unsigned* size) const {
    if (!data || !size) return;
    const std::string text = ToText();
    if (text.empty()) {
        KEO_LOG_ERROR("Message %u could not be printed.", id);
        return;
    }
    const unsigned length = static_cast<unsigned>(text.size()) + 1;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(length));
    if (!buffer) return;
    std::memcpy(buffer, text.c_str(), length);
    *data = buffer;
    *size = length;
}

void GameMessage::Deserialize(const unsigned char* data, unsigned size) {
    if (!data || size == 0) {
        KEO_LOG_WARN("Message %u arrived without a payload; it keeps its defaults.", id);
        return;
    }
    // Never trust the payload to carry its NUL: the text ends at the first NUL or at size.
    const char* text = reinterpret_cast<const char*>(data);
    const std::string bounded(text, strnlen(text, size));
    // The document owns the whole parsed tree and dies with this call, so FromXml must copy what
    // it needs and keep no element pointer.
    TiXmlDocument document;
    KEOXmlFile::Parse(bounded, &document);
    const TiXmlElement* root = document.RootElement();
    if (document.Error() || !root) {
        KEO_LOG_WARN("Message %u is no readable XML (%s); it keeps its defaults.", id,
                     document.Error() ? document.ErrorDesc() : "no root element");
        return;
    }
    FromXml(root);
}

TiXmlElement* GameMessage::CreateRoot() const {
    TiXmlElement* root = new TiXmlElement("message");
    // Set before a subclass adds anything, which makes the id the first attribute.
    root->SetAttribute("id", static_cast<int>(id));
    return root;
}

TiXmlElement* GameMessage::ToXml() const { return CreateRoot(); }

// Unlike the subclasses shown here, which insist on their own id, a bare message takes over the id
// it reads.
void GameMessage::FromXml(const TiXmlElement* element) {
    if (!element) return;
    int32_t readID = static_cast<int32_t>(id);
    ReadNumber(element, "id", readID);
    id = static_cast<uint32_t>(readID);
}

// A missing or non-numeric id is refused like a foreign one. A null element is refused without a
// log entry, which also spares the callers a null check of their own.
bool GameMessage::HasOwnID(const TiXmlElement* element) const {
    if (!element) return false;
    int readID = 0;
    // The id is written as a signed int, so the value read is cast back to unsigned before the
    // comparison.
    if (element->QueryIntAttribute("id", &readID) != TIXML_SUCCESS || static_cast<uint32_t>(readID) != id) {
        const char* text = element->Attribute("id");
        KEO_LOG_WARN("Message %u was given the text of message '%s'; it keeps its defaults.", id, text ? text : "");
        return false;
    }
    return true;
}

void GameMessage::ReadNumber(const TiXmlElement* element, const char* name, int32_t& field) {
    int value = 0;
    switch (element->QueryIntAttribute(name, &value)) {
        case TIXML_SUCCESS: field = value; break;
        case TIXML_WRONG_TYPE:
            KEO_LOG_WARN("Attribute %s=\"%s\" of \"%s\" is no number; it is ignored.", name, element->Attribute(name),
                         element->Value());
            break;
        default: break;
    }
}

void GameMessage::ReadNumber(const TiXmlElement* element, const char* name, int16_t& field) {
    // Starting from the current field lets a missing or bad attribute pass through unchanged.
    int32_t value = field;
    ReadNumber(element, name, value);
    // Keeps the low 16 bits and reads them as signed: both 65535 and -1 give -1, and 70000 gives
    // 4464.
    field = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
}

void GameMessage::ReadNumber(const TiXmlElement* element, const char* name, uint16_t& field) {
    int32_t value = field;
    ReadNumber(element, name, value);
    // The unsigned counterpart: -1 gives 65535, so a sender's signed -1 is kept as a bit pattern.
    field = static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu);
}

void GameMessage::ReadBool(const TiXmlElement* element, const char* name, bool& field) {
    const char* text = element->Attribute(name);
    if (text) field = KEOTypeConverter::ToBool(text);
}

void GameMessage::ReadText(const TiXmlElement* element, const char* name, std::string& field) {
    const char* text = element->Attribute(name);
    if (text) field = text;
}

void GameMessage::SetBool(TiXmlElement* element, const char* name, bool value) {
    // Uses the same converter as ReadBool, so the written text and the reader must change
    // together.
    element->SetAttribute(name, KEOTypeConverter::ToString(value));
}

// The caller owns the new element until it links it into a tree.
TiXmlElement* GameMessage::PadToXml(const Pad& pad) {
    TiXmlElement* element = new TiXmlElement("pad");
    element->SetAttribute("type", pad.type);
    element->SetAttribute("animalType", pad.animalType);
    element->SetAttribute("animalGender", pad.animalGender);
    SetBool(element, "animalChild", pad.animalChild);
    element->SetAttribute("marketplaceType", pad.marketplaceType);
    return element;
}

void GameMessage::ReadPadChild(const TiXmlElement* element, Pad& pad) {
    const TiXmlElement* child = element->FirstChildElement("pad");
    if (!child) return;
    // The enums are read through integers that start at the pad's own values, so a "pad" child
    // with only some attributes changes only those.
    int32_t type = pad.type;
    int32_t animalType = pad.animalType;
    int32_t animalGender = pad.animalGender;
    int32_t marketplaceType = pad.marketplaceType;
    ReadNumber(child, "type", type);
    ReadNumber(child, "animalType", animalType);
    ReadNumber(child, "animalGender", animalGender);
    ReadBool(child, "animalChild", pad.animalChild);
    ReadNumber(child, "marketplaceType", marketplaceType);
    pad.type = static_cast<PAD_TYPE>(type);
    pad.animalType = static_cast<ANIMAL_TYPE>(animalType);
    pad.animalGender = static_cast<ANIMAL_GENDER>(animalGender);
    pad.marketplaceType = static_cast<MARKETPLACE_TYPE>(marketplaceType);
}
