/*
 * Pins down the XML text of the game messages and how they are read back. Serialized and Parse are
 * the two halves of a round trip: one turns a message into text, the other has the factory make an
 * object for an id and fills it from text. On top of them the tests compare exact strings, send
 * every id there and back, and feed in damaged or oversized input. Warnings are caught with
 * CaptureLog, so that a test can tell a logged fallback from a silent one.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMFactory.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameMessage.h"
#include "rules/TGMData.h"

namespace {

using zootest::CaptureLog;

// Returns the serialized text and checks the reported length on the way. If the message yields no
// data, the result is empty and size is left untouched.
std::string Serialized(const GameMessage& message, unsigned* size = nullptr) {
    unsigned char* data = nullptr;
    unsigned length = 0;
    message.Serialize(&data, &length);
    if (!data) return std::string();
    std::string text(reinterpret_cast<char*>(data));
    // The text "<message id=\"2\" />" has 18 characters, so the length has to be 19.
    EXPECT_EQ(length, text.size() + 1) << "the size counts the NUL";
    // The buffer belongs to the caller and is released with free, so Serialize has to allocate it
    // with malloc or a relative, not with new[].
    std::free(data);
    if (size) *size = length;
    return text;
}

// The id picks the class before the text is looked at, so text and class can be made to disagree.
// The size includes the closing NUL, as it does in Serialized; empty text is therefore passed as
// one byte.
std::unique_ptr<GameMessage> Parse(unsigned id, const std::string& text) {
    std::unique_ptr<GameMessage> message(GMFactory::CreateGameMessage(id));
    message->Deserialize(reinterpret_cast<const unsigned char*>(text.c_str()), static_cast<unsigned>(text.size() + 1));
    return message;
}

// Ownership stays with the unique_ptr, so the result is good only as long as that message. A wrong
// class is recorded as a failure and gives null.
template <typename T>
T* As(std::unique_ptr<GameMessage>& message) {
    T* typed = dynamic_cast<T*>(message.get());
    EXPECT_NE(typed, nullptr);
    return typed;
}

// The names hold an ampersand, double quotes and angle brackets, which XML must escape. Only seats
// 0 to 2 are filled; the other two keep the defaults of the class, and seat 0 is the one that is
// not a CPU.
GMGameSetup ThreePlayerSetup() {
    GMGameSetup setup;
    setup.playerCount = 3;
    setup.padCount = 90;
    const char* names[] = {"Ada", "Bo & \"Cy\"", "<Dee>"};
    const CHARACTER characters[] = {CHARACTER_OWNER_FEMALE, CHARACTER_SEAT_2, CHARACTER_SEAT_5};
    for (int i = 0; i < 3; ++i) {
        setup.names[i] = names[i];
        setup.characters[i] = characters[i];
        setup.cpu[i] = i > 0;
    }
    return setup;
}

}  // namespace

// The literals fix the attribute names, their order and the numbers behind the enums, so
// reordering an enum or an attribute fails here even if a round trip would still work.
TEST(GameMessageTest, ExactTextOfEveryKind) {
    // Sets barn item 2, enclosure 1 and slot 4; the fields of the other kind of move stay at -1 in
    // the expected text.
    GMMAMove move = GMMAMove::FromBarn(2, 1, 4);
    struct Case {
        std::shared_ptr<GameMessage> message;
        std::string text;
    } cases[] = {
        {std::make_shared<GameMessage>(2), "<message id=\"2\" />"},
        {std::make_shared<GMPadDrawn>(Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_MALE), 57),
         "<message id=\"3\" padCount=\"57\"><pad type=\"1\" animalType=\"4\" animalGender=\"1\" animalChild=\"false\" "
         "marketplaceType=\"0\" /></message>"},
        {std::make_shared<TGMData<unsigned short>>(4, 2), "<message id=\"4\" value=\"2\" />"},
        {std::make_shared<TGMData<unsigned short>>(6, 65535), "<message id=\"6\" value=\"65535\" />"},
        {std::make_shared<TGMData<short>>(27, -1), "<message id=\"27\" value=\"-1\" />"},
        {std::make_shared<TGMData<short>>(28, 4), "<message id=\"28\" value=\"4\" />"},
        {std::make_shared<GMTruckSlotPlaced>(1, -1, 0),
         "<message id=\"8\" truckSlotID=\"1\" destEncID=\"-1\" destSlotID=\"0\" />"},
        {std::make_shared<GMChildBorn>(2), "<message id=\"10\" encID=\"2\" />"},
        {std::make_shared<GMChildPlaced>(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE, true), 3, 4),
         "<message id=\"11\" destEncID=\"3\" destSlotID=\"4\"><pad type=\"1\" animalType=\"7\" animalGender=\"0\" "
         "animalChild=\"true\" marketplaceType=\"0\" /></message>"},
        {std::make_shared<GMMASwap>(0, -1, true, ANIMAL_TYPE_CAMEL),
         "<message id=\"16\" selectedEncID1=\"0\" selectedEncID2=\"-1\" swapWithBarn=\"true\" barnAnimalType=\"2\" />"},
        {std::make_shared<GMMABuy>(2, 5, static_cast<unsigned short>(-1), 3),
         "<message id=\"19\" playerID=\"2\" barnItemID=\"5\" destEncID=\"65535\" destSlotID=\"3\" />"},
        {std::make_shared<GMMARelease>(7), "<message id=\"22\" barnItemID=\"7\" />"},
        {std::make_shared<GMMAMove>(move),
         "<message id=\"25\" moveFromBarn=\"true\" barnItemID=\"2\" destEncID=\"1\" destSlotID=\"4\" "
         "moveMarketWithinZoo=\"false\" selectedEnc1=\"-1\" selectedEnc2=\"-1\" />"},
    };
    for (const Case& c : cases) {
        unsigned size = 0;
        EXPECT_EQ(Serialized(*c.message, &size), c.text);
        EXPECT_EQ(size, c.text.size() + 1);
        // ToText has to give the same characters as the packet, without the NUL.
        EXPECT_EQ(c.message->ToText(), c.text);
    }
}

// Five player elements are written even though the count is 3, so the text shows the two unused
// seats with character 0 and an empty name.
TEST(GameMessageTest, GameSetupCarriesFivePlayersAndEscapesNames) {
    const std::string text = Serialized(ThreePlayerSetup());
    EXPECT_EQ(text,
              "<message id=\"1\" padCount=\"90\"><players count=\"3\">"
              "<player character=\"2\" name=\"Ada\" cpu=\"false\" />"
              // TinyXML quotes a value that holds a double quote with single quotes.
              "<player character=\"3\" name='Bo &amp; &quot;Cy&quot;' cpu=\"true\" />"
              "<player character=\"6\" name=\"&lt;Dee&gt;\" cpu=\"true\" />"
              "<player character=\"0\" name=\"\" cpu=\"false\" />"
              "<player character=\"0\" name=\"\" cpu=\"false\" />"
              "</players></message>");
    std::unique_ptr<GameMessage> parsed = Parse(1, text);
    GMGameSetup* setup = As<GMGameSetup>(parsed);
    GMGameSetup original = ThreePlayerSetup();
    EXPECT_EQ(setup->playerCount, 3);
    EXPECT_EQ(setup->padCount, 90);
    // Runs over all five seats, not just the three in use, to show that the unused ones come back
    // as defaults too.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(setup->names[i], original.names[i]) << i;
        EXPECT_EQ(setup->characters[i], original.characters[i]) << i;
        EXPECT_EQ(setup->cpu[i], original.cpu[i]) << i;
    }
}

TEST(GameMessageTest, EveryIdRoundTrips) {
    // The upper bound is the highest known id and has to grow with a new message.
    for (unsigned id = 1; id <= 31; ++id) {
        std::unique_ptr<GameMessage> original(GMFactory::CreateGameMessage(id));
        ASSERT_EQ(original->GetID(), id);
        // Fields away from their defaults, so that a lost field shows.
        if (auto* m = dynamic_cast<GMGameSetup*>(original.get())) *m = ThreePlayerSetup();
        if (auto* m = dynamic_cast<GMPadDrawn*>(original.get()))
            *m = GMPadDrawn(Pad::Marketplace(MARKETPLACE_TYPE_3), 12);
        // This class serves several ids, such as 4 and 6, so only the value is changed and the id
        // from the factory stays. 65535 is the largest value the type holds.
        if (auto* m = dynamic_cast<TGMData<unsigned short>*>(original.get())) m->value = 65535;
        // A negative value shows that the sign survives.
        if (auto* m = dynamic_cast<TGMData<short>*>(original.get())) m->value = -2;
        if (auto* m = dynamic_cast<GMTruckSlotPlaced*>(original.get())) *m = GMTruckSlotPlaced(2, 3, 5);
        if (auto* m = dynamic_cast<GMChildBorn*>(original.get())) m->encID = 3;
        if (auto* m = dynamic_cast<GMChildPlaced*>(original.get()))
            *m = GMChildPlaced(Pad::Animal(ANIMAL_TYPE_KANGAROO, ANIMAL_GENDER_NONE, true), -1, 0);
        if (auto* m = dynamic_cast<GMMASwap*>(original.get())) *m = GMMASwap(1, 2, true, ANIMAL_TYPE_PANDA);
        if (auto* m = dynamic_cast<GMMABuy*>(original.get())) *m = GMMABuy(4, 3, 2, 1);
        if (auto* m = dynamic_cast<GMMARelease*>(original.get())) m->barnItemID = 6;
        if (auto* m = dynamic_cast<GMMAMove*>(original.get())) *m = GMMAMove::MarketWithinZoo(0, 3);
        const std::string text = Serialized(*original);
        std::unique_ptr<GameMessage> parsed = Parse(id, text);
        EXPECT_EQ(parsed->GetID(), id);
        // Text is compared instead of fields, which needs no equality operator on the messages. A
        // field that is never written would go unnoticed here; the exact texts above cover that.
        EXPECT_EQ(Serialized(*parsed), text) << "id " << id;
    }
    std::unique_ptr<GameMessage> buy = Parse(19, Serialized(GMMABuy(1, 0, static_cast<unsigned short>(-1), 2)));
    // An enclosure of -1 is stored as 65535 in the unsigned field, travels as "65535" and becomes
    // -1 again when cast back to short.
    EXPECT_EQ(static_cast<short>(As<GMMABuy>(buy)->destEncID), -1);
}

TEST(GameMessageTest, FactoryMakesTheClassOfEachId) {
    // The first three ids are known and carry no fields; 40 and 0 are unknown. All five give a
    // plain GameMessage that keeps the id it was asked for, never null.
    for (unsigned id : {2u, 29u, 31u, 40u, 0u}) {
        std::unique_ptr<GameMessage> message(GMFactory::CreateGameMessage(id));
        // typeid looks at the actual object, so a derived class would fail here, whereas a
        // dynamic_cast to the base would let it pass.
        EXPECT_EQ(typeid(*message), typeid(GameMessage)) << id;
        EXPECT_EQ(message->GetID(), id);
    }
    std::unique_ptr<GameMessage> announce(GMFactory::CreateGameMessage(27));
    EXPECT_NE(dynamic_cast<TGMData<short>*>(announce.get()), nullptr);
    std::unique_ptr<GameMessage> place(GMFactory::CreateGameMessage(4));
    EXPECT_NE(dynamic_cast<TGMData<unsigned short>*>(place.get()), nullptr);
    // The plain class is used for both kinds of id, so the warning is what sets an unknown id
    // apart from one without fields.
    EXPECT_NE(CaptureLog([] { delete GMFactory::CreateGameMessage(40); }).find("WARN"), std::string::npos);
    EXPECT_EQ(CaptureLog([] { delete GMFactory::CreateGameMessage(29); }), "");
}

// The factory knows only the id, so these are the values a field keeps when its attribute is
// missing or unreadable.
TEST(GameMessageTest, DefaultsOfTheIdOnlyForms) {
    std::unique_ptr<GameMessage> born(GMFactory::CreateGameMessage(10));
    EXPECT_EQ(As<GMChildBorn>(born)->encID, -1);
    std::unique_ptr<GameMessage> move(GMFactory::CreateGameMessage(25));
    GMMAMove* m = As<GMMAMove>(move);
    EXPECT_FALSE(m->moveFromBarn);
    EXPECT_FALSE(m->moveMarketWithinZoo);
    EXPECT_EQ(m->barnItemID, -1);
    EXPECT_EQ(m->destSlotID, -1);
    EXPECT_EQ(m->selectedEnc2, -1);
    std::unique_ptr<GameMessage> placed(GMFactory::CreateGameMessage(11));
    EXPECT_TRUE(As<GMChildPlaced>(placed)->pad.IsNone());
    EXPECT_EQ(As<GMChildPlaced>(placed)->destEncID, -1);
}

// Each text is damaged in its own way, and in each case the object keeps the id and the -1 it was
// created with. A message under the wrong id is refused as a whole: its encID of 2 is not taken
// over.
TEST(GameMessageTest, BadInputKeepsDefaultsAndIsLogged) {
    struct Case {
        const char* name;
        unsigned id;
        std::string text;
        bool logged;
    } cases[] = {
        {"truncated", 10, "<message id=\"10\" encID=\"2", true},
        {"not xml", 10, "encID=2", true},
        {"empty", 10, "", true},
        {"id of another message", 10, "<message id=\"11\" encID=\"2\" />", true},
        {"no id at all", 10, "<message encID=\"2\" />", true},
        {"number that is no number", 10, "<message id=\"10\" encID=\"two\" />", true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<GameMessage> message;
        const std::string log = CaptureLog([&] { message = Parse(c.id, c.text); });
        EXPECT_EQ(As<GMChildBorn>(message)->encID, -1) << c.name;
        EXPECT_EQ(message->GetID(), c.id) << c.name;
        EXPECT_EQ(log.find("WARN") != std::string::npos, c.logged) << c.name << ": " << log;
    }

    // A missing pad element does not spoil the rest: the pad stays none, while padCount is still
    // read.
    std::unique_ptr<GameMessage> drawn = Parse(3, "<message id=\"3\" padCount=\"41\" />");
    EXPECT_TRUE(As<GMPadDrawn>(drawn)->pad.IsNone());
    EXPECT_EQ(As<GMPadDrawn>(drawn)->padCount, 41);

    // Bad attributes fall back one by one. "x" leaves the first enclosure at -1, the 3 after it is
    // still read, and "yes" is not accepted as true.
    std::unique_ptr<GameMessage> swap;
    CaptureLog([&] {
        swap = Parse(16, "<message id=\"16\" selectedEncID1=\"x\" selectedEncID2=\"3\" swapWithBarn=\"yes\" />");
    });
    EXPECT_EQ(As<GMMASwap>(swap)->selectedEncID1, -1);
    EXPECT_EQ(As<GMMASwap>(swap)->selectedEncID2, 3);
    EXPECT_FALSE(As<GMMASwap>(swap)->swapWithBarn);

    std::unique_ptr<GameMessage> bare(GMFactory::CreateGameMessage(2));
    // No data at all has to leave the message as it was, without the pointer being read.
    CaptureLog([&] { bare->Deserialize(nullptr, 0); });
    EXPECT_EQ(bare->GetID(), 2u);
}

TEST(GameMessageTest, ReadsNoFurtherThanThePacketSize) {
    // The payload is followed by bytes that belong to nobody; the parser must stop at the size.
    const std::string text = "<message id=\"22\" barnItemID=\"3\" />";
    // Copied without a NUL at the end, so a parser that looks for one would run past the buffer.
    std::vector<unsigned char> exact(text.begin(), text.end());
    std::unique_ptr<GameMessage> message(GMFactory::CreateGameMessage(22));
    message->Deserialize(exact.data(), static_cast<unsigned>(exact.size()));
    EXPECT_EQ(As<GMMARelease>(message)->barnItemID, 3);

    // Thirty bytes end right after the digit 3, before its closing quote. The value is in the
    // buffer, yet the field has to keep its default of 0.
    std::vector<unsigned char> cut(text.begin(), text.begin() + 30);
    std::unique_ptr<GameMessage> truncated(GMFactory::CreateGameMessage(22));
    const std::string log = CaptureLog([&] { truncated->Deserialize(cut.data(), static_cast<unsigned>(cut.size())); });
    EXPECT_EQ(As<GMMARelease>(truncated)->barnItemID, 0);
    EXPECT_NE(log.find("WARN"), std::string::npos);
}

// The count comes from the text and is held to 0 to 5, the number of seats. A plain conversion of
// "-4" to unsigned short would give 65532.
TEST(GameMessageTest, PlayerCountIsClampedToFive) {
    struct Case {
        const char* count;
        unsigned short expected;
    } cases[] = {{"3", 3}, {"9", 5}, {"-4", 0}, {"5", 5}, {"0", 0}};
    for (const Case& c : cases) {
        std::string text = "<message id=\"1\" padCount=\"7\"><players count=\"" + std::string(c.count) +
                           "\"><player character=\"1\" name=\"A\" cpu=\"false\" /></players></message>";
        std::unique_ptr<GameMessage> message;
        CaptureLog([&] { message = Parse(1, text); });
        EXPECT_EQ(As<GMGameSetup>(message)->playerCount, c.expected) << c.count;
        // The entry is read whatever the count says, even when it ends up as 0.
        EXPECT_EQ(As<GMGameSetup>(message)->names[0], "A");
    }

    // Here the entries themselves exceed the five seats. They carry the characters 1 to 6, so seat
    // 4 has to hold the fifth, and a sixth would have no seat to go to.
    std::string six = "<message id=\"1\" padCount=\"7\"><players count=\"6\">";
    for (int i = 0; i < 6; ++i) six += "<player character=\"" + std::to_string(i + 1) + "\" name=\"P\" cpu=\"true\" />";
    six += "</players></message>";
    std::unique_ptr<GameMessage> message;
    CaptureLog([&] { message = Parse(1, six); });
    EXPECT_EQ(As<GMGameSetup>(message)->playerCount, 5);
    EXPECT_EQ(As<GMGameSetup>(message)->characters[4], CHARACTER_SEAT_4) << "the sixth entry is not read";
}
