#ifndef STATECHECKER_H
#define STATECHECKER_H

#include <string>

class GameData;
class GameMessage;

// The invariants of a match, each as a check that returns the empty text when it holds and a
// description of the first breach otherwise.
class StateChecker {
public:
    // The two clients agree on the trucks, the zoos slot by slot, the barns in order, the coins,
    // the round flags, the current player and the pads left.
    static std::string CompareClients(const GameData& table, const GameData& computer);
    // Every seat's coins, barn and enclosures are the same in both, and so is the seat on turn.
    static std::string CompareZoos(const GameData& a, const GameData& b);
    // The server keeps the trucks, the round flags, the current player and the deck; its zoos
    // stay empty, so only those are compared.
    static std::string CompareWithServer(const GameData& server, unsigned short deckSize, const GameData& client);
    // One species per enclosure, animals only in animal slots, stalls only in stall slots, no
    // coin in a zoo or a barn, a sane purse and visitor points in 0 to 40.
    static std::string CheckZoos(const GameData& data);
    // The message is legal on the state before it is applied: a placement names a free slot of
    // an enclosure that takes the pad, a money action is paid for and finds what it needs.
    static std::string CheckMessage(const GameMessage& message, GameData& before);

    // Every seat's coins, enclosures slot by slot and barn, one line per seat: an animal as its
    // species with "m" or "f" for its gender and "y" when young, a stall as "s" and its kind, an
    // empty slot as "-", an inactive enclosure in parentheses.
    static std::string DescribeZoos(const GameData& data);

    static const unsigned short MAX_VISITOR_POINTS = 40;
};

#endif
