#include "games/tilematch/rewards/LevelRewardPopup.h"

#include <string>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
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
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/rewards/LevelCompletePopup.h"
#include "games/tilematch/rewards/RewardRules.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3 {
REGISTER_CLASS(LevelRewardPopup);
REGISTER_CLASS(LevelParticlePopup);

namespace {

constexpr std::string_view sounds = "Sfx_Match3";

void Interactable(const Ref<Node>& node, bool on) {
    if (!node) return;
    if (const Ref<Button> button = node->Get<Button>()) button->SetInteractable(on);
}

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

void LevelRewardPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("starTMP", starTMP);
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
    f.Action("ClaimButtonClick", &LevelRewardPopup::ClaimButtonClick);
    f.Action("OnClaimNoAdButton", &LevelRewardPopup::OnClaimNoAdButton);
    f.Action("OnClaimAds", &LevelRewardPopup::OnClaimAds);
    f.Action("PauseCoeffTween", &LevelRewardPopup::PauseCoeffTween);
    f.Action("ResumeCoeffTween", &LevelRewardPopup::ResumeCoeffTween);
}

void LevelRewardPopup::SetParams(int value, bool fadeLoading, bool skipAds) {
    skipInterstitialAds = skipAds;
    SetStar(value);
    _fadeLoading = fadeLoading;
}

void LevelRewardPopup::SetStar(int value) {
    star = value;
    if (starTMP) starTMP->SetText(std::to_string(value));
}

void LevelRewardPopup::OnStart() {
    Hidden(claimAdsButton);
    Hidden(claimNoAdsButton);
    Hidden(claimButton);
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    winCoinAmount = RemoteConfigManager::GetInt("win_normal_gold", config.winCoinAmount);
    dailyPuzzleWinCoins = RemoteConfigManager::GetInt("win_puzzle_gold", config.dailyPuzzleWinCoins);
}

void LevelRewardPopup::OnShow() {
    BasePopup::OnShow();
    Audio::Play(sounds, "win");
    if (_fadeLoading) {
        FadeIn(animBG, 0.5f);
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

void LevelRewardPopup::OpenContainer() {
    if (claimContainer) claimContainer->SetActive(true);
    bLevel = UserProperty::Match3Level();
    bStar = Match3SaveData::Ins()->star;
    UpdateCoeff(2);
    const float width = bonusCoeffContainer->Size().x;
    const float duration = std::max(0.05f, Match3GameConfig::Ins()->needleDuration);
    coeffTween = Tween::Float(this, 0, width, duration,
                              [this](float x) {
                                  needle->SetAnchoredPosition({x, needle->AnchoredPosition().y});
                                  PickMultiplier();
                              })
                     .Ease(Ease::InOutFlash)
                     .Yoyo();
    RevealButtons();
}

void LevelRewardPopup::PickMultiplier() {
    std::vector<tilematch::rewards::Segment> segments;
    segments.reserve(lsCoeffs.size());
    for (const Ref<Node>& segment : lsCoeffs) {
        if (segment) segments.push_back({segment->AnchoredPosition().x, segment->Size().x});
    }
    UpdateCoeff(tilematch::rewards::NeedleMultiplier(needle->AnchoredPosition().x, segments, coeff));
}

void LevelRewardPopup::UpdateCoeff(int value) {
    if (value <= 1) value = 2;
    if (value == coeff) return;
    coeff = value;
    const std::string text = "Claim X" + std::to_string(coeff);
    if (claimAdsButtonLabel) claimAdsButtonLabel->SetText(text);
    if (claimNoAdButtonLabel) claimNoAdButtonLabel->SetText(text);
}

void LevelRewardPopup::RevealButtons() {
    const bool adChoice = UserProperty::Match3Level() >= RemoteConfigManager::GetInt("level_claim_x5", 5);
    const float grow = _timePerTween;
    if (adChoice) {
        if (claimAdsButton) claimAdsButton->SetActive(true);
        if (claimButton) claimButton->SetActive(true);
        if (claimAdsButton) Tween::Scale(claimAdsButton, 1, grow).Delay(0.5f).Ease(Ease::OutBack);
        if (claimButton) Tween::Scale(claimButton, 1, grow).Delay(0.5f + grow + 4).Ease(Ease::OutBack);
    } else if (claimNoAdsButton) {
        claimNoAdsButton->SetActive(true);
        Tween::Scale(claimNoAdsButton, 1, grow).Delay(0.5f).Ease(Ease::OutBack);
    }
}

void LevelRewardPopup::PauseCoeffTween() {
    if (coeffTween) coeffTween.Pause();
}

void LevelRewardPopup::ResumeCoeffTween() {
    if (coeffTween && !claimed) coeffTween.Play();
}

void LevelRewardPopup::ClaimButtonClick() {
    if (claimed) return;
    Interactable(claimAdsButton, false);
    Interactable(claimButton, false);
    Claim(1);
    NextStep();
}

void LevelRewardPopup::OnClaimNoAdButton() {
    if (claimed) return;
    Interactable(claimNoAdsButton, false);
    Claim(coeff);
}

void LevelRewardPopup::OnClaimAds() {
    // An ad that pays out after a claim pays nothing.
    if (claimed) return;
    Interactable(claimAdsButton, false);
    Interactable(claimButton, false);
    Claim(coeff);
}

void LevelRewardPopup::Claim(int multiplier) {
    claimed = true;
    if (coeffTween) coeffTween.Kill();
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    const int paid = star * multiplier;
    {
        // The stars, the level's rewards and the level raised land in one save.
        const zelto::LocalData::Together together({zelto::UserData::Ins(), zelto::UserCurrency::Ins(), save});
        if (Life::Value() < Life::Currency()->MaxValue()) Life::AddValue(1, {}, {}, false);
        save->AddStar(paid, config.starChestAmount);
        if (ShellServices::Ins().DPMode()) {
            const DateTime day = Feature::DailyPuzzle::DailyPuzzleDefine::day;
            zelto::UserData::AddStat(UserProperty::UserCoin.id, dailyPuzzleWinCoins);
            save->DPCompleteDay(day, day.Day());
        } else {
            save->EndGame();
            CheckSendEventsToAppsflyer(UserProperty::Match3Level());
            UserProperty::Match3Level.Set(UserProperty::Match3Level() + 1);
            zelto::UserData::AddStat(UserProperty::UserDecor.id, config.winDecorAmount);
            zelto::UserData::AddStat(UserProperty::UserCoin.id, winCoinAmount);
            save->ShufflePoolObjects(false);
        }
        zelto::UserData::Ins()->dirty = true;
    }
    if (multiplier == 1 || paid == star) {
        if (multiplier != 1) Tween::Delay(this, 1, [this] { NextStep(); });
        return;
    }
    Tween::Int(this, star, paid, 1,
               [this](int64_t shown) {
                   if (starTMP) starTMP->SetText(std::to_string(shown));
               })
        .Ease(Ease::Linear)
        .OnComplete(this, [this] { Tween::Delay(this, 1, [this] { NextStep(); }); });
}

void LevelRewardPopup::CheckSendEventsToAppsflyer(int level) {
    if (const std::optional<std::string> event = tilematch::rewards::MilestoneEvent(level)) {
        zelto::tracking::TrackingManager::SendEvent(*event);
    }
}

void LevelRewardPopup::NextStep() {
    const int level = bLevel;
    const int total = bStar;
    const int earned = star;
    Hide();
    if (const Ref<LevelCompletePopup> complete = LevelCompletePopup::Show(level, total, false, false)) {
        complete->SetEarned(earned);
    }
}

void LevelRewardPopup::OnDestroy() {
    if (coeffTween) coeffTween.Kill();
    BasePopup::OnDestroy();
}

Ref<LevelParticlePopup> LevelParticlePopup::Show(int star) {
    return ShowWithParamsAndMethod<LevelParticlePopup>("LevelParticle", zelto::PopupShowMethod::QUEUE, star);
}

void LevelParticlePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("particle", particle);
    f.Optional("animBG", animBG);
}

void LevelParticlePopup::OnShow() {
    BasePopup::OnShow();
    if (particle) {
        if (const Ref<Particles> burst = particle->Get<Particles>()) burst->Play();
    }
    Tween::Delay(this, 1, [this] {
        FadeIn(animBG, 0.2f);
        Tween::Delay(this, 0.2f, [this] {
            if (animBG) animBG->SetActive(false);
            LevelRewardPopup::Show(_star, true, false);
            GetNode().SetSiblingIndex(0);
            Tween::Delay(this, 1, [this] { Hide(); });
        });
    });
}

} // namespace Match3
