#include "games/tilematch/luckybox/LuckyBoxPopup.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/luckybox/LuckyBoxRules.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3::Feature::FLuckyBox {
REGISTER_CLASS(LuckyBoxPopup);
REGISTER_CLASS(UILuckyBoxButton);
REGISTER_CLASS(UILuckyBoxExt);

namespace {

std::vector<bool> OpenedFlags(const zelto::LuckyBoxes& board) {
    std::vector<bool> flags;
    for (const auto& box : board.Boxes()) flags.push_back(box->Opened());
    return flags;
}

tilematch::luckybox::Stage StageOf(const zelto::LuckyBoxes& board, bool extra) {
    return tilematch::luckybox::BoardStage(OpenedFlags(board), extra);
}

bool Received(int configId) {
    const std::vector<int>& received = Match3SaveData::Ins()->luckyBoxRewardedLs;
    return std::ranges::find(received, configId) != received.end();
}

// Pops the node from this scale to its own size.
void PopIn(const Ref<Node>& node, Vec3 from, float seconds) {
    if (!node) return;
    node->SetLocalScale(from);
    Tween::Scale(node, 1.0f, seconds);
}

// Its click effect first, where it has one.
void Open(zelto::UILuckyBox& widget) {
    auto* ext = dynamic_cast<UILuckyBoxExt*>(&widget);
    if (!ext) {
        widget.UpdateBoxOpened();
        return;
    }
    const Ref<UILuckyBoxExt> held(ext);
    ext->ClickEffect([held] {
        if (held) held->UpdateBoxOpened();
    });
}

} // namespace

void UILuckyBoxExt::Describe(Fields& f) {
    UILuckyBox::Describe(f);
    f.Optional("effectNode", effectNode);
    f.Optional("clickEffectNode", clickEffectNode);
    f.Optional("openFrame", openFrame);
    f.Optional("bubbleNode", bubbleNode);
}

void UILuckyBoxExt::OnStart() {
    UILuckyBox::OnStart();
    if (clickEffectNode) clickEffectNode->SetActive(false);
}

void UILuckyBoxExt::SetData(const std::shared_ptr<zelto::LuckyBox>& shown) {
    UILuckyBox::SetData(shown);
    if (shown->Opened()) {
        if (effectNode) effectNode->SetActive(false);
        const int id = shown->Id();
        if (reward) {
            reward->GetNode().SetLocalScale(Vec3(0.85f, 0.85f, 1));
            Tween::Scale(NodeRef(&reward->GetNode()), 1.0f, 0.5f).ThenCall(this, [this, id] {
                if (effectNode) effectNode->SetActive(Received(id));
            });
        } else if (effectNode) {
            effectNode->SetActive(Received(id));
        }
        PopIn(openFrame, Vec3(1, 0.8f, 1), 0.5f);
        if (openedNode) Tween::Scale(openedNode, 1.1f, 0.1f).Then(Tween::Scale(openedNode, 1.0f, 0.1f));
    } else {
        if (effectNode) effectNode->SetActive(false);
        if (closeNode) {
            closeNode->SetLocalScale(Vec3(0.85f, 0.85f, 1));
            Tween::Scale(closeNode, 1.1f, 0.3f).Then(Tween::Scale(closeNode, 1.0f, 0.25f));
        }
    }
}

void UILuckyBoxExt::ClickEffect(std::function<void()> callBack) {
    // The pick's flash lasts as long as the bubble's pop.
    if (clickEffectNode) {
        clickEffectNode->SetActive(true);
        Tween::Delay(this, 0.38f, [this] {
            if (clickEffectNode) clickEffectNode->SetActive(false);
        });
    }
    if (!bubbleNode) {
        callBack();
        return;
    }
    Tween::Scale(bubbleNode, 1.2f, 0.2f)
        .Then(Tween::Scale(bubbleNode, 0.5f, 0.18f))
        .ThenCall(this, std::move(callBack));
}

void CheckLuckyBox() {
    static bool checked = false;
    if (checked) return;
    checked = true;
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    if (save->luckyBoxTime.Id() == 15 && save->luckyBoxTime.DiffSeconds() > 0) return;
    save->luckyBoxRewardedLs.clear();
    if (save->luckyBoxTime.Id() != 15) save->luckyBoxTime = zelto::SynchronizableTime(15);
    save->luckyBoxTime.UpdateTimeByDay(save->TimeKey(15), 1);
    save->Save();
}

Ref<LuckyBoxPopup> LuckyBoxPopup::Show() {
    return ShowWithParamsAndMethod<LuckyBoxPopup>("LuckyBox", zelto::PopupShowMethod::NO_QUEUE);
}

void LuckyBoxPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("boxContainer", boxContainer);
    f.Optional("txtInfo", txtInfo);
    f.Required("completeGroup", completeGroup);
    f.Optional("timeNode", timeNode);
    f.Optional("noBoard", noBoard);
    f.Optional("countDownTime", countDownTime);
    f.Optional("uiRewardDetail", uiRewardDetail);
    f.Action("OnNoMore", &LuckyBoxPopup::OnNoMore);
    f.Action("OnAdsRewarded", &LuckyBoxPopup::OnAdsRewarded);
}

void LuckyBoxPopup::OnStart() {
    CheckLuckyBox();
    Bind();
    ShowStage();
    if (countDownTime) countDownTime->StartWithDuration(zelto::UserGatcha::Ins()->LastLuckyBoxSeconds());
}

void LuckyBoxPopup::OnWillHide() {
    BasePopup::OnWillHide();
    zelto::UserGatcha::Ins()->Notify({kUpdateDailyClaimStatus});
}

void LuckyBoxPopup::OnShow() {
    BasePopup::OnShow();
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(false);
    }
}

void LuckyBoxPopup::OnHide() {
    BasePopup::OnHide();
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(true);
        collecting->NotifyAll();
    }
}

void LuckyBoxPopup::Bind() {
    luckyBoxes = zelto::UserGatcha::Ins()->LuckyBoxes();
    if (noBoard) noBoard->SetActive(!luckyBoxes);
    boxContainer->SetActive(luckyBoxes != nullptr);
    // No board runs today: there is nothing to pick.
    if (!luckyBoxes) return;
    widgets.SetList(boxContainer, luckyBoxes->Boxes(),
                    [this](zelto::UILuckyBox& widget) { widget.onBoxClicked = {this, &LuckyBoxPopup::OnBoxClicked}; });
    int index = 0;
    for (Node* child : boxContainer->Children()) {
        if (child->IsActiveSelf()) child->SetName("Box" + std::to_string(index++));
    }
    // The board's big prize, when it has one.
    if (uiRewardDetail) {
        const zelto::LuckyBoxesDetail* detail = luckyBoxes->Detail();
        const zelto::LuckyBoxConfig* big = nullptr;
        if (detail) {
            const auto found = std::ranges::find_if(detail->boxes, &zelto::LuckyBoxConfig::isBigReward);
            if (found != detail->boxes.end()) big = &*found;
        }
        uiRewardDetail->GetNode().SetActive(big != nullptr);
        if (big) uiRewardDetail->SetData(big->reward);
    }
}

void LuckyBoxPopup::ShowStage() {
    using tilematch::luckybox::Stage;
    const Stage stage = luckyBoxes ? StageOf(*luckyBoxes, extraAllowed) : Stage::Revealed;
    SetBoxesClickable(stage == Stage::Fresh || stage == Stage::ExtraAllowed);
    completeGroup->SetActive(stage == Stage::FreePicked);
    if (txtInfo) txtInfo->SetActive(luckyBoxes && (stage == Stage::Fresh || stage == Stage::ExtraAllowed));
    if (timeNode) timeNode->SetActive(luckyBoxes && stage == Stage::Revealed);
}

void LuckyBoxPopup::SetBoxesClickable(bool on) {
    for (const Ref<zelto::UILuckyBox>& widget : widgets.UIList()) {
        if (const Ref<Button> button = widget->Get<Button>()) {
            button->SetInteractable(on && !widget->LuckyBox()->Opened());
        }
    }
}

void LuckyBoxPopup::OnBoxClicked(zelto::UILuckyBox& widget) {
    if (!luckyBoxes || revealing || widget.LuckyBox()->Opened()) return;
    const bool paid = tilematch::luckybox::PaidPick(OpenedFlags(*luckyBoxes));
    if (paid && !extraAllowed) return;
    const zelto::LuckyBoxConfig* prize = luckyBoxes->OpenRandomBox();
    if (!prize) return;
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    {
        // The board, the prize and the list of prizes picked land together.
        const zelto::LocalData::Together together(
            {zelto::UserGatcha::Ins(), zelto::UserCurrency::Ins(), zelto::UserData::Ins(), save});
        luckyBoxes->SetBoxOpened(*widget.LuckyBox(), *prize);
        zelto::UserGatcha::Ins()->dirty = true;
        save->luckyBoxRewardedLs.push_back(prize->id);
        save->Save();
        zelto::RewardConsumer::ConsumeReward(prize->reward, 1, "lucky_box", "velmire_match");
    }
    Open(widget);
    if (paid) {
        extraAllowed = false;
        SetBoxesClickable(false);
        Tween::Delay(this, 1, [this] { Reveal(); });
        return;
    }
    ShowStage();
}

void LuckyBoxPopup::OnAdsRewarded() {
    extraAllowed = true;
    ShowStage();
}

void LuckyBoxPopup::OnNoMore() {
    completeGroup->SetActive(false);
    Reveal();
}

void LuckyBoxPopup::Reveal() {
    if (!luckyBoxes || revealing) return;
    revealing = true;
    std::vector<Ref<zelto::UILuckyBox>> opened;
    for (const Ref<zelto::UILuckyBox>& widget : widgets.UIList()) {
        if (widget->LuckyBox()->Opened()) continue;
        const zelto::LuckyBoxConfig* prize = luckyBoxes->OpenRandomBox();
        if (!prize) break;
        luckyBoxes->SetBoxOpened(*widget->LuckyBox(), *prize);
        opened.push_back(widget);
    }
    zelto::UserGatcha::Ins()->Save();
    StartRoutine(this, RevealAnim(std::move(opened)));
}

Routine LuckyBoxPopup::RevealAnim(std::vector<Ref<zelto::UILuckyBox>> opened) {
    for (const Ref<zelto::UILuckyBox>& widget : opened) {
        co_await Seconds(0.1f);
        if (widget) Open(*widget);
    }
    ShowStage();
    co_await Seconds(2);
    Hide();
}

void UILuckyBoxButton::Describe(Fields& f) {
    UIBaseFeatureButton::Describe(f);
    f.Optional("canClaimNode", canClaimNode);
    f.Optional("timeNode", timeNode);
}

void UILuckyBoxButton::OnEnable() {
    UIBaseFeatureButton::OnEnable();
    zelto::UserGatcha::Ins()->Subscribe(kUpdateDailyClaimStatus, this, &UILuckyBoxButton::UpdateStatus);
}

void UILuckyBoxButton::OnDisable() {
    UIBaseFeatureButton::OnDisable();
    zelto::UserGatcha::Ins()->Unsubscribe(kUpdateDailyClaimStatus, this, &UILuckyBoxButton::UpdateStatus);
}

void UILuckyBoxButton::UpdateStatus() {
    // No board yet: neither mark.
    const std::shared_ptr<zelto::LuckyBoxes> board = zelto::UserGatcha::Ins()->LuckyBoxes();
    const bool left = board && std::ranges::any_of(board->Boxes(), [](const auto& box) { return !box->Opened(); });
    if (canClaimNode) canClaimNode->SetActive(left);
    if (timeNode) timeNode->SetActive(board && !left);
}

} // namespace Match3::Feature::FLuckyBox
