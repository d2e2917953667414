// Stands in for a hub on the Wheel and LuckyBoxes workbenches: it has both games running, and hands out coins.
#include "engine/scene/SceneFields.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/progression/gatcha/UserGatcha.h"

namespace zelto {

class GatchaWorkbench : public Component {
public:
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Required("firstVisitGift", firstVisitGift);
    }

private:
    void OnCreate() override {
        CoreHandler::Ins()->Init();
        CoreHandler::Ins()->DoLogin();
        if (UserGatcha::Ins()->Spin()) return;
        UserGatcha::Ins()->CreateOrUpdateSpinData();
        RewardConsumer::ConsumeReward(firstVisitGift);
    }

    RewardDetail firstVisitGift;
};

REGISTER_CLASS(GatchaWorkbench);

} // namespace zelto
