// Marsaglia's xorshift128, on signed words.
#pragma once

#include <cstdint>

struct Xorshift {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t w = 0;

    int32_t Next();
};

// From one generator for the run, which the rules' stream seeds on first use.
int32_t GetARandomNumber();
