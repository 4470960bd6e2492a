#ifndef TGMDATA_H
#define TGMDATA_H

#include <cstdint>

#include "rules/GameMessage.h"
#include "tinyxml.h"

// A message of one number: a truck (PlacePad, GetTruck) as unsigned short, a seat
// (NextPlayerAnnounce, NextPlayer) as short.
template <typename T>
class TGMData : public GameMessage {
public:
    explicit TGMData(unsigned id) : GameMessage(id), value(0) {}
    TGMData(unsigned id, T data) : GameMessage(id), value(data) {}
    ~TGMData() override {}

    TiXmlElement* ToXml() const override {
        TiXmlElement* root = CreateRoot();
        root->SetAttribute("value", static_cast<int>(value));
        return root;
    }

    void FromXml(const TiXmlElement* element) override {
        if (!HasOwnID(element)) return;
        ReadNumber(element, "value", value);
    }

    T value;
};

#endif
