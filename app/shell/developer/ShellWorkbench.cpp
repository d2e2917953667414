/*
 * Gives each of four scene actions a shell widget to try: a question, a reward popup, flying icons
 * and a burst. Ask leads on to Reward when confirmed. Reward and Fly pay into the currency of
 * `currencyId`, so that currency has to exist.
 */
#include "app/shell/developer/ShellWorkbench.h"

#include "app/shell/flying/UICurrencyMoveAnimation.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/popups/ConfirmationPopup.h"
#include "app/shell/popups/ShowRewardsPopup.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/currencies/Currency.h"

namespace {

constexpr int SampleReward = 500;
constexpr int SampleIcons = 10;

} // namespace

REGISTER_CLASS(ShellWorkbench);

void ShellWorkbench::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("flying", flying);
    f.Required("currencyId", currencyId);
    f.Optional("sampleAmount", sampleAmount);
    f.Action("Ask", &ShellWorkbench::Ask);
    f.Action("Reward", &ShellWorkbench::Reward);
    f.Action("Fly", &ShellWorkbench::Fly);
    f.Action("Burst", &ShellWorkbench::Burst);
}

void ShellWorkbench::OnStart() {
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(currencyId);
    // A balance above 0 is left as it is, so the sample isn't added again on later starts.
    if (sampleAmount > 0 && currency->Value() <= 0) currency->AddValue(sampleAmount);
}

void ShellWorkbench::Ask() {
    ConfirmationPopup::ShowTwoBtn({.description = "Open a gift?", .onConfirm = {this, &ShellWorkbench::Reward}});
}

void ShellWorkbench::Reward() {
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(currencyId);
    // The 500 enters the balance here, before the popup is handed the same amount to show.
    currency->AddValue(SampleReward);
    ConsumedRewards rewards;
    rewards.list.push_back(std::make_shared<CurrencyConsumedReward>(currency, SampleReward));
    ShowRewardsPopup::Show(rewards);
}

void ShellWorkbench::Fly() {
    // Each call adds 1 and looks the currency up afresh, so the balance grows by as many as there
    // are calls.
    const auto payOne = [this] { zelto::UserCurrency::Get(currencyId)->AddValue(1); };
    flying->AnimateStar(GetNode().Position(), flying->targetIcon->Position(), SampleIcons, {this, payOne});
}

void ShellWorkbench::Burst() {
    // Does nothing when there is no burst animation.
    if (const auto burst = UICurrencyMoveAnimation::Ins())
        burst->DoCurrencyExplodeAnimtion(UIAnimationTarget::Money, SampleIcons, 0);
}
