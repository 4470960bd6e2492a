#include "menus/Encyclopedia.h"

#include "resources/KEOMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The encyclopedia reads the shared text table, which an earlier test in the same process may
// have filled; each test starts from an empty table and leaves the previous one as it found it.
class EncyclopediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = *KEOMessages::SharedMessages();
        KEOMessages::SharedMessages()->Clear();
    }
    void TearDown() override { *KEOMessages::SharedMessages() = saved; }

private:
    KEOMessages saved;
};

TEST_F(EncyclopediaTest, HandsOutTheEntriesInTurnStartingWithTheZebra) {
    Encyclopedia encyclopedia;
    const std::vector<ANIMAL_TYPE> expected = {ANIMAL_TYPE_ZEBRA,      ANIMAL_TYPE_LEOPARD,  ANIMAL_TYPE_KANGAROO,
                                               ANIMAL_TYPE_ELEPHANT,   ANIMAL_TYPE_FLAMINGO, ANIMAL_TYPE_CAMEL,
                                               ANIMAL_TYPE_CHIMPANZEE, ANIMAL_TYPE_PANDA,    ANIMAL_TYPE_ZEBRA};
    for (ANIMAL_TYPE type : expected) EXPECT_EQ(type, encyclopedia.GetRandomEntry().type);
}

TEST_F(EncyclopediaTest, EntriesAreCopiesAndMissingTextsShowTheirKeys) {
    Encyclopedia encyclopedia;
    AnimalEntry first = encyclopedia.GetRandomEntry();
    // The table is empty: every text is its key.
    EXPECT_EQ("Encyclopedia.Zebra.Title", first.title);
    EXPECT_EQ("Encyclopedia.Zebra", first.text);
    first.title = "changed";
    EXPECT_EQ("Encyclopedia.Zebra.Title", encyclopedia.GetEntries()[1].title);
}

}  // namespace
