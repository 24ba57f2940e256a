/*
 * Checks which strings parse as numbers and how malformed UTF-8 is decoded.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"

namespace Ombrisel2 {
namespace {

TEST(Strings, NumbersAreWholeCellsInRange) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseFloat("1.5e2"), 150.0f);
    for (const char* bad : {"", "1.5", "12a", "2147483648", "+-1", "1 2"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Strings, Utf8RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé鐘𠮷")), "aé鐘𠮷");
    // An overlong pair, an encoded surrogate and a sequence cut short each collapse into one
    // U+FFFD, not one per byte.
    EXPECT_EQ(DecodeUtf8("\xC0\x80|\xED\xA0\x80|\xE9\x90"), U"\uFFFD|\uFFFD|\uFFFD");
}

}  // namespace
}  // namespace Ombrisel2
