/*
 * Pins down the number handling that the game's rules rest on: reading and writing numbers as
 * text, rounding, 16-bit sums that stop at their limits, and the random sequence. Most tests are
 * tables of inputs and exact results, chosen around halves, signs and the 16-bit limits. The
 * random tests fix the sequence itself as well as its range and spread.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "conversions.h"
#include "random.h"

namespace brawlvex {
namespace {

// The result is a double, so 32768 and larger values come through without being cut to 16 bits.
TEST(NumberFromText, ReadsSignAndDigits) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},           {"500", 500},  {"-5", -5},          {"-0", 0},
        {"007", 7},         {"32768", 32768}, {"-123456789", -123456789},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFromText(c.text), c.value) << c.text;
}

// The whole text has to be an optional minus and digits. There is no partial reading: "12a" gives
// 0, not 12.
TEST(NumberFromText, MalformedTextReadsAsZero) {
    for (const char* text : {"", "-", "Battle Log", "12a", " 5", "5 ", "+5", "1.5", "--5", "1e3"}) {
        EXPECT_EQ(NumberFromText(text), 0.0) << '"' << text << '"';
    }
}

TEST(TextFromNumber, WritesShortestDecimalOfSixteenBitValues) {
    const struct {
        std::int16_t value;
        const char* text;
    } cases[] = {{0, "0"}, {-5, "-5"}, {500, "500"}, {32767, "32767"}, {-32768, "-32768"}};
    for (const auto& c : cases) EXPECT_EQ(TextFromNumber(c.value), c.text);
}

// Halves go to the even neighbour, so 2.5 gives "2" and 3.5 gives "4". Negative zero loses its
// sign, 40000 is not held to 16 bits, and NaN and infinity are written as "0".
TEST(TextFromNumber, WritesDigitsOnlyForAnyDouble) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},       {-0.0, "0"},        {-5.0, "-5"},   {1500.0, "1500"},
        {40000.0, "40000"}, {-123456.0, "-123456"}, {2.5, "2"}, {3.5, "4"},
        {-2.5, "-2"},     {10922.0, "10922"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFromNumber(c.value), c.text) << c.value;
}

TEST(TextFromNumber, RoundTripsThroughNumberFromText) {
    // Steps of 7 pass through 0 and run well beyond both 16-bit limits; whole numbers of this size
    // are exact in a double.
    for (double v = -70000; v <= 70000; v += 7) {
        EXPECT_EQ(NumberFromText(TextFromNumber(v)), v);
    }
}

// 32767.5 would round to 32768 and is held at 32767. Infinities go to the nearer limit here,
// whereas TextFromNumber writes "0" for positive infinity; NaN is 0 in both.
TEST(RoundToInt, RoundsHalvesToEvenAndSaturates) {
    const struct {
        double value;
        std::int16_t result;
    } cases[] = {
        {0.5, 0},         {1.5, 2},         {2.5, 2},          {3.5, 4},
        {-2.5, -2},       {-0.5, 0},        {0.49999, 0},      {2.50001, 3},
        {-1.6, -2},       {32767.4, 32767}, {32767.5, 32767},  {40000.0, 32767},
        {-32768.4, -32768}, {-40000.0, -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.result) << c.value;
}

TEST(Floor, GoesDownToWholeNumbers) {
    EXPECT_EQ(Floor(2.7), 2.0);
    // Cutting off the fraction would give -2 here.
    EXPECT_EQ(Floor(-2.2), -3.0);
    EXPECT_EQ(Floor(-3.0), -3.0);
}

TEST(SixteenBitArithmetic, SaturatesInsteadOfWrapping) {
    EXPECT_EQ(Add16(32766, 1), 32767);
    EXPECT_EQ(Add16(32767, 1), 32767);
    EXPECT_EQ(Add16(-32768, -1), -32768);
    EXPECT_EQ(Add16(10, -15), -5);
    EXPECT_EQ(Mul16(65, 500), 32500);
    // 66 x 500 is 33000, just past the limit, while 65 x 500 = 32500 above still fits.
    EXPECT_EQ(Mul16(66, 500), 32767);
    EXPECT_EQ(Mul16(-66, 500), -32768);
    EXPECT_EQ(Mul16(3277, 10), 32767);
}

TEST(Random, IsTheSameSequenceInEveryRun) {
    // The first values of the fixed sequence: a change here changes every game.
    Random random;
    // The divisor is 2 to the 24th, so the expected fraction is exact in a float.
    EXPECT_FLOAT_EQ(random(), 13668795.0f / 16777216.0f);
    Random a;
    Random b;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a(), b());
}

TEST(Random, StaysInUnitIntervalAndIsUniform) {
    Random random;
    constexpr int kDraws = 1'000'000;
    int buckets[10] = {};
    for (int i = 0; i < kDraws; ++i) {
        const float value = random();
        // The range is asserted before the value picks a bucket, because 1.0 or a negative number
        // could index outside the array.
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        ++buckets[static_cast<int>(value * 10.0f)];
    }
    // Each bucket should hold about 100000 draws, give or take 10000. The sequence is fixed, so
    // the counts are the same in every run.
    for (const int count : buckets) EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
}

TEST(Random, CopiesContinueFromTheSameState) {
    Random random;
    // One draw before copying moves the state on, so a copy that started afresh would not match.
    random();
    Random copy = random;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(random(), copy());
}

}  // namespace
}  // namespace brawlvex
