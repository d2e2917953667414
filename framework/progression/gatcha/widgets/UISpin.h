// The prize wheel's screen: it sells spins, and turns the wheel onto a prize that is drawn beforehand.
#pragma once

#include <deque>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "framework/core/observers/IObserver.h"
#include "framework/progression/gatcha/SpinTicket.h"

inline namespace engine {
class AudioSource;
class Button;
class Label;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
}

namespace zelto {

class UICountDownTime;
class UICountDownTimeV2;
class UIPrice;
class UISpinItem;
class UISpinPointProgress;

using SpinEvent = Signal<Ref<UISpinItem>>;

// Spins that are still owed when it is destroyed, or the app quits, are paid at once.
class UISpin : public Component, public IObserver {
public:
    std::string SpinTrackingName() const;

    // Neither does anything until the spins bought before have ended.
    virtual void Spin();
    virtual void MultiSpin();
    virtual void OnSpinRewarded();
    void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

    void Describe(Fields& f) override;

    Signal<> onSpinStart;
    SpinEvent onSpinStop;
    Signal<> onMultiSpinStart;
    Signal<> onMultiSpinStop;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override { PayOwedSpins(); }
    void OnQuit() override { PayOwedSpins(); }

    virtual void UpdateSpinDetail();
    virtual void UpdateUI();
    virtual void HandleSpinDone(Ref<UISpinItem> item);
    virtual void HandleMultiSpinDone(Ref<UISpinItem> item);
    virtual void DoSpin(Callback<Ref<UISpinItem>> onCompleted);

private:
    bool IsBusy() const { return !tickets.empty(); }
    bool CanSell(const Ref<UIPrice>& cost) const;
    bool CheckRotator() const;
    void Accept(SpinTicket ticket);
    void StartTicket();
    void EndTicket();
    void PayOwedSpins();
    const SpinItemConfig* DrawPrize() const;
    Tween TurnTo(const UISpinItem& item);

    void BlockButtons();
    void ShowSingleSpin();
    void ShowAdSpin();
    void ShowMultiSpin();
    void ShowRemaining(const Ref<Label>& label, int remaining, int limit) const;

    // Its own node unless given.
    Ref<Node> rotator;
    Ref<UISpinPointProgress> progress;
    Ref<UICountDownTime> countDownTime;
    Ref<UIPrice> price;
    Ref<Button> spinButton;
    Ref<Label> spinRemainText;
    Ref<ads::UIRewardAdsButton> spinWithAdsButton;
    Ref<Label> spinWithAdsRemainText;
    Ref<UICountDownTimeV2> uiSpinWithAdsCountdownTime;
    Ref<Label> spinWithAdsStatusText;
    Ref<Label> multiSpinText;
    Ref<UIPrice> multiSpinPrice;
    Ref<Button> multiSpinButton;
    float delayPerSpin = 3;
    bool hideAdsIfFree = false;
    float round = 10;
    float rotateDuration = 5;
    Ease rotationEase = Ease::InOutQuint;
    float anglePadding = 15;
    Ref<AudioSource> spinSfx;
    Ref<AudioSource> bigWinSfx;
    // Term keys.
    std::string refreshIn = "TXT_SPIN_REFRESH_IN";
    std::string free = "TXT_SPIN_FREE";
    std::string nextIn = "TXT_SPIN_NEXT_IN";

    std::shared_ptr<zelto::Spin> spin;
    std::vector<Ref<UISpinItem>> spinItems;
    std::vector<const SpinItemConfig*> prizes; // one for each of spinItems
    // The first is being played. Only an ad that ends during a spin puts another behind it.
    std::deque<SpinTicket> tickets;
    // Set while the wheel turns.
    const SpinItemConfig* comingPrize = nullptr;
    bool initialized = false;
};

} // namespace zelto
