#include "games/tilematch/luckybox/LuckyBoxPopup.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/luckybox/LuckyBoxRules.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3::Feature::FLuckyBox {
REGISTER_CLASS(LuckyBoxPopup);
REGISTER_CLASS(UILuckyBoxButton);

namespace {

std::vector<bool> OpenedFlags(const zelto::LuckyBoxes& board) {
    std::vector<bool> flags;
    for (const auto& box : board.Boxes()) flags.push_back(box->Opened());
    return flags;
}

tilematch::luckybox::Stage StageOf(const zelto::LuckyBoxes& board, bool extra) {
    return tilematch::luckybox::BoardStage(OpenedFlags(board), extra);
}

} // namespace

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
    f.Action("OnNoMore", &LuckyBoxPopup::OnNoMore);
    f.Action("OnAdsRewarded", &LuckyBoxPopup::OnAdsRewarded);
}

void LuckyBoxPopup::OnStart() {
    CheckLuckyBox();
    Bind();
    ShowStage();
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
    widget.UpdateBoxOpened();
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
        if (widget) widget->UpdateBoxOpened();
    }
    ShowStage();
    co_await Seconds(2);
    Hide();
}

void UILuckyBoxButton::Describe(Fields& f) {
    UIBaseFeatureButton::Describe(f);
}

} // namespace Match3::Feature::FLuckyBox
