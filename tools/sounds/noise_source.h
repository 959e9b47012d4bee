#pragma once
// The generator's own seeded noise (xorshift): the same seed gives the same
// sound on every run and every machine.
#include <cstdint>

struct NoiseSource {
    std::uint32_t state;

    explicit NoiseSource(std::uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u)
    {
        if (state == 0)
            state = 1;
        for (int i = 0; i < 4; ++i)
            next();
    }
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uniform in [-1, 1).
    float white() { return static_cast<float>(next() >> 8) / 8388608.0f - 1.0f; }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 8) / 16777216.0; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};
