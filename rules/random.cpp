/*
 * Scales 24 random bits, which a float holds exactly, so none rounds to 1.
 */
#include "random.h"

namespace brawlvex {

float Random::operator()() {
    constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * kTwoToMinus24;
}

}  // namespace brawlvex
