// Lists one group's achievements. The first row below it is the template of the others.
#pragma once

#include "engine/scene/Component.h"
#include "framework/progression/achievements/AchievementIds.h"

namespace zelto {

class UIAchievement;

class UIAchievementGroup : public Component {
public:
    const std::vector<Ref<UIAchievement>>& UIAchievements() const { return rows; }

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;

private:
    AchievementGroupId groupId;
    std::vector<Ref<UIAchievement>> rows;
};

} // namespace zelto
