// The mode's menu: the cash and games played, the title, the starts of a ladder run (free, after an ad, bought) and of
// Classic, and on entry the resume or payout of a run left behind.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "framework/ui/popups/BaseView.h"
#include "games/blockpuzzle/rules/Types.h"

inline namespace engine {
class Label;
class Particles;
class SkeletonAnimation;
} // namespace engine

class UIObjectFlyingAnimation;

namespace tevrinquass {

class ScoreTextAnim;

class MainMenu : public zelto::BaseView {
public:
    void Describe(Fields& f) override;

    // A purchase of a ladder from the store buttons of this menu completed.
    static void OnLadderPurchased(MoneyModeEnum mode);
    // The broker's "PurchaseCompleted": a ladder bought from this menu starts.
    void PurchaseCompleted();
    // The money mode of a store button pressed here, until its purchase ends.
    static std::optional<MoneyModeEnum> PendingPurchase() { return pendingPurchase; }
    static void ClearPendingPurchase() { pendingPurchase.reset(); }

    void ClassicMode();
    void AdventureMode();
    void OnClickFreeMode();
    void OnCompleteRewardBtn();
    void OnClickSetting();
    void OnClickBack();
    void OnClickBuy5M() { pendingPurchase = MoneyModeEnum::M5M; }
    void OnClickBuy10M() { pendingPurchase = MoneyModeEnum::M10M; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The fake loading is nearly done (GameEvents::onCompleteLoading, while enabled): resume or pay a run left behind.
    void OnCompleteLoading();
    // A run's payout has been collected (GameEvents::onCollectCash): coins fly from the paid ladder's button into the
    // counter, which catches up as they land.
    void OnCollectCash(int cash);
    void OnShow() override;
    void OnHide() override;
    void UpdateParam();
    void UpdateCash();
    void ShowCash(double value);
    void CheckProgress();
    void OnContinue();
    void OnBackToDeal();
    Routine TitleRoutine();
    // The title's animation, and its sparkle shown and played.
    void PlayAnimTitle();
    void StopParticle();
    bool Starting();

    static inline Ref<MainMenu> instance;
    static inline std::optional<MoneyModeEnum> pendingPurchase;

    Ref<Label> moneyText;
    // Writes the cash into `moneyText`, counting to it.
    Ref<ScoreTextAnim> moneyTextAnim;
    Ref<UIObjectFlyingAnimation> coinFlight;
    // While coins are on their way the counter stays as the flight leaves it.
    bool shouldUpdateCash = true;
    Ref<Label> matchText;
    Ref<Node> buttonsOld;
    Ref<Node> buttonsNew;
    Ref<SkeletonAnimation> titleAnim;
    // The sparkle that plays with the title.
    Ref<Particles> particle;
    RoutineHandle titleAnimRoutine;
    bool isClickedBack = false;
    // One start a showing: a double tap on a start button acts once.
    bool started = false;
};

} // namespace tevrinquass

namespace tevrinquass {

// A menu button tagged with its money mode: where the coins of that ladder's payout fly from. A click tells its
// mode to whoever listens.
class UIButtonMode : public Component {
public:
    void Describe(Fields& f) override;

    MoneyModeEnum MoneyModeEnum = MoneyModeEnum::M500K;
    Event<tevrinquass::MoneyModeEnum> OnClickBModeButton;

private:
    void OnCreate() override;
};

} // namespace tevrinquass
