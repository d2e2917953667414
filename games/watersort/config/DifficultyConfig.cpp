/*
 * Reads the display rows of the level difficulties and finds one by a linear search in table
 * order; the result points into the table itself, so it is valid only while the rows stay in
 * place.
 */
#include "games/watersort/config/DifficultyConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace CoreKavo {

REGISTER_CLASS(DifficultyDetail);
REGISTER_CLASS(DifficultyConfig);

void DifficultyDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("difficulty", difficulty);
    f.Optional("textColor", textColor);
    f.Optional("icon", icon);
    f.Optional("background", background);
    f.Optional("showName", showName);
}

const DifficultyDetail* DifficultyConfig::Find(Difficulty difficulty) const {
    const auto found = std::ranges::find(Configs(), difficulty, &DifficultyDetail::difficulty);
    return found == Configs().end() ? nullptr : &*found;
}

} // namespace CoreKavo
