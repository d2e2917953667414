// Stands in for a game on the Achievements workbench: a round raises the stat that the sample group counts.
#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/achievements/AchievementIds.h"
#include "framework/progression/achievements/UserAchievement.h"

namespace zelto {

class AchievementWorkbench : public Component {
public:
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Required("groupId", groupId);
        f.Required("statId", statId);
        f.Action("Play", &AchievementWorkbench::Play);
    }

private:
    void Play() {
        UserData::AddStat(statId, 1);
        for (const auto& achievement : UserAchievement::Ins()->FindByGroup(groupId)) achievement->Notify();
    }

    AchievementGroupId groupId;
    int statId = NoId;
};

REGISTER_CLASS(AchievementWorkbench);

} // namespace zelto
