/*
 * Maps a point threshold and its reward to their content keys.
 */
#include "framework/core/definitions/rewards/PointReward.h"

#include "engine/content/Fields.h"

namespace zelto {

void PointReward::Describe(Fields& f) {
    f.Optional("point", point);
    f.Optional("reward", reward);
}

} // namespace zelto
