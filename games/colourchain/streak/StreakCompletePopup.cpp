/*
 * Counts the prize up on a label, takes one press that pays it out, shows the money flying to the
 * balance and goes back to the menu. OnStart starts the count and the buttons appear when it ends.
 * Claim pays first and then hands over to ClaimThenGoHome, so the credit doesn't depend on the
 * routines that follow. `cashShown` is a display figure: it is read from Cash at the start, raised
 * by the landing icons, and read from Cash again at the end.
 */
#include "games/colourchain/streak/StreakCompletePopup.h"

#include "app/shell/common/GameUIManager.h"
#include "app/shell/leaderboard/LeaderboardRankUpPopup.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/player/Currencies.h"
#include "engine/content/Terms.h"
#include "engine/core/Random.h"
#include "engine/core/async/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "games/colourchain/fx/UIObjectFlyingAnimation.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/screens/LoadingPopup_ZMR.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/streak/StreakPayout.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

namespace {

constexpr int PrizeIcons = 10;

} // namespace

REGISTER_CLASS(StreakCompletePopup);

Ref<StreakCompletePopup> StreakCompletePopup::Show(int money, bool lost) {
    // The fields are filled in after the popup has been made, while OnStart reads them, so OnStart
    // has to run later than this call.
    const Ref<StreakCompletePopup> popup = BasePopup::Show<StreakCompletePopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->money = money;
    popup->lost = lost;
    return popup;
}

void StreakCompletePopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Required("prizeText", moneyText);
    f.Optional("titleText", titleText);
    f.Optional("cashText", cashText);
    f.Optional("moneySpritePrefix", moneySpritePrefix);
    f.Optional("objectFlyingAnimation", objectFlyingAnimation);
    f.Optional("claimButton", claimButton);
    f.Optional("claimX2Button", claimX2Button);
    f.Optional("particleSystems", particleSystems);
    f.Optional("countDuration", countDuration);
    f.Optional("buttonPopDuration", buttonPopDuration);
    f.Optional("buttonPopOvershoot", buttonPopOvershoot);
    f.Optional("particleMinInterval", particleMinInterval);
    f.Optional("particleMaxInterval", particleMaxInterval);
    f.Optional("particleBurstCount", particleBurstCount);
    // The scene binds its buttons by these action names, and the name for the home button leads to
    // the plain claim.
    f.Action("OnHomeBtnClick", &StreakCompletePopup::OnClaimClick);
    f.Action("OnWatchAdsClick", &StreakCompletePopup::OnWatchAdsClick);
}

void StreakCompletePopup::OnStart() {
    if (titleText) titleText->SetText(Terms::Get(lost ? "TXT_ZMR_CHECKPOINT" : "TXT_ZMR_COMPLETE"));
    FadeLoadingController::ToggleConfettiRain(true);
    // The balance as it stood before the claim; the flown icons raise it.
    cashShown = Cash::Value();
    ShowCash();
    // The buttons pop in once the prize has counted up.
    SetButtonsVisible(false, true);
    SetPrize(money);
    // With an empty list the routine would have nothing to play and would just wake every 0.1
    // seconds.
    if (!particleSystems.empty()) particleRoutine = StartRoutine(this, ParticleBursts());
}

void StreakCompletePopup::SetPrize(int amount) {
    money = amount;
    moneyText->SetText(PrizeText(0));
    PlayCountUpSequence(money, 0, [this] { SetButtonsVisible(true, false); });
}

void StreakCompletePopup::OnHide() {
    particleRoutine.Stop();
    BasePopupExt::OnHide();
}

void StreakCompletePopup::PlayCountUpSequence(int64_t targetValue, int64_t startValue,
                                              std::function<void()> onComplete) {
    // The count is targeted at the label, which is how this kill finds an earlier one. Without it
    // two counts could write the same text, for example when a doubled claim counts again.
    Tween::Kill(moneyText);
    SoundManager::PlayOneShot("sfx_finalmoneycounting");
    Tween::Int(this, startValue, targetValue, countDuration,
               [this](int64_t shown) {
                   if (moneyText) moneyText->SetText(PrizeText(shown));
               })
        .Target(moneyText)
        .Ease(Ease::OutExpo)
        .OnComplete(this, [onComplete = std::move(onComplete)] {
            SoundManager::PlayOneShot("sfx_moneycountdone");
            if (onComplete) onComplete();
        });
}

std::string StreakCompletePopup::PrizeText(int64_t amount) const {
    const std::string number = GameUIManager::CommaFormat(amount);
    return moneySpritePrefix.empty() ? number : moneySpritePrefix + " " + number;
}

// The instant form changes the scale alone and leaves the nodes active. The animated form hides by
// deactivating, so showing must activate again before it scales up from 0. The pop-ins are
// staggered: the first button starts at 0 seconds and the second at 0.08, and a button that isn't
// set takes up no delay.
void StreakCompletePopup::SetButtonsVisible(bool visible, bool instant) {
    const Ref<Node> buttons[] = {claimButton, claimX2Button};
    float delay = 0;
    for (const Ref<Node>& button : buttons) {
        if (!button) continue;
        if (instant) {
            button->SetLocalScale(visible ? 1.0f : 0.0f);
        } else if (visible) {
            button->SetActive(true);
            button->SetLocalScale(0);
            Tween::Scale(button, 1, buttonPopDuration).Ease(Ease::OutBack, buttonPopOvershoot).Delay(delay);
            delay += 0.08f;
        } else {
            button->SetActive(false);
        }
    }
}

// Each round shuffles a copy of the list and plays its first few entries, so no entry is played
// twice in a round and the authored order stays as it was. With the default settings and three
// systems set, a round spends 0.9 to 2.7 seconds between starts, then waits for the longest
// duration among those played.
Routine StreakCompletePopup::ParticleBursts() {
    std::vector<Ref<Particles>> pool = particleSystems;
    for (;;) {
        for (size_t n = pool.size(); n >= 2; --n) {
            std::swap(pool[n - 1], pool[static_cast<size_t>(Random::Effects().Range(0, static_cast<int>(n)))]);
        }
        float longest = 0;
        const size_t count = std::min(static_cast<size_t>(particleBurstCount), pool.size());
        for (size_t i = 0; i < count; ++i) {
            const Ref<Particles>& burst = pool[i];
            if (!burst) continue;
            burst->StopAndClear();
            burst->Play();
            longest = std::max(longest, burst->settings.duration);
            co_await Seconds(Random::Effects().Range(particleMinInterval, particleMaxInterval));
        }
        // The 0.1 second floor makes the endless loop give way even when every chosen entry was
        // null and nothing was waited for above.
        co_await Seconds(std::max(longest, 0.1f));
    }
}

void StreakCompletePopup::OnClaimClick() {
    Claim(false);
}

void StreakCompletePopup::OnWatchAdsClick() {
    Claim(true);
}

void StreakCompletePopup::Claim(bool doubled) {
    // The flag is set and tested in one step, and it is never cleared here, so a second press on
    // either button can't pay again.
    if (std::exchange(claimed, true)) return;
    FadeLoadingController::ToggleConfettiRain(false);
    SetButtonsVisible(false, false);
    // The payment happens here and now, in one save with the run's end; what follows only shows it and goes home.
    StreakPayout::PayAndEndRun(StreakPayout::ClaimAmount(money, doubled), "claim_streak");
    if (!doubled) {
        StartRoutine(this, ClaimThenGoHome());
        return;
    }
    // The undoubled amount is kept as the start of the second count. A prize of 5000 runs from
    // 5000 to 10000, and `money` then holds 10000, which is also the sum that FlyPrize hands to
    // the icons.
    const int base = money;
    money = StreakPayout::ClaimAmount(money, true);
    PlayCountUpSequence(money, base, [this] { StartRoutine(this, ClaimThenGoHome()); });
}

void StreakCompletePopup::ShowCash() {
    if (cashText) cashText->SetText("$" + GameUIManager::CommaFormat(static_cast<long long>(cashShown)));
}

// Without the animation or its target the flight is skipped and the balance goes straight to its
// final value. The shares arrive as floats, so setting the balance from Cash at the end also
// removes any rounding left by adding them up.
Routine StreakCompletePopup::FlyPrize() {
    if (objectFlyingAnimation && objectFlyingAnimation->targetIcon && moneyText) {
        // Each icon's share goes to the level's money as it lands; the balance here counts up beside it.
        prizeLanded = false;
        // The icons may land after the popup is gone, so their callbacks go through this reference
        // and test it before touching a field.
        const Ref<StreakCompletePopup> self(this);
        objectFlyingAnimation->AnimateStar(
            moneyText->GetNode().Position(), objectFlyingAnimation->targetIcon->Position(), true, PrizeIcons,
            objectFlyingAnimation->container, 1.2f, static_cast<float>(money),
            [self] {
                if (self) self->prizeLanded = true;
            },
            [self](float value) {
                if (!self) return;
                self->cashShown += static_cast<double>(value);
                self->ShowCash();
            });
        co_await Until([this] { return prizeLanded; });
    }
    // The credit was made at the press; the balance settles on it.
    cashShown = Cash::Value();
    ShowCash();
}

Routine StreakCompletePopup::ClaimThenGoHome() {
    co_await FlyPrize();
    co_await Seconds(1);
    // The climb on the cash leaderboard, once the credit is in.
    bool rankUpShown = true;
    // When no rank-up popup is returned the flag stays true and the wait below ends at once. The
    // hide callback writes to a local of this routine by reference, which works because the
    // routine is still suspended in that wait when the callback comes.
    if (const Ref<LeaderboardRankUpPopup> rankUp = LeaderboardRankUpPopup::Show()) {
        rankUpShown = false;
        rankUp->onHide = {this, [&rankUpShown] { rankUpShown = true; }};
    }
    co_await Until([&rankUpShown] { return rankUpShown; });
    co_await EndOfFrame();
    co_await Seconds(1);
    Hide();
    if (GameController* game = GameController::Ins()) {
        game->ResetGame();
        game->HandleEndLevel();
        game->ClearWaveRewards();
    }
    // The callback is bound to `App` and not to this popup, which has been hidden by now. The view
    // is looked up inside it, so it is the one that exists when the callback runs.
    LoadingPopup_ZMR::Show(false, 5, {App, [] {
                                          GameEventBus::Send("BackToMain");
                                          if (IngameView* view = IngameView::Ins()) view->ResetAnimators();
                                      }});
}

} // namespace ZMR
