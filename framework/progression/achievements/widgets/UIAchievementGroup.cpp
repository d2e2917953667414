/*
 * Matches the number of rows to the group's achievements once, when the node is created, and then
 * hands them out in order. Rows are not added or removed afterwards.
 */
#include "framework/progression/achievements/widgets/UIAchievementGroup.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "framework/progression/achievements/UserAchievement.h"
#include "framework/progression/achievements/widgets/UIAchievement.h"

namespace zelto {

REGISTER_CLASS(UIAchievementGroup);

void UIAchievementGroup::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("groupId", groupId);
}

void UIAchievementGroup::OnCreate() {
    const UserAchievement::DataList achievements = UserAchievement::Ins()->FindByGroup(groupId);
    // A group with achievements needs at least one row here, as `rows.at(0)` throws on an empty
    // list.
    rows = GetNode().GetAllInChildren<UIAchievement>();
    // Copied while the first row is still blank, so that no copy starts out as claimed.
    while (rows.size() < achievements.size()) rows.push_back(Clone(rows.at(0), &GetNode()));
    // Surplus rows go from the back: with 5 rows and 3 achievements, the fifth and then the fourth
    // are destroyed.
    for (; rows.size() > achievements.size(); rows.pop_back()) rows.back()->GetNode().Destroy();
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetData(achievements[i]);
}

} // namespace zelto
