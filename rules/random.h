#pragma once

#include <random>

namespace brawlvex {

// The game's one random sequence. std::mt19937's output is fixed by the C++
// standard, and the value is built from its top 24 bits by hand, so every run on
// every platform and standard library sees the same floats, always in [0, 1).
class Random {
public:
    float operator()();

private:
    std::mt19937 engine_;  // default seed, never reseeded
};

}  // namespace brawlvex
