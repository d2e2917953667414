/*
 * Registers the tracking config and describes its records, whose value may be left out.
 */
#include "games/watersort/tracking/GameTrackingKey.h"

#include "engine/content/Fields.h"

namespace CoreKavo {

REGISTER_CLASS(GameTrackingConfig);

void GameTrackingAsset::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("value", value);
}

} // namespace CoreKavo
