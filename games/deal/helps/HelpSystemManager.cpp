/*
 * Decides whether a help may be used, takes the use from its free or ad counter and starts its
 * feature. UseHelp sets isUsingHelp first; a free help starts at once, while a paid one waits for
 * OnAdEnded. The flag then blocks other helps until OnDeactiveHelp or EndHelpInUse clears it. The
 * counter offer runs beside this: CalculateCounterOffer draws the amount, and MakeCounterOffer has
 * the banker answer it after a delay.
 */
#include "games/deal/helps/HelpSystemManager.h"

#include "engine/core/Random.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/core/collections/ListExt.h"
#include "games/deal/helps/HelpFeature.h"
#include "games/deal/helps/HelpInfoPopup.h"
#include "games/deal/rules/Offers.h"

using zelto::ads::Ads;
using zelto::ads::AdsType;

namespace {

std::vector<HelpData> DefaultHelps() {
    return {{.type = HelpType::RiskAssessment, .isUnlocked = true},
            {.type = HelpType::MarketManipulation, .isFree = false},
            {.type = HelpType::ProfitMaximization, .isFree = false}};
}

bool FitsTheGame(const HelpData& help) {
    // A help without a feature has no condition of its own and fits at any time.
    return !help.feature || help.feature->CanActivate();
}

} // namespace

REGISTER_CLASS(HelpSystemManager);

const HelpData* HelpSystemManager::GetHelpData(HelpType type) const {
    // A later entry replaces an earlier one.
    const auto found = std::ranges::find(helpDataList.rbegin(), helpDataList.rend(), type, &HelpData::type);
    return found == helpDataList.rend() ? nullptr : &*found;
}

bool HelpSystemManager::CanUseHelp(HelpType type) const {
    const HelpData* help = GetHelpData(type);
    if (!help || !help->isUnlocked || isUsingHelp || !FitsTheGame(*help)) return false;
    // Free uses come first; an ad counts only while ad uses are left and a rewarded ad is ready.
    return help->HasFreeUse() || (help->adUsesRemaining > 0 && Ads::IsAvailable(AdsType::REWARDED));
}

bool HelpSystemManager::IsFreeUse(HelpType type) const {
    const HelpData* help = GetHelpData(type);
    return help && help->HasFreeUse();
}

bool HelpSystemManager::UseHelp(HelpType type) {
    if (!CanUseHelp(type)) return false;
    // Set before the ad is shown, so that a second tap can't start another help in the meantime.
    isUsingHelp = true;
    // Find can't return null here, because CanUseHelp has already refused types that aren't
    // listed.
    if (HelpData& help = *Find(type); help.HasFreeUse()) {
        Start(help, help.freeUsesRemaining);
    } else {
        const std::string placement = "help_" + ToLower(EnumName(type));
        Ads::ShowRewardAds(placement, {this, [this, type](bool completed) { OnAdEnded(type, completed); }}, placement);
    }
    return true;
}

void HelpSystemManager::ExplainOrUse(HelpType type, bool hideNavigation) {
    if (ListExt::Contains(UserSaveData::Ins()->listViewdHelpInfo, type)) {
        UseHelp(type);
    } else {
        HelpInfoPopup::Show(type, hideNavigation);
    }
}

void HelpSystemManager::UnlockHelp(HelpType type) {
    HelpData* help = Find(type);
    if (!help) return;
    help->isUnlocked = true;
    onHelpUnlocked(type);
}

void HelpSystemManager::OnDeactiveHelp(HelpType type) {
    isUsingHelp = false;
    onDeactiveHelp(type);
}

void HelpSystemManager::EndHelpInUse() {
    bankDecision.Stop();
    for (const HelpData& help : helpDataList) {
        if (help.feature) help.feature->Deactivate();
    }
    isUsingHelp = false;
}

void HelpSystemManager::ResetHelpUses() {
    for (HelpData& help : helpDataList) {
        // The copy was made from this same list, so every type is found in it.
        const HelpData& initial = *std::ranges::find(initHelpData, help.type, &HelpData::type);
        help.freeUsesRemaining = initial.freeUsesRemaining;
        help.adUsesRemaining = initial.adUsesRemaining;
    }
}

int HelpSystemManager::CalculateCounterOffer(int bankOffer) {
    currentCounterOffer = CounterOffer(bankOffer, Random::Range(minCounterOfferPercent, maxCounterOfferPercent));
    return currentCounterOffer;
}

void HelpSystemManager::MakeCounterOffer(int bankOffer) {
    // One offer at a time: a second call during the wait starts nothing and raises no event.
    if (IsCounterOfferActive()) return;
    bankDecision = StartRoutine(this, AwaitBankDecision(bankOffer));
    onCounterOfferMade(currentCounterOffer);
}

void HelpSystemManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("helpDataList", helpDataList);
    f.Optional("minCounterOfferPercent", minCounterOfferPercent);
    f.Optional("maxCounterOfferPercent", maxCounterOfferPercent);
    f.Optional("bankDecisionMinTime", bankDecisionMinTime);
    f.Optional("bankDecisionMaxTime", bankDecisionMaxTime);
}

void HelpSystemManager::OnCreate() {
    if (instance) instance->DestroyComponent();
    instance = this;
    if (helpDataList.empty()) helpDataList = DefaultHelps();
    // Copied after the defaults are filled in and before any use is spent, so that ResetHelpUses
    // has full counters to go back to.
    initHelpData = helpDataList;
}

HelpData* HelpSystemManager::Find(HelpType type) {
    return const_cast<HelpData*>(GetHelpData(type));
}

void HelpSystemManager::OnAdEnded(HelpType type, bool completed) {
    HelpData& help = *Find(type);
    // The game may have moved on while the ad was coming up.
    isUsingHelp = completed && FitsTheGame(help);
    if (isUsingHelp) Start(help, help.adUsesRemaining);
}

// The caller passes the counter to charge, free or ad, as a reference into the same entry.
void HelpSystemManager::Start(HelpData& help, int& usesRemaining) {
    --usesRemaining;
    if (help.feature) help.feature->Activate();
    onHelpUsed(help.type);
}

Routine HelpSystemManager::AwaitBankDecision(int bankOffer) {
    co_await UnscaledSeconds(Random::Range(bankDecisionMinTime, bankDecisionMaxTime));
    // The amount is read after the wait, so it has to stay as drawn until the banker answers.
    onBankDecision(DecideBankAcceptance(currentCounterOffer, bankOffer, Random::Rules()));
}
