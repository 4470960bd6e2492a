#ifndef GAMEMESSAGE_H
#define GAMEMESSAGE_H

#include <cstdint>
#include <string>

#include "net/KEOSerializable.h"

class TiXmlElement;
class Pad;

// One game message. On the wire it is the XML text of an element "message" whose attribute "id"
// comes first; subclasses add their attributes and children. Ids without a class of their own
// travel as a bare GameMessage.
class GameMessage : public KEOSerializable {
public:
    explicit GameMessage(unsigned id);
    ~GameMessage() override;

    void Serialize(unsigned char** data, unsigned* size) const override;
    // Reads at most size bytes, so a payload without its NUL is never read beyond its end.
    void Deserialize(const unsigned char* data, unsigned size) override;
    // A new element that the caller owns.
    virtual TiXmlElement* ToXml() const;
    virtual void FromXml(const TiXmlElement* element);

    unsigned GetID() const { return id; }
    // The compact text that Serialize writes, without its NUL; empty when it cannot be printed.
    std::string ToText() const;

protected:
    // The root element with this message's id.
    TiXmlElement* CreateRoot() const;
    // True when the element names this message's id; otherwise the caller reads nothing more.
    bool HasOwnID(const TiXmlElement* element) const;

    // Number attributes: a missing one leaves the field, one that is no number is logged and
    // leaves the field too. 16-bit fields keep the low 16 bits.
    static void ReadNumber(const TiXmlElement* element, const char* name, int32_t& field);
    static void ReadNumber(const TiXmlElement* element, const char* name, int16_t& field);
    static void ReadNumber(const TiXmlElement* element, const char* name, uint16_t& field);
    static void ReadBool(const TiXmlElement* element, const char* name, bool& field);
    static void ReadText(const TiXmlElement* element, const char* name, std::string& field);
    static void SetBool(TiXmlElement* element, const char* name, bool value);

    static TiXmlElement* PadToXml(const Pad& pad);
    // Reads the first "pad" child into pad; without one the pad keeps its value.
    static void ReadPadChild(const TiXmlElement* element, Pad& pad);

    uint32_t id;
};

#endif
