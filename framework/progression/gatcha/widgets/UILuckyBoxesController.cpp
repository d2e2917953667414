#include "framework/progression/gatcha/widgets/UILuckyBoxesController.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/store/widgets/UIPrice.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

REGISTER_CLASS(UILuckyBoxesController);

void UILuckyBoxesController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("boxContainer", boxContainer);
    f.Required("price", price);
    f.Optional("countDownTime", countDownTime);
}

void UILuckyBoxesController::OnStart() {
    if (!boxContainer) boxContainer = &GetNode();
    UpdateBoxDetails();
    if (countDownTime) countDownTime->StartWithDuration(SecondsLeft());
    initialized = true;
}

// The wheel's next period drops the boxes too, and it comes first when the wheel's periods are the shorter.
float UILuckyBoxesController::SecondsLeft() {
    const UserGatcha& gatcha = *UserGatcha::Ins();
    const float wheelLeft = gatcha.LastSeconds();
    return wheelLeft > 0 ? std::min(gatcha.LastLuckyBoxSeconds(), wheelLeft) : gatcha.LastLuckyBoxSeconds();
}

void UILuckyBoxesController::OnEnable() {
    if (!initialized) return;
    UpdateBoxDetails();
    price->UpdateUI();
}

void UILuckyBoxesController::UpdateBoxDetails() {
    const std::shared_ptr<LuckyBoxes> running = UserGatcha::Ins()->LuckyBoxes();
    if (!running || running == luckyBoxes) return;
    luckyBoxes = running;
    widgets.SetList(boxContainer, luckyBoxes->Boxes(), [this](UILuckyBox& widget) {
        widget.onBoxClicked = {this, &UILuckyBoxesController::OnBoxClicked};
    });
    price->SetPrice(luckyBoxes->Detail()->cost);
}

void UILuckyBoxesController::OnBoxClicked(UILuckyBox& widget) {
    if (widget.LuckyBox()->Opened() || !price->UserCanPay()) return;
    const LuckyBoxConfig* prize = luckyBoxes->OpenRandomBox();
    if (!prize) return;

    constexpr const char* Source = "lucky_box";
    const LuckyBoxesDetail& board = *luckyBoxes->Detail();
    {
        // The price, the opened box and its prize reach the disk in one write: a kill between them would take the price
        // and leave the box shut.
        const LocalData::Together together({UserGatcha::Ins()});
        price->Currency()->AddValue(-static_cast<double>(board.cost.value), true, Source, board.name);
        luckyBoxes->SetBoxOpened(*widget.LuckyBox(), *prize);
        RewardConsumer::ConsumeReward(prize->reward, 1, Source, board.name);
    }
    widget.UpdateBoxOpened();
    price->UpdateUI();
}

} // namespace zelto
