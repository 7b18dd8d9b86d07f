#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brawlvex {

// The exact value of "-?[0-9]+". Rules never write anything else into a number
// field; any other text reads as 0 so that a stray text cannot derail a rule.
double NumberFromText(std::string_view text);

// Shortest decimal text of a whole number: digits, with "-" when negative.
std::string TextFromNumber(std::int16_t value);
// A double that is not whole is first rounded half to even, and a value that is
// not finite gives "0", so a number field only ever holds a sign and digits.
std::string TextFromNumber(double value);

// Nearest integer, halves to even, saturated to the 16-bit range (NaN gives 0).
std::int16_t RoundToInt(double value);

double Floor(double value);

// 16-bit arithmetic for GameState fields: results saturate at -32768 and 32767
// instead of wrapping, so a counter can stick at a limit but never change sign.
std::int16_t Add16(std::int16_t a, int b);
std::int16_t Mul16(std::int16_t a, int b);

}  // namespace brawlvex
