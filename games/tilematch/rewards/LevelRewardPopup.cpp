/*
 * Pays for a won level: a needle sweeps a bar of multipliers, and a claim pays the stars times the
 * one it points at, or the plain stars. LevelRewardBase holds the whole flow, from OnShow through
 * OpenContainer and Claim to NextStep, and asks small getters for the settings, save and level,
 * which the Ziriz2 popup answers for its own mode. OpenContainer has to run before a claim, since
 * it notes the level and star total that Claim then changes. The particle popup comes earlier: it
 * plays a burst and then opens the reward.
 */
#include "games/tilematch/rewards/LevelRewardPopup.h"

#include <string>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/popups/ContinueLastLevel.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/rewards/LevelCompletePopup.h"
#include "games/tilematch/rewards/RewardRules.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/SoundManager.h"

namespace Match3 {
REGISTER_CLASS(LevelRewardPopup);
REGISTER_CLASS(LevelParticlePopup);

namespace {

void Interactable(const Ref<Node>& node, bool on) {
    if (!node) return;
    if (const Ref<Button> button = node->Get<Button>()) button->SetInteractable(on);
}

// Sets both the scale and the active flag, so RevealButtons has to activate a button as well as
// grow it.
void Hidden(const Ref<Node>& node) {
    if (!node) return;
    node->SetLocalScale(Vec3(0));
    node->SetActive(false);
}

// The overlay and background come in by their alpha; "Default" is their full look at once.
void FadeIn(const Ref<Node>& node, float seconds) {
    if (!node) return;
    node->SetActive(true);
    const Ref<Image> image = node->Get<Image>();
    if (!image) return;
    // The alpha the image has now is where the fade ends: one laid out at 0.8 goes from 0 to 0.8.
    // A second call during a fade would take the half-way alpha as its goal. With zero seconds the
    // colour is left alone.
    const float alpha = image->GetColor().a;
    if (seconds <= 0) return;
    Color clear = image->GetColor();
    clear.a = 0;
    image->SetColor(clear);
    Tween::Fade(image, alpha, seconds);
}

} // namespace

Ref<LevelRewardPopup> LevelRewardPopup::Show(int star, bool fadeLoading, bool skipInterstitialAds) {
    return ShowWithParamsAndMethod<LevelRewardPopup>("LevelReward", zelto::PopupShowMethod::NO_QUEUE, star, fadeLoading,
                                                     skipInterstitialAds);
}

void LevelRewardBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("starTMP", starTMP);
    // The bar and the needle are used unchecked in OpenContainer, so a layout has to supply them.
    f.Required("bonusCoeffContainer", bonusCoeffContainer);
    f.Required("needle", needle);
    f.Optional("lsCoeffs", lsCoeffs);
    f.Optional("claimAdsButton", claimAdsButton);
    f.Optional("claimButton", claimButton);
    f.Optional("claimNoAdsButton", claimNoAdsButton);
    f.Optional("claimAdsButtonLabel", claimAdsButtonLabel);
    f.Optional("claimNoAdButtonLabel", claimNoAdButtonLabel);
    f.Optional("animOverlay", animOverlay);
    f.Optional("animBG", animBG);
    f.Optional("claimContainer", claimContainer);
    f.Optional("_timePerTween", _timePerTween);
    f.Action("ClaimButtonClick", &LevelRewardBase::ClaimButtonClick);
    f.Action("OnClaimNoAdButton", &LevelRewardBase::OnClaimNoAdButton);
    f.Action("OnClaimAds", &LevelRewardBase::OnClaimAds);
    f.Action("PauseCoeffTween", &LevelRewardBase::PauseCoeffTween);
    f.Action("ResumeCoeffTween", &LevelRewardBase::ResumeCoeffTween);
}

void LevelRewardPopup::SetParams(int value, bool fadeLoading, bool skipAds) {
    skipInterstitialAds = skipAds;
    SetStar(value);
    _fadeLoading = fadeLoading;
}

void LevelRewardBase::SetStar(int value) {
    star = value;
    if (starTMP) starTMP->SetText(std::to_string(value));
}

void LevelRewardBase::OnStart() {
    Hidden(claimAdsButton);
    Hidden(claimNoAdsButton);
    Hidden(claimButton);
    const tilematch::MatchSettings& config = Config();
    // Both amounts are read once here, with the mode's settings as the fallback, and Claim pays
    // these stored values.
    winCoinAmount = RemoteInt("win_normal_gold", config.winCoinAmount);
    dailyPuzzleWinCoins = RemoteInt("win_puzzle_gold", config.dailyPuzzleWinCoins);
}

// This getter and those below give the triple mode's answers. The flow reaches the settings, save
// and level through them, so code added to the base should do the same, or the pair mode would
// touch the wrong save.
const tilematch::MatchSettings& LevelRewardBase::Config() const {
    return *Match3GameConfig::Ins();
}

tilematch::shell::MatchSaveRecord& LevelRewardBase::Save() const {
    return *Match3SaveData::Ins();
}

int LevelRewardBase::RemoteInt(std::string_view key, int fallback) const {
    return RemoteConfigManager::GetInt(std::string(key), fallback);
}

int LevelRewardBase::ModeLevel() const {
    return UserProperty::Match3Level();
}

void LevelRewardBase::SetModeLevel(int level) const {
    UserProperty::Match3Level.Set(level);
}

bool LevelRewardBase::DPMode() const {
    return ShellServices::Ins().DPMode();
}

bool LevelRewardBase::AdChoiceOpen() const {
    // The limit itself is included: with the fallback of 5, level 4 gets the single button and
    // level 5 the choice.
    return UserProperty::Match3Level() >= RemoteConfigManager::GetInt("level_claim_x5", 5);
}

// Claim calls this inside its own group. The group here brings in the backup save, which Claim's
// list does not name; without a backup there is nothing to remove.
void LevelRewardBase::RemoveLevelCompleted() const {
    const Ref<UserBackupSaveData> backup = UserBackupSaveData::Ins();
    if (!backup) return;
    // Written with the claim that pays the level.
    const zelto::LocalData::Together together({backup});
    backup->RemoveLevelCompleted();
}

void LevelRewardBase::ShowEndInterstitial() const {
    if (!skipInterstitialAds) CustomAdsManager::ShowInterstitialAds("end", {});
}

void LevelRewardBase::ResetSkipCount() const {
    UIRewardAdsSkipLevel::RestartCurrentLevelFailed();
}

void LevelRewardBase::OnShow() {
    BasePopup::OnShow();
    tilematch::shell::PlayEffect(Sounds(), "win");
    ResetSkipCount();
    if (_fadeLoading) {
        FadeIn(animBG, 0.5f);
        // The content opens after half a second, when the background has faded in, and the
        // overlay's 0.3 seconds run while it is already there.
        Tween::Delay(this, 0.5f, [this] {
            FadeIn(animOverlay, 0.3f);
            OpenContainer();
        });
    } else {
        FadeIn(animBG, 0);
        FadeIn(animOverlay, 0);
        OpenContainer();
    }
}

void LevelRewardBase::OpenContainer() {
    if (claimContainer) claimContainer->SetActive(true);
    // Noted before any claim, because Claim raises the level and adds to the star total. After
    // winning level 7 the mode stands at 8, and NextStep still passes 7.
    bLevel = ModeLevel();
    bStar = Save().star;
    // Gives a multiplier of 2 until the needle's first step picks one.
    UpdateCoeff(2);
    const float width = bonusCoeffContainer->Size().x;
    // The floor of 0.05 seconds keeps a zero or negative setting from giving the sweep no length.
    const float duration = std::max(0.05f, Config().needleDuration);
    // The needle runs from the bar's left value 0 to its width and back until the tween is killed.
    // The multiplier is picked again at each step, so coeff follows the needle and a claim can use
    // it as it stands.
    coeffTween = Tween::Float(this, 0, width, duration,
                              [this](float x) {
                                  needle->SetAnchoredPosition({x, needle->AnchoredPosition().y});
                                  PickMultiplier();
                              })
                     .Ease(Ease::InOutFlash)
                     .Yoyo();
    RevealButtons();
    ShowEndInterstitial();
}

// The segments are measured anew at each step, so a bar that is laid out again is still read
// correctly. Empty entries are left out.
void LevelRewardBase::PickMultiplier() {
    std::vector<tilematch::rewards::Segment> segments;
    segments.reserve(lsCoeffs.size());
    for (const Ref<Node>& segment : lsCoeffs) {
        if (segment) segments.push_back({segment->AnchoredPosition().x, segment->Size().x});
    }
    UpdateCoeff(tilematch::rewards::NeedleMultiplier(needle->AnchoredPosition().x, segments, coeff));
}

void LevelRewardBase::UpdateCoeff(int value) {
    // A multiplied claim pays at least double: 0 and 1 both become 2.
    if (value <= 1) value = 2;
    // The needle calls this at each step, so the labels are rewritten only when the multiplier
    // changes.
    if (value == coeff) return;
    coeff = value;
    const std::string text = "Claim X" + std::to_string(coeff);
    if (claimAdsButtonLabel) claimAdsButtonLabel->SetText(text);
    if (claimNoAdButtonLabel) claimNoAdButtonLabel->SetText(text);
}

// Either the ad button and the plain claim appear, or the one button that multiplies without an
// ad. With a _timePerTween of 0.4 the ad button starts to grow at 0.5 seconds and the plain claim
// at 0.9 plus PlainClaimDelay().
void LevelRewardBase::RevealButtons() {
    const bool adChoice = AdChoiceOpen();
    const float grow = _timePerTween;
    if (adChoice) {
        if (claimAdsButton) claimAdsButton->SetActive(true);
        if (claimButton) claimButton->SetActive(true);
        if (claimAdsButton) Tween::Scale(claimAdsButton, 1, grow).Delay(0.5f);
        if (claimButton) Tween::Scale(claimButton, 1, grow).Delay(0.5f + grow + PlainClaimDelay());
    } else if (claimNoAdsButton) {
        claimNoAdsButton->SetActive(true);
        Tween::Scale(claimNoAdsButton, 1, grow).Delay(0.5f);
    }
}

// While the needle stands still coeff doesn't change, so a claim made then pays the multiplier on
// show.
void LevelRewardBase::PauseCoeffTween() {
    if (coeffTween) coeffTween.Pause();
}

void LevelRewardBase::ResumeCoeffTween() {
    // After a claim the sweep is over, and a late resume must not start it again.
    if (coeffTween && !claimed) coeffTween.Play();
}

void LevelRewardBase::ClaimButtonClick() {
    if (claimed) return;
    Interactable(claimAdsButton, false);
    Interactable(claimButton, false);
    Claim(1);
    // Claim schedules no next step for a multiplier of 1, so it is taken here at once. The two
    // multiplied claims leave it to Claim.
    NextStep();
}

void LevelRewardBase::OnClaimNoAdButton() {
    if (claimed) return;
    Interactable(claimNoAdsButton, false);
    Claim(coeff);
}

void LevelRewardBase::OnClaimAds() {
    // An ad that pays out after a claim pays nothing.
    if (claimed) return;
    Interactable(claimAdsButton, false);
    Interactable(claimButton, false);
    Claim(coeff);
}

// Books the whole win in one group, then counts the label up if there is more to show. The
// multiplier touches only the stars: 5 stars at 3 pay 15, while the coins and the decor amount are
// paid once.
void LevelRewardBase::Claim(int multiplier) {
    claimed = true;
    if (coeffTween) coeffTween.Kill();
    const tilematch::MatchSettings& config = Config();
    tilematch::shell::MatchSaveRecord& save = Save();
    const int paid = star * multiplier;
    {
        // The stars, the level's rewards and the level raised land in one save.
        const zelto::LocalData::Together together({zelto::UserData::Ins(), zelto::UserCurrency::Ins(), &save});
        // One life is given back only below the growth limit: with a limit of 5, 4 becomes 5 and 5
        // stays.
        if (Life::Value() < Life::Currency()->GrowMaxValue()) Life::AddValue(1, {}, {}, false);
        save.AddStar(paid, RemoteInt("star_chest_threshold", config.starChestAmount));
        // A daily puzzle marks its day and leaves the mode's level as it was; an ordinary win ends
        // the game and raises the level.
        if (DPMode()) {
            const DateTime day = Feature::DailyPuzzle::DailyPuzzleDefine::day;
            zelto::UserData::AddStat(UserProperty::UserCoin.id, dailyPuzzleWinCoins);
            save.DPCompleteDay(day, day.Day());
        } else {
            save.EndGame();
            // Sent before the level is raised, so the milestone is checked against the level just
            // won.
            CheckSendEventsToAppsflyer(ModeLevel());
            SetModeLevel(ModeLevel() + 1);
            zelto::UserData::AddStat(UserProperty::UserDecor.id, config.winDecorAmount);
            zelto::UserData::AddStat(UserProperty::UserCoin.id, winCoinAmount);
            save.ShufflePoolObjects(false);
        }
        RemoveLevelCompleted();
        zelto::UserData::Ins()->dirty = true;
    }
    // With no stars to multiply, 0 times 3 is still 0 and there is nothing to count up. Such a
    // claim waits one second and moves on, while a multiplier of 1 leaves the next step to its
    // caller.
    if (multiplier == 1 || paid == star) {
        if (multiplier != 1) Tween::Delay(this, 1, [this] { NextStep(); });
        return;
    }
    // The label counts for one second, say from 5 to 15, and stays for another, so the next step
    // comes two seconds after the claim.
    Tween::Int(this, star, paid, 1, [this](int64_t shown) {
        if (starTMP) starTMP->SetText(std::to_string(shown));
    }).OnComplete(this, [this] { Tween::Delay(this, 1, [this] { NextStep(); }); });
}

void LevelRewardBase::CheckSendEventsToAppsflyer(int level) {
    if (const std::optional<std::string> event = tilematch::rewards::MilestoneEvent(level)) {
        zelto::tracking::TrackingManager::SendEvent(*event);
    }
}

void LevelRewardBase::NextStep() {
    // Copied first, so that nothing is read from this popup once it has begun to close. The stars
    // passed on are the plain ones: a claim of 5 at 3 hands over 5, not 15.
    const int level = bLevel;
    const int total = bStar;
    const int earned = star;
    Hide();
    if (const Ref<LevelCompletePopup> complete = LevelCompletePopup::Show(level, total, false, false)) {
        complete->SetEarned(earned);
    }
}

void LevelRewardBase::OnDestroy() {
    // The sweep moves the needle at each step, so it has to stop before the popup goes. A claim
    // may have ended it already, hence the test.
    if (coeffTween) coeffTween.Kill();
    BasePopup::OnDestroy();
}

Ref<LevelParticlePopup> LevelParticlePopup::Show(int star) {
    return ShowWithParamsAndMethod<LevelParticlePopup>("LevelParticle", zelto::PopupShowMethod::QUEUE, star);
}

void LevelParticleBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("particle", particle);
    f.Optional("animBG", animBG);
}

void LevelParticleBase::OnShow() {
    BasePopup::OnShow();
    if (particle) {
        if (const Ref<Particles> burst = particle->Get<Particles>()) burst->Play();
    }
    // The burst has one second to itself, and the background then fades in for 0.2. At 1.2 seconds
    // the reward opens, and at 2.2 this popup hides.
    Tween::Delay(this, 1, [this] {
        FadeIn(animBG, 0.2f);
        Tween::Delay(this, 0.2f, [this] {
            if (animBG) animBG->SetActive(false);
            OpenReward(_star);
            // Moved to the first place among its siblings, so that the reward popup lies over it
            // until it hides.
            GetNode().SetSiblingIndex(0);
            Tween::Delay(this, 1, [this] { Hide(); });
        });
    });
}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(LevelRewardPopup);
REGISTER_CLASS(LevelParticlePopup);

Ref<LevelParticlePopup> LevelParticlePopup::Show(int star) {
    return ShowWithParamsAndMethod<LevelParticlePopup>("LevelParticle", zelto::PopupShowMethod::QUEUE, star);
}

Ref<LevelRewardPopup> LevelRewardPopup::Show(int star, bool inHome) {
    return ShowWithParamsAndMethod<LevelRewardPopup>("LevelReward", zelto::PopupShowMethod::QUEUE, star, inHome);
}

void LevelRewardPopup::SetParams(int value, bool home) {
    SetStar(value);
    inHome = home;
}

const tilematch::MatchSettings& LevelRewardPopup::Config() const {
    return *MatchGameConfig::Ins();
}

tilematch::shell::MatchSaveRecord& LevelRewardPopup::Save() const {
    return *MatchSaveData::Ins();
}

// The body matches the base's, but the name RemoteConfigManager is looked up in Ziriz2 here and
// not in Match3, so this override is no spare copy.
int LevelRewardPopup::RemoteInt(std::string_view key, int fallback) const {
    return RemoteConfigManager::GetInt(std::string(key), fallback);
}

int LevelRewardPopup::ModeLevel() const {
    return UserProperty::MatchLevel();
}

void LevelRewardPopup::SetModeLevel(int level) const {
    UserProperty::MatchLevel.Set(level);
}

bool LevelRewardPopup::AdChoiceOpen() const {
    // The limit is excluded here, unlike in the base: with a tutorial level of 3, level 3 gets the
    // single button and level 4 the choice.
    return UserProperty::MatchLevel() > RemoteConfigManager::LevelCompleteTutorial();
}

void LevelRewardPopup::OnShow() {
    // Calls BasePopup and not LevelRewardBase, whose OnShow would play the sound and open the
    // content a second time.
    BasePopup::OnShow();
    if (!inHome) {
        const Ref<GameBroker> broker = GameBroker::Ins();
        // The play view is faded only when the level was won in play; from the home there is none
        // to fade, and a missing broker or view is passed over.
        if (const Ref<InGameView> view = broker ? broker->GetInGameView() : Ref<InGameView>{}) view->FadeView(true);
    }
    tilematch::shell::PlayEffect(Sounds(), "win");
    ResetSkipCount();
    Tween::Delay(this, 0.5f, [this] {
        if (animBG) animBG->SetActive(true);
        if (animOverlay) animOverlay->SetActive(true);
        OpenContainer();
    });
}

void LevelRewardPopup::ResetSkipCount() const {
    UIRewardAdsSkipLevel::RestartCurrentLevelFailed();
}

void LevelRewardPopup::NextStep() {
    // The summary is asked for before this popup hides, the other way round from the base, so the
    // fields are still read from an open popup.
    GameBroker::ShowCompleteLevel(bLevel, bStar, inHome, false);
    Hide();
}

} // namespace Ziriz2
