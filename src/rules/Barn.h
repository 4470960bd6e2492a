#ifndef BARN_H
#define BARN_H

#include <vector>

#include "rules/Pad.h"

// The pads of a player that stand in no enclosure. The list stays sorted after every addition,
// because a pad's index travels in messages and every participant must find the same pad there.
class Barn {
public:
    Barn();

    void AddPad(Pad pad);
    unsigned short GetPadCount() const { return static_cast<unsigned short>(pads.size()); }
    // Null for an index at or beyond the count.
    Pad* GetPad(unsigned short index);
    const Pad* GetPad(unsigned short index) const;
    // An index at or beyond the count changes nothing.
    void RemovePad(unsigned short index);

    bool HasType(const Pad& pad) const;
    bool HasAnimalType(ANIMAL_TYPE type) const;
    unsigned short GetAnimalPadCount() const;
    unsigned short GetAnimalCount(ANIMAL_TYPE type) const;
    unsigned short GetAnimalTypeCount() const;
    unsigned short GetMarketTypeCount() const;
    std::vector<ANIMAL_TYPE> GetAnimalTypes() const;
    std::vector<Pad> GetAnimalsOfType(ANIMAL_TYPE type) const;
    // first and end (one behind the last) of the species' run; both 0 when the barn lacks it.
    void GetBarnItemRange(ANIMAL_TYPE type, unsigned short& first, unsigned short& end) const;
    void RemoveAnimalType(ANIMAL_TYPE type);

    // The barn order: true when a comes before b.
    static bool CompareBarnItems(const Pad& a, const Pad& b);

    std::vector<Pad> pads;
};

#endif
