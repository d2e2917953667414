// Stands in for a hub on the Wheel and LuckyBoxes workbenches: it has its bench's game running, and hands out coins on
// the first visit.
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
        f.Optional("wheel", wheel);
    }

private:
    void OnCreate() override {
        CoreHandler::Ins()->Init();
        CoreHandler::Ins()->DoLogin();
        const Ref<UserGatcha> gatcha = UserGatcha::Ins();
        if (wheel) {
            if (gatcha->Spin()) return;
            gatcha->CreateOrUpdateSpinData();
        } else {
            // The login's board, untouched until a box is opened.
            const std::shared_ptr<LuckyBoxes> board = gatcha->LuckyBoxes();
            if (!board || std::ranges::any_of(board->Boxes(), [](const auto& box) { return box->Opened(); })) return;
        }
        RewardConsumer::ConsumeReward(firstVisitGift);
    }

    RewardDetail firstVisitGift;
    // The wheel's bench starts a wheel; the boxes' bench plays the login's board.
    bool wheel = true;
};

REGISTER_CLASS(GatchaWorkbench);

} // namespace zelto
