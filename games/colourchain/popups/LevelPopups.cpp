#include "games/colourchain/popups/LevelPopups.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/features/streak/StreakRungList.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/common/RemoteConfigDefine.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

REGISTER_CLASS(LevelWaveWinPopup);
REGISTER_CLASS(LevelWinPopup);
REGISTER_CLASS(LevelFailedPopup);
REGISTER_CLASS(LevelLosePopup);

namespace {

std::string Money(float value) {
    return "$" + GroupedNumber(std::llrint(value));
}

// The next level, or the same again, from the saved level.
void PlaySavedLevel() {
    GameController* game = GameController::Ins();
    if (!game) return;
    game->ResetGame();
    game->ClearWaveRewards();
    game->HandleEndLevel();
    const ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
    game->PrepareGame(save ? save->Level : 1);
}

} // namespace

Ref<LevelWaveWinPopup> LevelWaveWinPopup::Show(float money, int bonusMoves, std::function<void()> onWillHide) {
    return ShowWithParams<LevelWaveWinPopup>("LevelWaveWin_ZMR", money, bonusMoves, std::move(onWillHide));
}

void LevelWaveWinPopup::SetParams(float value, int moves, std::function<void()> onWillHide) {
    currentMoneyAmount = value;
    bonusMoves = moves;
    // Hidden by a hide-all too: the next wave starts all the same, once.
    this->onWillHide = [call = std::move(onWillHide)]() mutable {
        if (auto once = std::exchange(call, nullptr)) once();
    };
    answered = false;
    countTween.Kill();
    if (moneyText) moneyText->SetText(Money(currentMoneyAmount));
    if (bonusMoveText)
        bonusMoveText->SetText(fmt::format("Bonus Moves: <color={}>+{}</color>", colorString, bonusMoves));
    if (ClaimX2Button) {
        const std::string placement =
            GameModeAdsController::GetAdsPlacementName(GameModeEnum::ZMR) + "_wave_extra_money";
        ClaimX2Button->adsPlacementName = placement;
        ClaimX2Button->action = placement;
    }
    SetButtonsInteractable(true);
}

void LevelWaveWinPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("moneyText", moneyText);
    f.Optional("bonusMoveText", bonusMoveText);
    f.Optional("ContinueButton", ContinueButton);
    f.Optional("ClaimX2Button", ClaimX2Button);
    f.Optional("colorString", colorString);
    f.Action("OnContinueBtnClick", &LevelWaveWinPopup::OnContinueBtnClick);
    f.Action("OnClaimX2ButtonClick", &LevelWaveWinPopup::OnClaimX2ButtonClick);
}

void LevelWaveWinPopup::OnShow() {
    BasePopupExt::OnShow();
    FadeLoadingController::ToggleConfettiRain(true);
    CountMoney(0, currentMoneyAmount, nullptr);
}

void LevelWaveWinPopup::CountMoney(float from, float to, std::function<void()> then) {
    countTween.Kill();
    if (!moneyText) {
        if (then) then();
        return;
    }
    const Ref<Node> label(&moneyText->GetNode());
    Tween::Kill(label);
    label->SetLocalScale(1.0f);
    Tween::PunchScale(label, Vec3(0.2f), 0.5f, {.vibrato = 5, .elasticity = 0.5f});
    SoundManager::PlayOneShot("sfx_finalmoneycounting");
    const Ref<Label> text = moneyText;
    countTween = Tween::Float(this, from, to, 2,
                              [text](float shown) {
                                  if (text) text->SetText(Money(shown));
                              })
                     .Ease(Ease::OutQuad)
                     .OnComplete(this, [then = std::move(then)] {
                         SoundManager::PlayOneShot("sfx_moneycountdone");
                         if (then) then();
                     });
}

void LevelWaveWinPopup::SetButtonsInteractable(bool value) {
    if (ContinueButton) ContinueButton->SetInteractable(value);
    if (ClaimX2Button && ClaimX2Button->button) ClaimX2Button->button->SetInteractable(value);
}

bool LevelWaveWinPopup::Answer(float reward) {
    if (std::exchange(answered, true)) return false;
    FadeLoadingController::ToggleConfettiRain(false);
    SetButtonsInteractable(false);
    if (GameController* game = GameController::Ins()) {
        game->AddTurn(bonusMoves);
        game->AddWaveReward(reward);
    }
    return true;
}

void LevelWaveWinPopup::OnContinueBtnClick() {
    if (Answer(currentMoneyAmount)) Tween::Delay(this, 0.5f, [this] { Hide(); });
}

void LevelWaveWinPopup::OnClaimX2ButtonClick() {
    if (!Answer(2 * currentMoneyAmount)) return;
    CountMoney(currentMoneyAmount, 2 * currentMoneyAmount, [this] {
        if (GameController* game = GameController::Ins()) game->AddMoney(game->Money());
        Tween::Delay(this, 0.5f, [this] { Hide(); });
    });
}

void LevelWaveWinPopup::OnWillHide() {
    countTween.Kill();
    FadeLoadingController::ToggleConfettiRain(false);
    BasePopupExt::OnWillHide();
}

Ref<LevelWinPopup> LevelWinPopup::Show(float reward) {
    return ShowWithParams<LevelWinPopup>("LevelWin_ZMR", reward);
}

void LevelWinPopup::SetParams(float value) {
    reward = value;
    if (moneyText) moneyText->SetText(Money(reward));
}

void LevelWinPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("moneyText", moneyText);
    f.Optional("title", title);
    f.Optional("tierSlot", tierSlot);
    f.Action("OnContinueBtnClick", &LevelWinPopup::OnContinueBtnClick);
}

void LevelWinPopup::OnShow() {
    BasePopupExt::OnShow();
    // The title's "Start", then its "Loop".
    const Ref<SkeletonAnimation> clips = title ? title->Get<SkeletonAnimation>() : Ref<SkeletonAnimation>();
    if (!clips || !clips->HasAnimation("Start")) return;
    clips->SetAnimation(0, "Start", false);
    clips->AddAnimation(0, "Loop", true);
}

void LevelWinPopup::ReceiveTierFromIngame(const Ref<Node>& liftedRT, float flyDuration) {
    if (!liftedRT) return;
    // Grown as far as the popup's width allows, then it settles in its slot.
    MoneyTierBridgeClone = liftedRT;
    const Ref<Node> rung = liftedRT;
    const Vec3 target = tierSlot ? tierSlot->Position() : GetNode().Position();
    const Ref<Node> slot = tierSlot;
    Tween::Sequence(rung)
        .ThenWait(0.65f)
        .Then(Tween::Move(rung, target, flyDuration).Ease(Ease::OutCubic))
        .With(Tween::Scale(rung, 1.4f, flyDuration).Ease(Ease::OutCubic))
        .ThenWait(0.25f)
        .Then(Tween::Scale(rung, 1.48f, 0.25f))
        .Then(Tween::Scale(rung, 1.4f, 0.25f))
        .OnComplete(rung, [rung, slot] {
            if (!slot) return;
            rung->SetParent(slot);
            rung->SetAnchors(Vec2(0.5f), Vec2(0.5f));
            rung->SetPivot(Vec2(0.5f));
            rung->SetLocalPosition(Vec3(0));
            rung->SetLocalEulerAngles(Vec3(0));
        });
}

void LevelWinPopup::OnWillHide() {
    BasePopupExt::OnWillHide();
    // A rung still on its way belongs to no popup: it goes with this one.
    if (MoneyTierBridgeClone && !MoneyTierBridgeClone->IsWithin(GetNode())) MoneyTierBridgeClone->Destroy();
    MoneyTierBridgeClone = nullptr;
}

void LevelWinPopup::OnContinueBtnClick() {
    if (std::exchange(answered, true)) return;
    // The rung goes on to the ladder, which flies it back into its place; otherwise it goes with this popup.
    const Ref<Node> bridge = std::exchange(MoneyTierBridgeClone, nullptr);
    Hide();
    if (IngameView* view = IngameView::Ins()) view->QuitAnimators();
    const bool ladder = Hooks().AdvanceLadder();
    // The free and the rewarded-ad runs show an interstitial after the ladder steps the remote lists name.
    const int mode = Hooks().SelectedMode();
    if (ladder && (mode == 0 || mode == 1)) {
        const std::string steps = zelto::RemoteConfig::GetString(
            mode == 0 ? RemoteConfigDefine::MinigameAdsStreak1 : RemoteConfigDefine::MinigameAdsStreak2,
            mode == 0 ? "3 6 9" : "4 8 10 12");
        const std::vector<int> after = Feature::Streak::ParseStepList(steps);
        if (std::find(after.begin(), after.end(), Hooks().CurrentStreak()) != after.end())
            zelto::ads::Ads::ShowInterstitial("win_level", {}, "zanto_rik_win_level");
    }
    if (ladder && Hooks().ShowLadderFromWin(bridge)) {
        if (GameController* game = GameController::Ins()) game->ResetGame();
        return;
    }
    if (bridge && !bridge->IsWithin(GetNode())) bridge->Destroy();
    PlaySavedLevel();
}

Ref<LevelFailedPopup> LevelFailedPopup::Show(std::function<void()> onWatchAds, std::function<void()> onGiveUp) {
    return ShowWithParams<LevelFailedPopup>("LevelFailed_ZMR", std::move(onWatchAds), std::move(onGiveUp));
}

void LevelFailedPopup::SetParams(std::function<void()> onWatchAds, std::function<void()> onGiveUp) {
    watchAds = std::move(onWatchAds);
    giveUp = std::move(onGiveUp);
    const int extra = ZMRGameConfig::Ins() ? ZMRGameConfig::Ins()->extraMoveAmount : 5;
    if (movesText) movesText->SetText(fmt::format("+{} moves", extra));
}

void LevelFailedPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("movesText", movesText);
    f.Action("OnWatchAdsRewarded", &LevelFailedPopup::OnWatchAdsRewarded);
    f.Action("OnGiveUpBtnClick", &LevelFailedPopup::OnGiveUpBtnClick);
}

void LevelFailedPopup::OnWatchAdsRewarded() {
    if (std::exchange(answered, true)) return;
    SoundManager::PlayAdsAppear();
    if (watchAds) watchAds();
}

void LevelFailedPopup::OnGiveUpBtnClick() {
    if (std::exchange(answered, true)) return;
    if (giveUp) giveUp();
}

Ref<LevelLosePopup> LevelLosePopup::Show() {
    return BasePopup::Show<LevelLosePopup>("LevelLose_ZMR");
}

void LevelLosePopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Action("OnRetryBtnClick", &LevelLosePopup::OnRetryBtnClick);
    f.Action("OnContinueRewarded", &LevelLosePopup::OnContinueRewarded);
    f.Action("OnHomeBtnClick", &LevelLosePopup::OnHomeBtnClick);
}

void LevelLosePopup::OnRetryBtnClick() {
    if (std::exchange(answered, true)) return;
    Hide();
    zelto::ads::Ads::ShowInterstitial("restart_level", {}, "zanto_rik_restart_level");
    PlaySavedLevel();
}

void LevelLosePopup::OnContinueRewarded() {
    if (std::exchange(answered, true)) return;
    Hide();
    if (GameController* game = GameController::Ins()) game->ReviveLevel();
}

void LevelLosePopup::OnHomeBtnClick() {
    if (std::exchange(answered, true)) return;
    zelto::ads::Ads::ShowInterstitial("lose_level", {}, "zanto_rik_lose_level");
    if (IngameView* view = IngameView::Ins()) view->ResetAnimators();
    if (GameController* game = GameController::Ins()) {
        game->ResetGame();
        game->ClearWaveRewards();
        game->HandleEndLevel();
    }
    Popups::HideAll();
    GameModeNavigator::GoHomeFrom(GameModeEnum::ZMR);
}

} // namespace ZMR
