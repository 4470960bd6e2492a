/*
 * Describes a tile as a kind plus the fields that belong to that kind, filled in by one factory
 * per kind. The numbers of the enums matter to other code: the deal loops over species and stall
 * kinds, and the score uses the stall kind as an array index.
 */
#ifndef PAD_H
#define PAD_H

#include <cstdint>

enum PAD_TYPE : int32_t { PAD_TYPE_NONE = 0, PAD_TYPE_ANIMAL = 1, PAD_TYPE_MARKETPLACE = 2, PAD_TYPE_COIN = 3 };

// A new species has to continue the numbering without a gap, and takes part only if the server's
// species count reaches it.
enum ANIMAL_TYPE : int32_t {
    ANIMAL_TYPE_NONE = 0,
    ANIMAL_TYPE_FLAMINGO = 1,
    ANIMAL_TYPE_CAMEL = 2,
    ANIMAL_TYPE_LEOPARD = 3,
    ANIMAL_TYPE_ELEPHANT = 4,
    ANIMAL_TYPE_PANDA = 5,
    ANIMAL_TYPE_CHIMPANZEE = 6,
    ANIMAL_TYPE_ZEBRA = 7,
    ANIMAL_TYPE_KANGAROO = 8
};

// For an animal, NONE is a real value: an adult without gender, the most frequent pad of a
// species.
enum ANIMAL_GENDER : int32_t { ANIMAL_GENDER_NONE = 0, ANIMAL_GENDER_MALE = 1, ANIMAL_GENDER_FEMALE = 2 };

enum MARKETPLACE_TYPE : int32_t {
    MARKETPLACE_TYPE_NONE = 0,
    MARKETPLACE_TYPE_1 = 1,
    MARKETPLACE_TYPE_2 = 2,
    MARKETPLACE_TYPE_3 = 3,
    MARKETPLACE_TYPE_4 = 4
};

// One tile of the deck. A plain value: an empty place anywhere in the game holds a cleared pad.
class Pad {
public:
    Pad();

    void Clear();
    bool IsNone() const { return type == PAD_TYPE_NONE; }
    bool IsAnimal() const { return type == PAD_TYPE_ANIMAL; }
    bool IsMarketplace() const { return type == PAD_TYPE_MARKETPLACE; }
    bool IsCoin() const { return type == PAD_TYPE_COIN; }

    bool operator==(const Pad& other) const;
    bool operator!=(const Pad& other) const { return !(*this == other); }

    static Pad Animal(ANIMAL_TYPE species, ANIMAL_GENDER gender, bool child = false);
    static Pad Marketplace(MARKETPLACE_TYPE kind);
    static Pad Coin();

    PAD_TYPE type;
    ANIMAL_TYPE animalType;
    ANIMAL_GENDER animalGender;
    bool animalChild;
    MARKETPLACE_TYPE marketplaceType;
};

#endif
