/*
 * Checks that the encyclopedia deals its entries in a fixed, repeating turn and hands out copies
 * that callers may change.
 */
#include "Encyclopedia.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EncyclopediaTest, HandsOutTheEntriesInTurnStartingWithTheZebra) {
    Encyclopedia encyclopedia;
    const std::vector<ANIMAL_TYPE> expected = {ANIMAL_TYPE_ZEBRA,    ANIMAL_TYPE_LEOPARD,  ANIMAL_TYPE_KANGAROO,
                                               ANIMAL_TYPE_ELEPHANT, ANIMAL_TYPE_FLAMINGO, ANIMAL_TYPE_CAMEL,
                                               ANIMAL_TYPE_CHIMPANZEE, ANIMAL_TYPE_PANDA,  ANIMAL_TYPE_ZEBRA};
    // Despite its name, GetRandomEntry follows a set order: eight species, then the ninth call is
    // back at the zebra.
    for (ANIMAL_TYPE type : expected) EXPECT_EQ(type, encyclopedia.GetRandomEntry().type);
}

TEST(EncyclopediaTest, EntriesAreCopiesAndMissingTextsShowTheirKeys) {
    Encyclopedia encyclopedia;
    AnimalEntry first = encyclopedia.GetRandomEntry();
    // No messages are loaded here: every text is its key.
    EXPECT_EQ("Encyclopedia.Zebra.Title", first.title);
    EXPECT_EQ("Encyclopedia.Zebra", first.text);
    first.title = "changed";
    // The zebra is stored at index 1 although it is dealt first. Its stored title must not follow
    // the change made to the copy.
    EXPECT_EQ("Encyclopedia.Zebra.Title", encyclopedia.GetEntries()[1].title);
}

}  // namespace
