/*
 * Plays out a counter offer: the amount counts up to what the player asks, a waiting sign appears,
 * and the manager is asked for a decision. The answer returns through onBankDecision, which starts
 * ShowDecision to show the result and close the popup.
 */
#include "games/deal/helps/CounterBankerPopup.h"

#include "app/shell/common/MoneyText.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/deal/helps/HelpSystemManager.h"

REGISTER_CLASS(CounterBankerPopup);

void CounterBankerPopup::Show(int currentOffer, int newOffer) {
    ShowWithParams<CounterBankerPopup>("CounterBanker", currentOffer, newOffer);
}

void CounterBankerPopup::SetParams(int offered, int asked) {
    currentOffer = offered;
    newOffer = asked;
}

void CounterBankerPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("txtOffer", txtOffer);
    f.Required("txtWait", txtWait);
    f.Required("approveStatus", approveStatus);
    f.Required("rejectStatus", rejectStatus);
}

void CounterBankerPopup::OnCreate() {
    BasePopup::OnCreate();
    HelpSystemManager::Ins()->onBankDecision.Add(this, &CounterBankerPopup::OnBankerDecision);
}

void CounterBankerPopup::OnShow() {
    BasePopup::OnShow();
    Log::Info("SHow CounterPopup");
    // Hidden at the start, since Ask and ShowDecision each turn on just the one they need.
    for (const Ref<Node>& status : {txtWait, approveStatus, rejectStatus}) status->SetActive(false);
    txtOffer->SetText(MoneyText(currentOffer));
    StartRoutine(this, Ask());
}

Routine CounterBankerPopup::Ask() {
    co_await CountOffer(currentOffer, newOffer);
    // Turned on before the request, so that even an immediate decision finds it on and can turn it
    // off.
    txtWait->SetActive(true);
    HelpSystemManager::Ins()->MakeCounterOffer(currentOffer);
}

Routine CounterBankerPopup::ShowDecision(bool accepted) {
    txtWait->SetActive(false);
    (accepted ? approveStatus : rejectStatus)->SetActive(true);
    // A rejection counts back to the banker's amount: half a second of delay, half of counting,
    // then another half before the popup hides.
    if (!accepted) co_await CountOffer(newOffer, currentOffer);
    co_await UnscaledSeconds(accepted ? 1.8f : 0.5f);
    Hide();
}

Tween CounterBankerPopup::CountOffer(int from, int to) {
    const auto show = [this](int64_t amount) { txtOffer->SetText(MoneyText(amount)); };
    return Tween::Int(this, from, to, 0.5f, show).Ease(Ease::OutCubic).Delay(0.5f);
}
