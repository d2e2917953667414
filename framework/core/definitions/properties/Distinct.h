// The values that set one of the player's items apart from others of the same detail.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Record.h"

namespace zelto {

struct DistinctStat {
    DistinctStat() = default;
    DistinctStat(int id, int value) : id(id), value(value) {}

    void Describe(Fields& f);

    int id = 0;
    int value = 0;
    std::string name;
};

struct DistinctEnum {
    DistinctEnum() = default;
    DistinctEnum(int id, uint8_t value) : id(id), value(value) {}

    void Describe(Fields& f);

    int id = 0;
    uint8_t value = 0;
    std::string name;
};

} // namespace zelto
