// The level's difficulty badge: a frame, an icon and a label styled by the difficulty table. A difficulty may have
// widgets of its own; each widget it lacks is the default one.
#pragma once

#include <map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "games/watersort/rules/LevelData.h"

namespace CoreKavo {

struct UIDifficultyItem : Record {
    void Describe(Fields& f) override;

    Difficulty difficulty = Difficulty::Easy;
    Ref<Image> imgFrame;
    Ref<Image> imgIcon;
    Ref<Label> label;
};

class UILevelDifficulty : public Component {
public:
    void Describe(Fields& f) override;

    // A difficulty without a row leaves the badge as it is.
    void SetData(Difficulty difficulty);
    void BuildMapping();
    // The first override of that difficulty, or null.
    const UIDifficultyItem* GetOverride(Difficulty difficulty) const;
    void DisableAllFrames();

    std::shared_ptr<UIDifficultyItem> defaultItem;
    std::vector<std::shared_ptr<UIDifficultyItem>> overrideItem;

private:
    void OnCreate() override;

    std::map<Difficulty, Ref<Image>> frameMap;
    std::map<Difficulty, Ref<Image>> iconMap;
    std::map<Difficulty, Ref<Label>> labelMap;
};

} // namespace CoreKavo
