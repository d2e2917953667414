/*
 * Sells spins as tickets and plays them one at a time. Accept queues a ticket, StartTicket blocks
 * the buttons, and DoSpin draws the prize before the wheel moves, so the turn only shows a settled
 * result. When it stops, a handler redeems the ticket for that prize, and EndTicket starts the
 * next ticket or lets UpdateUI bring the buttons back. A non-empty queue means busy, which holds
 * off sales and a change of wheel; comingPrize marks the part of that time in which the wheel
 * turns.
 */
#include "framework/progression/gatcha/widgets/UISpin.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/gatcha/WeightedDraw.h"
#include "framework/progression/gatcha/widgets/UISpinItem.h"
#include "framework/progression/gatcha/widgets/UISpinPointProgress.h"
#include "framework/store/widgets/UIPrice.h"
#include "framework/ui/widgets/UICountDownTimeV2.h"

namespace zelto {
namespace {

constexpr float FullTurn = 360;

} // namespace

REGISTER_CLASS(UISpin);

void UISpin::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("rotator", rotator);
    f.Optional("progress", progress);
    f.Optional("countDownTime", countDownTime);
    f.Optional("price", price);
    f.Optional("spinButton", spinButton);
    f.Optional("spinRemainText", spinRemainText);
    f.Optional("spinWithAdsButton", spinWithAdsButton);
    f.Optional("spinWithAdsRemainText", spinWithAdsRemainText);
    f.Optional("uiSpinWithAdsCountdownTime", uiSpinWithAdsCountdownTime);
    f.Optional("spinWithAdsStatusText", spinWithAdsStatusText);
    f.Optional("multiSpinText", multiSpinText);
    f.Optional("multiSpinPrice", multiSpinPrice);
    f.Optional("multiSpinButton", multiSpinButton);
    f.Optional("delayPerSpin", delayPerSpin);
    f.Optional("hideAdsIfFree", hideAdsIfFree);
    f.Optional("round", round);
    f.Optional("rotateDuration", rotateDuration);
    f.Optional("rotationEase", rotationEase);
    f.Optional("anglePadding", anglePadding);
    f.Optional("spinSfx", spinSfx);
    f.Optional("bigWinSfx", bigWinSfx);
    f.Optional("refreshIn", refreshIn);
    f.Optional("free", free);
    f.Optional("nextIn", nextIn);
    f.Optional("onSpinStart", onSpinStart);
    f.Optional("onSpinStop", onSpinStop);
    f.Optional("onMultiSpinStart", onMultiSpinStart);
    f.Optional("onMultiSpinStop", onMultiSpinStop);
}

void UISpin::OnStart() {
    if (!rotator) rotator = &GetNode();
    if (spinButton) spinButton->onClick.Add(this, &UISpin::Spin);
    if (multiSpinButton) multiSpinButton->onClick.Add(this, &UISpin::MultiSpin);
    if (spinWithAdsButton) spinWithAdsButton->onAdsRewarded.Add(this, &UISpin::OnSpinRewarded);
    if (uiSpinWithAdsCountdownTime) uiSpinWithAdsCountdownTime->onEndCountdown.Add(this, &UISpin::UpdateUI);
    if (countDownTime) {
        countDownTime->onEndCountdown.Add(this, [this] {
            UserGatcha::Ins()->CreateOrUpdateSpinData();
            UpdateUI();
        });
    }
    UpdateSpinDetail();
    initialized = true;
}

void UISpin::OnEnable() {
    if (!initialized) return;
    UpdateSpinDetail();
    // The wallet and the clocks have moved on while it was hidden.
    UpdateUI();
}

void UISpin::PayOwedSpins() {
    if (!IsBusy()) return;
    // Paying a spin notifies, and the screen's parts may be gone.
    spin = nullptr;
    // The queue is emptied before anything is paid, so nothing counts as busy any more. A prize
    // that the wheel is turning to pays the first spin, and the others are drawn now: with 3 spins
    // left and one of them turning, comingPrize pays one and DrawPrize two.
    for (SpinTicket& ticket : std::exchange(tickets, {})) {
        while (ticket.SpinsLeft() > 0) ticket.Redeem(comingPrize ? *std::exchange(comingPrize, nullptr) : *DrawPrize());
    }
    UserGatcha::Ins()->Save();
}

std::string UISpin::SpinTrackingName() const {
    return spin ? SpinTicket::TrackingName(*spin->Detail()) : "";
}

void UISpin::UpdateSpinDetail() {
    const std::shared_ptr<zelto::Spin> running = UserGatcha::Ins()->Spin();
    // A change of wheel waits while spins are owed, because comingPrize and the slots point into
    // the configs of the current one.
    if (!running || running == spin || IsBusy()) return;
    spin = running;

    const std::vector<SpinItemConfig>& configs = spin->Detail()->spinItems;
    spinItems = GetNode().GetAllInChildren<UISpinItem>();
    // Slots and configs pair up by index, and the surplus on either side is left out: with 8 slots
    // and 6 configs the last 2 slots never win, and with 6 slots and 8 configs the last 2 prizes
    // are never drawn.
    spinItems.resize(std::min(spinItems.size(), configs.size()));
    prizes.clear();
    for (size_t i = 0; i < spinItems.size(); ++i) {
        prizes.push_back(&configs[i]);
        spinItems[i]->SetData(prizes.back());
    }
    if (progress) progress->SetSpin(spin);
    UserGatcha::Ins()->Subscribe(this, {zelto::Spin::Scope});
}

void UISpin::Spin() {
    if (CanSell(price)) Accept(SpinTicket::BuySingle(spin));
}

void UISpin::MultiSpin() {
    if (CanSell(multiSpinPrice)) Accept(SpinTicket::BuyMulti(spin));
}

// The ad has already been watched, so this asks for no price and doesn't refuse while busy; the
// ticket waits its turn in the queue.
void UISpin::OnSpinRewarded() {
    if (!prizes.empty() && CheckRotator()) Accept(SpinTicket::ForAd(spin));
}

// A missing price view means no sale, free spins included, since that view decides whether the
// user can pay. Prizes must not be empty because DoSpin dereferences the slot it finds.
// CheckRotator comes last, so it logs only when all else would allow the sale.
bool UISpin::CanSell(const Ref<UIPrice>& cost) const {
    return !IsBusy() && !prizes.empty() && cost && cost->UserCanPay() && CheckRotator();
}

bool UISpin::CheckRotator() const {
    if (rotator) return true;
    Log::Error("Rotator can not be null!!!");
    return false;
}

void UISpin::Accept(SpinTicket ticket) {
    tickets.push_back(std::move(ticket));
    if (tickets.size() == 1) StartTicket();
}

void UISpin::StartTicket() {
    BlockButtons();
    if (tickets.front().IsMulti()) {
        onMultiSpinStart();
        DoSpin({this, &UISpin::HandleMultiSpinDone});
    } else {
        DoSpin({this, &UISpin::HandleSpinDone});
    }
}

// The finished ticket must go first, or IsBusy would stay true and it would be played again. If
// another one starts, comingPrize is set again and UpdateUI leaves the buttons blocked.
void UISpin::EndTicket() {
    tickets.pop_front();
    if (IsBusy()) StartTicket();
    UpdateUI();
}

void UISpin::HandleSpinDone(Ref<UISpinItem> item) {
    tickets.front().Redeem(*item->Config());
    EndTicket();
    onSpinStop(item);
}

// One ticket covers all the spins of a multi-spin and stays at the front during the pauses between
// them. The wheel stands still then, so UpdateUI refreshes the countdown and the points, but the
// buttons stay blocked.
void UISpin::HandleMultiSpinDone(Ref<UISpinItem> item) {
    tickets.front().Redeem(*item->Config());
    UpdateUI();
    onSpinStop(item);
    if (tickets.front().SpinsLeft() > 0) {
        Tween::Delay(this, delayPerSpin, [this] { DoSpin({this, &UISpin::HandleMultiSpinDone}); });
        return;
    }
    EndTicket();
    onMultiSpinStop();
}

const SpinItemConfig* UISpin::DrawPrize() const {
    return DrawByWeight(prizes);
}

void UISpin::DoSpin(Callback<Ref<UISpinItem>> onCompleted) {
    if (spinSfx) spinSfx->Play();
    comingPrize = DrawPrize();
    // Matched by address, so two slots with equal prizes stay distinct. UpdateSpinDetail gave each
    // slot the same pointer that it put in prizes, so the search finds one.
    const Ref<UISpinItem> item = *std::ranges::find(spinItems, comingPrize, [](auto& slot) { return slot->Config(); });
    onSpinStart();
    TurnTo(*item).OnComplete(this, [this, item, onCompleted] {
        // Cleared before the handler runs: its UpdateUI would otherwise return early, and
        // PayOwedSpins could pay this prize a second time.
        comingPrize = nullptr;
        if (spinSfx) spinSfx->Stop();
        if (bigWinSfx && item->Config()->isBigReward) bigWinSfx->Play();
        onCompleted(item);
    });
}

Tween UISpin::TurnTo(const UISpinItem& item) {
    // Without the last spin's full turns, each spin is as long as the first.
    Vec3 angles = rotator->LocalEulerAngles();
    // fmod keeps the sign, so -3645 becomes -45, which is the same pose.
    angles.z = std::fmod(angles.z, FullTurn);
    rotator->SetLocalEulerAngles(angles);

    // Against the rotator's own angle, not the screen's: the wheel turns on a child node, and the pointer must land on
    // the prize drawn.
    const float slotAngle = ToEuler(item.GetNode().Rotation()).z - ToEuler(rotator->Rotation()).z;
    // With a slot at 90, a random offset of 5 and 10 rounds, the target is -(90 + 5 + 3600) =
    // -3695, which leaves the slot 5 degrees off the pointer. The offset must stay under half a
    // slot's width: 8 equal slots are 45 degrees wide, so 15 fits within the 22.5 on either side.
    angles.z = -(slotAngle + Random::Range(-anglePadding, anglePadding) + round * FullTurn);
    return Tween::LocalRotate(rotator, angles, rotateDuration, Turn::Beyond360).Ease(rotationEase);
}

void UISpin::UpdateUI() {
    if (!spin || comingPrize) return;
    if (countDownTime) countDownTime->StartWithDuration(UserGatcha::Ins()->LastSeconds());
    if (progress && spin->Detail()->pointEnabled) progress->SetValue(spin->Point());
    if (IsBusy()) return;
    if (price) ShowSingleSpin();
    if (spinWithAdsButton) ShowAdSpin();
    ShowMultiSpin();
}

void UISpin::BlockButtons() {
    if (spinButton) spinButton->SetActive(false);
    if (multiSpinButton) multiSpinButton->SetActive(false);
    if (spinWithAdsButton) spinWithAdsButton->SetActive(false);
}

void UISpin::ShowSingleSpin() {
    const SpinDetail& wheel = *spin->Detail();
    const bool isOffered = (wheel.cost.currencyId != NoId && wheel.cost.value > 0) || spin->FreeSpin();
    if (spinButton) spinButton->SetActive(isOffered);
    // Also when it isn't offered, so that a spent free spin leaves no price of 0 behind.
    price->SetPrice({wheel.cost.currencyId, spin->FreeSpin() ? 0 : wheel.cost.value});
    if (spinButton) spinButton->SetInteractable(price->UserCanPay() && spin->SpinAvailable());
    ShowRemaining(spinRemainText, spin->SpinRemain(), wheel.limitSpinAmount);
}

void UISpin::ShowAdSpin() {
    const bool isHidden = hideAdsIfFree && spin->FreeSpin();
    spinWithAdsButton->SetActive(!isHidden);
    if (isHidden) return;

    const bool isAvailable = spin->SpinWithAdsAvailable();
    spinWithAdsButton->SetEnabled(isAvailable);
    if (spinWithAdsButton->button) spinWithAdsButton->button->SetInteractable(isAvailable);
    const int limit = spin->Detail()->limitSpinWithAdsAmount;
    ShowRemaining(spinWithAdsRemainText, spin->SpinWithAdsSpinRemain(), limit);

    // A used-up limit waits for the wheel's refresh, otherwise for the next ad: with a limit of 5,
    // 0 left picks refreshIn and LastSeconds, while 2 left picks nextIn and
    // NextSpinWithAdsSeconds. A limit of 0 is never used up.
    const bool isUsedUp = limit > 0 && spin->SpinWithAdsSpinRemain() <= 0;
    const float seconds =
        isUsedUp ? UserGatcha::Ins()->LastSeconds() : static_cast<float>(spin->NextSpinWithAdsSeconds());
    const bool isWaiting = seconds > 0 && !isAvailable;
    if (spinWithAdsStatusText) {
        spinWithAdsStatusText->SetTerm(isUsedUp ? refreshIn : nextIn);
        spinWithAdsStatusText->SetActive(isWaiting);
    }
    if (uiSpinWithAdsCountdownTime) {
        uiSpinWithAdsCountdownTime->SetActive(isWaiting);
        uiSpinWithAdsCountdownTime->StartWithDuration(seconds);
    }
}

void UISpin::ShowMultiSpin() {
    if (multiSpinText) multiSpinText->SetText(fmt::format("x{}", spin->Detail()->multiSpin));
    if (multiSpinPrice) multiSpinPrice->SetPrice(SpinTicket::MultiPrice(*spin->Detail()));
    if (!multiSpinButton) return;
    multiSpinButton->SetInteractable(multiSpinPrice && multiSpinPrice->UserCanPay() && spin->SpinAvailable());
    multiSpinButton->SetActive(!spin->FreeSpin() && spin->SpinAvailable());
}

void UISpin::ShowRemaining(const Ref<Label>& label, int remaining, int limit) const {
    if (!label) return;
    if (limit > 0) {
        label->SetText(fmt::format("{}/{}", remaining, limit));
    } else {
        label->SetTerm(free);
    }
}

} // namespace zelto
