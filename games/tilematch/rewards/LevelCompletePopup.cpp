/*
 * Shows the summary of a won level, books the win as it appears and pays the Cash on a claim.
 * OnStart settles winCoinAmount, with SetEarned filling it in when no played level gives a count,
 * and OnShow prints it and updates the save. Reveal then grows the parts one after another. Both
 * claim buttons end in Pay, which takes the single claim, adds the Cash and enters the next level.
 * Two flags, bankFilling and climbWaiting, make the fortune path wait for the piggy bank,
 * whichever of the bank and the progress bar ends first.
 */
#include "games/tilematch/rewards/LevelCompletePopup.h"

#include <utility>

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/common/MoneyText.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/fortune/FortunePath.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/piggy/PiggyCollectPopup.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/rewards/RewardRules.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

namespace Match3 {
REGISTER_CLASS(LevelCompletePopup);

namespace {

constexpr std::string_view sounds = "Sfx_Match3";

void Interactable(const Ref<Node>& node, bool on) {
    if (!node) return;
    if (const Ref<Button> button = node->Get<Button>()) button->SetInteractable(on);
}

// Grows the node from whatever scale it has, so it must have been shrunk before: OnCreate does
// this for the container's children and Reveal for claimButton.
void ScaleIn(const Ref<Node>& node, float seconds, float delay) {
    if (!node) return;
    Tween::Scale(node, 1, seconds).Delay(delay);
}

} // namespace

Ref<LevelCompletePopup> LevelCompletePopup::Show(int bLevel, int bStar, bool inHome, bool skipLevel) {
    return ShowWithParamsAndMethod<LevelCompletePopup>("Match3_LevelComplete", zelto::PopupShowMethod::QUEUE, bLevel,
                                                       bStar, inHome, skipLevel);
}

Ref<LevelCompletePopup> LevelCompletePopup::ShowDebug() {
    // Set before Show, because OnShow picks its branch by this mode.
    ShellServices::Ins().SetDPMode(false);
    const Ref<LevelCompletePopup> popup = Show(1000, 5, false, false);
    // OnStart takes no pay from bStar, so the five stars are handed over here as well.
    if (popup) popup->SetEarned(5);
    return popup;
}

// Works on either side of OnStart. Before it, the stars wait in earnedStars for OnStart to pick
// up; after it, they become the amount at once and the label is rewritten. An amount that is
// already there stays: with 4 stars counted in play, SetEarned(5) changes neither the pay nor the
// label.
void LevelCompletePopup::SetEarned(int stars) {
    earnedStars = stars;
    if (!started || winCoinAmount != 0) return;
    winCoinAmount = stars;
    if (!ShellServices::Ins().DPMode()) coinAmount->SetText(MoneyText(winCoinAmount));
}

void LevelCompleteBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("overlay", overlay);
    f.Optional("colorOverlayInGame", colorOverlayInGame);
    f.Optional("colorOverlayInHome", colorOverlayInHome);
    f.Optional("timeShowText", timeShowText);
    f.Optional("timePerTween", timePerTween);
}

void LevelCompleteBase::SetParams(int level, int stars, bool home, bool skip) {
    bLevel = level;
    bStar = stars;
    inHome = home;
    skipLevel = skip;
}

void LevelCompleteBase::TintOverlay() const {
    if (!overlay) return;
    if (const Ref<Image> image = overlay->Get<Image>()) {
        // The darker home colour needs both flags. A popup with inHome set but skipLevel unset
        // still takes the in-game colour.
        image->SetColor(skipLevel && inHome ? colorOverlayInHome : colorOverlayInGame);
    }
}

void LevelCompletePopup::Describe(Fields& f) {
    LevelCompleteBase::Describe(f);
    // Required because OnShow, SetEarned and the ad claim write to it unchecked.
    f.Required("coinAmount", coinAmount);
    f.Optional("decorAmount", decorAmount);
    f.Optional("levelChestMask", levelChestMask);
    f.Optional("levelChestText", levelChestText);
    f.Optional("claimAdsButton", claimAdsButton);
    f.Optional("claimButton", claimButton);
    f.Optional("container", container);
    f.Optional("topLabel", topLabel);
    f.Optional("textCongra", textCongra);
    f.Optional("currencyReward", currencyReward);
    f.Optional("progressBar", progressBar);
    f.Optional("fortuneHandler", fortuneHandler);
    f.Optional("uiFeatureUnlockNoti", uiFeatureUnlockNoti);
    // The key differs from the field's name. The layout is matched by the key, so renaming the
    // field is harmless and renaming the key is not.
    f.Optional("animatorContinueButton", continueButtons);
    f.Action("ClaimButtonClick", &LevelCompletePopup::ClaimButtonClick);
    f.Action("ClaimAdsButtonClick", &LevelCompletePopup::ClaimAdsButtonClick);
}

void LevelCompletePopup::OnCreate() {
    BasePopup::OnCreate();
    if (!container) return;
    // Only direct children are shrunk. One added to the layout stays at zero scale until a tween
    // such as those in Reveal raises it.
    for (Node* child : container->Children()) child->SetLocalScale(Vec3(0));
}

void LevelCompletePopup::OnStart() {
    if (claimAdsButton) {
        if (const Ref<zelto::ads::UIRewardAdsButton> ad = claimAdsButton->Get<zelto::ads::UIRewardAdsButton>()) {
            const std::string placement =
                GameModeAdsController::GetAdsPlacementName(GameModeEnum::Match3) + "_reward_x2";
            ad->adsPlacementName = placement;
            ad->action = placement;
        }
    }
    const Ref<GameBroker> broker = GameBroker::Ins();
    const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{};
    // Without a broker or a manager the count is 0, and the fallback below applies.
    winCoinAmount = manager ? manager->star : 0;
    // Opened from the home or by the shortcut, no level was played to count stars: the level's own pay.
    if (winCoinAmount == 0) winCoinAmount = earnedStars;
    // From here on SetEarned has to change winCoinAmount itself, since this method has already
    // read earnedStars.
    started = true;
}

void LevelCompletePopup::OnShow() {
    BasePopup::OnShow();
    FadeLoadingController::ToggleConfettiRain(true);
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    int shown = winCoinAmount;
    if (ShellServices::Ins().DPMode()) {
        shown = RemoteConfigManager::GetInt("win_puzzle_gold", config.dailyPuzzleWinCoins);
        if (decorAmount && decorAmount->GetNode().Parent()) decorAmount->GetNode().Parent()->SetActive(false);
    } else {
        if (decorAmount) decorAmount->SetText(std::to_string(config.winDecorAmount));
        if (levelChestMask) {
            const float width = levelChestMask->Size().x;
            // The mask and the text take the same pair, bLevel - 1 and nextLevelChest, so that the
            // bar and the words agree: level 12 passes 11 to both. Only x moves; y keeps its place
            // from the layout.
            levelChestMask->SetAnchoredPosition(
                {tilematch::rewards::ChestMaskX(width, static_cast<float>(bLevel - 1),
                                                static_cast<float>(save->nextLevelChest)),
                 levelChestMask->AnchoredPosition().y});
        }
        if (levelChestText) levelChestText->SetText(tilematch::rewards::ChestText(bLevel - 1, save->nextLevelChest));
        // The progress level, the leaderboard score and the streak are booked as the popup shows,
        // not on the claim. Each run of OnShow adds one more, so it has to run once per win.
        UserProperty::ProgressLevel.Set(UserProperty::ProgressLevel() + 1);
        // The won level counts at once, saved with the level: waiting for the avatar's upload would lose it to a
        // connection that never answers or an app stopped meanwhile.
        Feature::FLeaderboard::LeaderboardHandler::SubmitPlayerData().IgnoreFailure();
        Feature::FLeaderboard::LeaderboardHandler::AddLeaderboardScore(1);
        save->curFortuneStreak += 1;
        save->Save();
        // The level just reached may unlock a home feature.
        if (uiFeatureUnlockNoti) uiFeatureUnlockNoti->CheckFeatureUnlock();
        // The level's coins drop into the piggy bank.
        bankFilling = false;
        // Both flags are cleared before the bank opens, so nothing is left from an earlier
        // showing. If ShowForWin gives no popup, bankFilling stays false and the path climbs as
        // soon as the progress bar has grown.
        climbWaiting = false;
        if (const Ref<Feature::Piggy::PiggyCollectPopup> bank = Feature::Piggy::PiggyCollectPopup::ShowForWin(
                RemoteConfigManager::GetInt("win_normal_gold", config.winCoinAmount))) {
            bankFilling = true;
            bank->onWillHide = {this, [this] {
                                    bankFilling = false;
                                    // If the bar ended first, climbWaiting is true and the climb
                                    // starts here. If the bank closes first, the flag is false and
                                    // the bar's OnComplete climbs, as it finds bankFilling false.
                                    // The exchange clears the flag, so one wait gives one climb.
                                    if (std::exchange(climbWaiting, false)) ClimbFortunePath();
                                }};
        }
    }
    coinAmount->SetText(MoneyText(shown));
    // Level 10 adds nothing, level 11 is the first to count. This also runs in the daily puzzle,
    // which skips the save above, so it saves for itself.
    if (UserProperty::Match3Level() > 10) {
        save->userContProgress += 1;
        save->Save();
    }
    TintOverlay();
    UIRewardAdsSkipLevel::RestartCurrentLevelFailed();
    Reveal();
}

// Each step starts when the one before it ends. With the default times of 0.4 and 0.2 the title
// starts at 0, the congratulation at 0.4, the reward at 0.6, the path and the bar at 1.0, the
// continue buttons at 1.4, the ad button at 1.8 and the plain claim at 2.2. The time advances even
// where an optional node is missing, so the others keep their places.
void LevelCompletePopup::Reveal() {
    if (claimAdsButton) claimAdsButton->SetActive(true);
    if (claimButton) claimButton->SetActive(true);
    float at = 0;
    ScaleIn(topLabel, timePerTween, at);
    at += timePerTween;
    if (textCongra) {
        Tween::Scale(textCongra, 1, timeShowText).Delay(at).OnStart(this, [] {
            tilematch::shell::PlayEffect(sounds, "win");
        });
    }
    at += timeShowText;
    ScaleIn(currencyReward, timePerTween, at);
    at += timePerTween;
    if (fortuneHandler) ScaleIn(Ref<Node>(&fortuneHandler->GetNode()), timePerTween, at);
    if (progressBar) {
        Tween::Scale(progressBar, 1, timePerTween)
            .Delay(at)
            .OnStart(this, [] { tilematch::shell::PlayEffect(sounds, "resource_reward"); })
            .OnComplete(this, [this] {
                // The bar is full size now. Either the bank is still open and its closing has to
                // start the climb, or nothing stands in the way.
                if (bankFilling) {
                    climbWaiting = true;
                } else {
                    ClimbFortunePath();
                }
            });
    }
    at += timePerTween;
    ScaleIn(continueButtons, timePerTween, at);
    at += timePerTween;
    if (claimAdsButton) {
        Tween::Scale(claimAdsButton, 1.05f, timePerTween).Delay(at).Yoyo();
    }
    at += timePerTween;
    if (claimButton) {
        // Shrunk here whatever its place in the layout, because OnCreate reaches only the
        // container's direct children.
        claimButton->SetLocalScale(Vec3(0));
        ScaleIn(claimButton, timePerTween, at);
    }
}

void LevelCompletePopup::ClimbFortunePath() {
    // The fortune path climbs outside the daily puzzle only.
    if (fortuneHandler && !ShellServices::Ins().DPMode()) fortuneHandler->SetProgress();
}

void LevelCompletePopup::ClaimButtonClick() {
    if (claimed) return;
    GameTrackingManager::SendButtonClick("claim");
    Pay(winCoinAmount, "level_complete");
}

void LevelCompletePopup::ClaimAdsButtonClick() {
    // An ad that pays out after the plain claim pays nothing and enters no level again.
    if (claimed) return;
    GameTrackingManager::SendButtonClick("claim_ad");
    // The label changes to the doubled amount before Pay, so the player sees the sum that is
    // added.
    coinAmount->SetText(MoneyText(tilematch::rewards::Doubled(winCoinAmount)));
    Pay(tilematch::rewards::Doubled(winCoinAmount), "level_complete_ad");
}

void LevelCompletePopup::Pay(int64_t amount, const char* source) {
    // Set before anything is paid, so that a second click or a late ad reward stops at the check
    // in the click methods.
    claimed = true;
    Interactable(claimButton, false);
    Interactable(claimAdsButton, false);
    tilematch::shell::PlayEffect(sounds, "money_gain");
    {
        // The Cash and the entry of the next level land together.
        const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), Match3SaveData::Ins()});
        Cash::AddValue(static_cast<double>(amount), source, "velmire_match");
        Match3SaveData::Ins()->EnterGame();
    }
    // Runs after the block above has ended, when the Cash and the level entry are already grouped
    // into their save.
    if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)) {
        updater->UpdateUserData(false, 0);
    }
    GameBroker::ClearPlaySpace();
    // The play space is cleared first, so the next level starts in an empty one. The second
    // argument is true while the new-user tutorial is not complete.
    GameBroker::EnterLevel(false, !RemoteConfigManager::IsCompleteNewUserTutorial());
    Hide();
}

void LevelCompletePopup::OnHide() {
    BasePopup::OnHide();
    // Ends the confetti that OnShow started; the two calls have to stay paired.
    FadeLoadingController::ToggleConfettiRain(false);
}

} // namespace Match3
