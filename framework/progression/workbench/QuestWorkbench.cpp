// Stands in for a game on the Quests workbench: it starts the sample group, plays its action and claims online rewards.
#include "engine/scene/SceneFields.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/progression/online/UserOnlineReward.h"
#include "framework/progression/online/widgets/UIOnlineRewardController.h"
#include "framework/progression/quests/QuestIds.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {

class QuestWorkbench : public Component {
public:
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Required("groupId", groupId);
        f.Required("actionId", actionId);
        f.Required("onlineRewards", onlineRewards);
        f.Action("Play", &QuestWorkbench::Play);
    }

private:
    void OnCreate() override {
        CoreHandler::Ins()->Init();
        CoreHandler::Ins()->DoLogin();
        if (!UserQuest::Ins()->FindGroup(groupId)) UserQuest::Ins()->ActiveNewGroups({groupId});
        onlineRewards->onOnlineRewardClicked.Add(App, [] { UserOnlineReward::Ins()->ClaimReward(); });
    }

    void Play() { CoreHandler::DoAction({actionId}); }

    QuestGroupId groupId;
    ActionId actionId;
    Ref<UIOnlineRewardController> onlineRewards;
};

REGISTER_CLASS(QuestWorkbench);

} // namespace zelto
