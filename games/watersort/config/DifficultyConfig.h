// The looks of the level difficulties: a row per difficulty with the badge's frame, icon, label colour and whether
// the label shows. The row's name is the label's text.
#pragma once

#include "app/shell/unlocks/BaseFeatureAsset.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/records/BaseData.h"
#include "games/watersort/rules/LevelData.h"

namespace CoreKavo {

struct DifficultyDetail : zelto::BaseData {
    void Describe(Fields& f) override;

    bool HasIcon() const { return static_cast<bool>(icon); }
    bool HasBackground() const { return static_cast<bool>(background); }

    Difficulty difficulty = Difficulty::Easy;
    Color textColor{1, 1, 1, 1};
    Sprite icon;
    Sprite background;
    bool showName = false;
};

// "DifficultyConfig".
class DifficultyConfig : public BaseFeatureAsset<DifficultyConfig, DifficultyDetail> {
public:
    // The first row of that difficulty, or null.
    const DifficultyDetail* Find(Difficulty difficulty) const;
};

} // namespace CoreKavo
