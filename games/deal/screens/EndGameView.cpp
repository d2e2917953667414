/*
 * Closes a game around one shared amount, the game manager's accepted offer. OnShow displays it
 * and starts a routine that applies the boosts and only then reveals the buttons. Doubling
 * rewrites the same amount; Continue pays it once and leads through the popups to EndGame. The
 * flags `rewardDoubled` and `paid` keep either step from happening twice.
 */
#include "games/deal/screens/EndGameView.h"

#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/UICollectionEffectController.h"
#include "app/features/modifiers/GameplayModifierSaveData.h"
#include "app/features/modifiers/GameplayModifierService.h"
#include "app/shell/ads/layout/AdsRowLayout.h"
#include "app/shell/common/GameUIManager.h"
#include "app/shell/common/MoneyText.h"
#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/leaderboard/LeaderboardRankUpPopup.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/popups/ChangeNamePopup.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/deal/DealPrize.h"
#include "games/deal/GameManager.h"
#include "games/deal/offers/PaidTables.h"
#include "games/deal/sound/SoundPlayerManager.h"

namespace {

// A reference, not a copy: Double writes the prize through it, and a read after DecidePrize sees
// the manager's current amount.
int& Prize() {
    return GameManager::Ins()->acceptedOffer;
}

} // namespace

REGISTER_CLASS(EndGameView);

void EndGameView::Show(bool won) {
    // Set before the event goes out, because OnShow reads it to choose the closing sound.
    isWin = won;
    GameEventBus::Send("GoToEndGame");
}

void EndGameView::Describe(Fields& f) {
    BaseView::Describe(f);
    f.Required("txtWinMoney", txtWinMoney);
    f.Required("endGameContent", endGameContent);
    f.Required("btnContinue", btnContinue);
    f.Required("x2RewardBtn", x2RewardBtn);
    f.Optional("continueDelay", continueDelay);
    f.Optional("continueSize", continueSize);
    f.Optional("buttonSpacing", buttonSpacing);
    f.Optional("rowGap", rowGap);
    f.Action("OnDoubleReward", &EndGameView::OnDoubleReward);
    f.Action("OnContinue", &EndGameView::OnContinue);
}

void EndGameView::OnCreate() {
    BaseView::OnCreate();
    // Read once, before LayoutButtons places the button, so that each later layout starts from the
    // same size and not from its own last result.
    x2Size = x2RewardBtn->GetNode().Size();
    AdsRowLayout::Remember(x2RewardBtn->GetNode());
    AdsRowLayout::Remember(*btnContinue);
}

void EndGameView::OnLateUpdate() {
    // Without the big ad screen the buttons are placed anew each frame, so they follow the ad row
    // and close up when the doubling button goes. With it they return to the places remembered in
    // OnCreate.
    if (!AdsRowLayout::BigScreen(ImmersiveAdsPlacementName::EndGame)) return LayoutButtons();
    AdsRowLayout::Restore(x2RewardBtn->GetNode());
    AdsRowLayout::Restore(*btnContinue);
}

// Side by side, centred above the ad row.
void EndGameView::LayoutButtons() {
    const Ref<AdsRowLayout> row = AdsRowLayout::Ins();
    if (!row) return;
    const float scale = Canvas::RootOf(*btnContinue)->ScaleFactor();
    // The centre lies half the taller button plus the gap above the row. With a gap of 40, a
    // tallest button of 100 and a scale of 2, that is 2 * (40 + 50) = 180 pixels.
    const Vec2 middle(Screen::Size().x / 2,
                      row->RowScreen().max.y + scale * (rowGap + std::max(x2Size.y, continueSize.y) / 2));
    const auto place = [&](Node& button, float x, Vec2 size) {
        AdsRowLayout::PlaceInScreen(button, Rect::FromCentre(middle + Vec2(scale * x, 0), scale * size));
    };

    Node& doubling = x2RewardBtn->GetNode();
    // Each button is shifted by half the other's width plus half the spacing, which centres the
    // pair. With widths of 400 and 300 and a spacing of 40, the centres are at -170 and 220, and
    // the pair spans -370 to 370. Alone, the continue button stands in the middle.
    place(doubling, -(continueSize.x + buttonSpacing) / 2, x2Size);
    place(*btnContinue, doubling.IsActiveSelf() ? (x2Size.x + buttonSpacing) / 2 : 0, continueSize);
}

void EndGameView::OnShow() {
    BaseView::OnShow();
    endGameContent->SetActive(true);
    // Both buttons stay hidden until PlayBoostEffects has raised the prize, so it can't be doubled
    // or paid too early.
    btnContinue->SetActive(false);
    x2RewardBtn->SetActive(false);
    // Cleared at each showing; otherwise the last game's `paid` would block this game's Continue.
    rewardDoubled = paid = false;
    txtWinMoney->SetText(MoneyText(Prize()));
    StartRoutine(this, PlayBoostEffects());

    TrackingHandler::SendLevelEnd();
    TrackingHandler::SendLevelAchieved(UserProperty::MatchCount());
    {
        // The game's end: a paid table is played.
        const zelto::LocalData::Together together({UserSaveData::Ins(), zelto::UserData::Ins()});
        UserSaveData::Ins()->IncrementGameCount();
        PaidTables::End(GameManager::Ins()->currentMode);
    }
    FadeLoadingController::ToggleConfettiRain(true);
    FadeLoadingController::PlayFireworkEffect();
    SoundPlayerManager::Ins()->PlayBgMusic(GameDefine::BGMusicPhase::FirstOfBeginning, true);
    SoundPlayerManager::Ins()->PlayAndDuckSfx(isWin ? "AWin" : "ALose", SoundPlayerManager::Others::LeavePlaying);
}

Routine EndGameView::PlayBoostEffects() {
    // One after the other, so the second bonus works on the prize that the first has already
    // raised.
    co_await PlayBoostEffect(ModifierTarget::ExtraMoney);
    co_await PlayBoostEffect(ModifierTarget::FirstReward);
    co_await UnscaledSeconds(0.5f);

    x2RewardBtn->SetActive(true);
    StartX2Pulse();
    const bool adIsReady = x2RewardBtn->readyNode && x2RewardBtn->readyNode->IsActiveSelf();
    // The wait gives the doubling button its time alone; with no ad ready, Continue follows at
    // once.
    co_await UnscaledSeconds(adIsReady ? continueDelay : 0);
    btnContinue->SetActive(true);
}

Routine EndGameView::PlayBoostEffect(std::string target) {
    const Ref<GameplayModifierService> modifiers = GameplayModifierService::Ins();
    // Asked first: a first-game reward is no longer active once it is used.
    const auto* group = Feature::Collection::CollectionManager::Ins()->GetActiveBoostGroup(target);
    const int before = Prize();
    const int after = RoundToInt(modifiers->Apply(target, static_cast<float>(before)));
    // An amount that rounds to the same whole number counts as no bonus: nothing is saved, used up
    // or played.
    if (after == before) co_return;
    {
        // The raised prize and the day's use of the bonus that raised it reach the disk as one: a kill between them
        // would owe the raised prize and leave the bonus to pay again in the next game.
        const zelto::LocalData::Together together({UserSaveData::Ins(), GameplayModifierSaveData::Ins()});
        GameManager::Ins()->DecidePrize(after);
        // Only the first-game reward is used up here; the extra money bonus is applied without
        // being consumed.
        if (target == ModifierTarget::FirstReward) {
            for (const auto& modifier : modifiers->GetActiveModifiers(target)) modifiers->Consume(*modifier);
        }
    }
    if (const auto effect = Feature::Collection::UICollectionEffectController::Ins()) {
        co_await effect->PlayEffect(group, txtWinMoney->GetNode());
    }
    co_await CountAmount(before, Prize(), 0.3f);
}

Tween EndGameView::CountAmount(int from, int to, float seconds) {
    // Changes the text only. The stored prize is settled before the count begins, so stopping the
    // count costs nothing.
    return Tween::Int(this, from, to, seconds, [this](int64_t amount) { txtWinMoney->SetText(MoneyText(amount)); });
}

void EndGameView::StartX2Pulse() {
    // Ends a running pulse and resets the scale, so that pulses don't pile up and each starts from
    // 1.
    StopX2Pulse();
    if (x2RewardBtn->readyNode)
        x2Pulse = Tween::Scale(x2RewardBtn->readyNode, 1.08f, 0.5f).Ease(Ease::InOutSine).Yoyo();
}

void EndGameView::StopX2Pulse() {
    x2Pulse.Kill();
    if (x2RewardBtn->readyNode) x2RewardBtn->readyNode->SetLocalScale(1);
}

void EndGameView::OnDoubleReward() {
    if (paid || std::exchange(rewardDoubled, true)) return;
    StopX2Pulse();
    // PlayBoostEffects may still be waiting out `continueDelay`, and would bring the continue
    // button back in the middle of the doubling.
    StopRoutines(this);
    btnContinue->SetActive(false);
    x2RewardBtn->SetActive(false);
    StartRoutine(this, Double());
}

Routine EndGameView::Double() {
    const int before = Prize();
    // Doubled in 64 bits and then clamped: 1,500,000,000 becomes the largest int instead of
    // wrapping to a negative prize.
    Prize() = Saturate<int>(int64_t{2} * before);
    // Recorded before the animation, so that a kill during the count still leaves the doubled
    // prize owed.
    DealPrize::Owe(Prize(), GameManager::Ins()->currentMode, true);
    Tween::Scale(txtWinMoney, 1.3f, 0.5f).Then(Tween::Scale(txtWinMoney, 1.0f, 0.25f));
    co_await CountAmount(before, Prize(), 0.75f).Ease(Ease::InCubic);
    Log::Info("Besk - acceptedOffer: {}", Prize());
    co_await UnscaledSeconds(0.25f);
    btnContinue->SetActive(true);
}

void EndGameView::OnContinue() {
    // Set at the first press, which also makes OnDoubleReward refuse from here on.
    if (std::exchange(paid, true)) return;
    StopX2Pulse();
    // The prize and the deal counted as played reach the disk as one.
    DealPrize::Pay();
    AdsManager::Ins()->HideAll();
    FadeLoadingController::ToggleConfettiRain(false);
    FadeLoadingController::StopFireworkEffect();

    UserSaveData& saved = *UserSaveData::Ins();
    // Only the first game ever asks for a name. The flag is cleared and marked for saving before
    // the popup opens, and the rank popup follows when that one hides.
    if (!std::exchange(saved.isFirstPlay, false)) return ShowRankUp();
    saved.dirty = true;
    ChangeNamePopup::Show()->onHide = {this, &EndGameView::ShowRankUp};
}

void EndGameView::ShowRankUp() {
    CashLeaderboard::SubmitCash();
    AdsManager::Ins()->HideAll();
    LeaderboardRankUpPopup::Show()->onHide = {this, &EndGameView::EndGame};
}

void EndGameView::EndGame() {
    GameDefine::is_show_IGP = false;
    GameUIManager::onEndGame = true;
    endGameContent->SetActive(false);
    zelto::TrackingManager::OnMatchFinished();
    GameManager::Ins()->CloseGame();
}
