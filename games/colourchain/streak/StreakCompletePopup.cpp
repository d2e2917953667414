#include "games/colourchain/streak/StreakCompletePopup.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "engine/content/Terms.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/screens/LoadingPopup_ZMR.h"
#include "games/colourchain/streak/StreakPayout.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

REGISTER_CLASS(StreakCompletePopup);

Ref<StreakCompletePopup> StreakCompletePopup::Show(int money, bool lost) {
    const Ref<StreakCompletePopup> popup = BasePopup::Show<StreakCompletePopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->money = money;
    popup->lost = lost;
    return popup;
}

void StreakCompletePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("moneyText", moneyText);
    f.Optional("titleText", titleText);
    f.Optional("claimButton", claimButton);
    f.Optional("claimX2Button", claimX2Button);
    f.Action("OnHomeBtnClick", &StreakCompletePopup::OnClaimClick);
    f.Action("OnWatchAdsClick", &StreakCompletePopup::OnWatchAdsClick);
}

void StreakCompletePopup::OnStart() {
    if (titleText) titleText->SetText(Terms::Get(lost ? "TXT_ZMR_CHECKPOINT" : "TXT_ZMR_COMPLETE"));
    FadeLoadingController::ToggleConfettiRain(true);
    // The buttons pop in once the prize has counted up.
    const std::vector<Ref<Node>> buttons{claimButton, claimX2Button};
    for (const Ref<Node>& button : buttons) {
        if (button) button->SetLocalScale(0);
    }
    const Ref<Label> label = moneyText;
    label->SetText("$0");
    Tween::Float(this, 0, static_cast<float>(money), 0.8f,
                 [label](float shown) {
                     if (label) label->SetText("$" + GroupedNumber(static_cast<long long>(shown)));
                 })
        .Ease(Ease::OutExpo)
        .OnComplete(this, [buttons] {
            float delay = 0;
            for (const Ref<Node>& button : buttons) {
                if (button) Tween::Scale(button, 1, 0.3f).Ease(Ease::OutBack).Delay(delay);
                delay += 0.08f;
            }
        });
}

void StreakCompletePopup::OnClaimClick() {
    Claim(false);
}

void StreakCompletePopup::OnWatchAdsClick() {
    Claim(true);
}

void StreakCompletePopup::Claim(bool doubled) {
    if (std::exchange(claimed, true)) return;
    FadeLoadingController::ToggleConfettiRain(false);
    if (IngameView* view = IngameView::Ins()) view->ResetAnimators();
    // The payment happens here and now; what follows only shows it and goes home.
    StreakPayout::PayAndEndRun(StreakPayout::ClaimAmount(money, doubled),
                               doubled ? "claim_streak_ads" : "claim_streak");
    Hide();
    LoadingPopup_ZMR::Show(false, 5, {App, [] { GameEventBus::Send("BackToMain"); }});
}

} // namespace ZMR
