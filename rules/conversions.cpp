/*
 * Carries numbers between the display's texts, doubles and the 16-bit counters. Input that is out
 * of range or not a number ends as a limit or zero, not as an error.
 */
#include "conversions.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace brawlvex {

namespace {

// Takes a long long so that a 16-bit value times any int is still exact before it is clamped.
std::int16_t Saturate(long long value) {
    constexpr long long lo = std::numeric_limits<std::int16_t>::min();
    constexpr long long hi = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(value < lo ? lo : value > hi ? hi : value);
}

}  // namespace

double NumberFromText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return 0.0;
    double value = 0.0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0.0;
        value = value * 10.0 + (c - '0');
    }
    return negative ? -value : value;
}

std::string TextFromNumber(std::int16_t value) { return std::to_string(value); }

std::string TextFromNumber(double value) {
    if (!std::isfinite(value)) return "0";
    const double whole = std::nearbyint(value);  // default rounding: halves to even
    char buffer[400];
    // Negative zero becomes plain zero, or -0.4 would print as "-0". The buffer has room for the
    // longest double, 309 digits and a sign.
    std::snprintf(buffer, sizeof buffer, "%.0f", whole == 0.0 ? 0.0 : whole);
    return buffer;
}

std::int16_t RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, which is undefined for a double outside the 16-bit
    // range.
    if (value >= 32767.0) return 32767;
    if (value <= -32768.0) return -32768;
    return static_cast<std::int16_t>(std::nearbyint(value));
}

double Floor(double value) { return std::floor(value); }

std::int16_t Add16(std::int16_t a, int b) { return Saturate(static_cast<long long>(a) + b); }

std::int16_t Mul16(std::int16_t a, int b) { return Saturate(static_cast<long long>(a) * b); }

}  // namespace brawlvex
