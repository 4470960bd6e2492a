#include "platform/sdl/KEOSDLUtil.h"

#include <gtest/gtest.h>

// Every Latin-1 byte survives the trip to UTF-8 and back, which is what the window title and the
// alert text rely on.
TEST(KEOSDLUtil, Latin1RoundTripsThroughUTF8) {
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    std::string utf8 = KEOSDLUtil::Latin1ToUTF8(all);
    EXPECT_EQ(127u + 2u * 128u, utf8.size());
    EXPECT_EQ(all, KEOSDLUtil::UTF8ToLatin1(utf8));
    EXPECT_EQ("\xC3\xA4", KEOSDLUtil::Latin1ToUTF8("\xE4"));
}
