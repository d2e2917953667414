/*
 * Runs the wheel and the boxes by an end time each, and keeps a ledger of spins that are paid for
 * but not yet awarded. UpdateNewDayLogin replaces what has run out, while CreateOrUpdateSpinData
 * starts or prolongs a wheel without touching the boxes. Owe and PayOwed keep the ledger during
 * play, and OnLoad empties it by refunding.
 */
#include "framework/progression/gatcha/UserGatcha.h"

#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/playerdata/currencies/Currency.h"

namespace zelto {

void UserGatcha::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("spin", spin);
    f.Optional("luckyBoxes", luckyBoxes);
    f.Optional("endTime", endTime);
    f.Optional("luckyBoxTime", luckyBoxTime);
    f.Optional("owedSpins", owedSpins);
    f.Optional("lastTicket", lastTicket);
}

void OwedSpins::Describe(Fields& f) {
    f.Optional("ticket", ticket);
    f.Optional("currencyId", currencyId);
    f.Optional("paid", paid);
    f.Optional("spins", spins);
}

// The counter is raised first, so numbers start at 1 and 0 stays free for a ticket without a debt.
// At least one spin is noted, since PayOwed divides by that number.
int64_t UserGatcha::Owe(int currencyId, double paid, int spins) {
    owedSpins.push_back({.ticket = ++lastTicket, .currencyId = currencyId, .paid = paid, .spins = std::max(1, spins)});
    dirty = true;
    return lastTicket;
}

void UserGatcha::PayOwed(int64_t ticket) {
    const auto owed = std::ranges::find(owedSpins, ticket, &OwedSpins::ticket);
    if (owed == owedSpins.end()) return;
    // Takes off one equal share, before the count drops: 900 for 10 spins becomes 810 for 9, then
    // 720 for 8.
    owed->paid -= owed->paid / owed->spins;
    if (--owed->spins <= 0) owedSpins.erase(owed);
    dirty = true;
}

void UserGatcha::RefundOwed() {
    if (owedSpins.empty()) return;
    const LocalData::Together together({this});
    // The exchange empties the ledger as the refunds begin, so no entry is paid twice. One whose
    // currency isn't found is dropped with the rest.
    for (const OwedSpins& owed : std::exchange(owedSpins, {})) {
        if (const Ref<Currency> currency = UserCurrency::Get(owed.currencyId)) {
            currency->AddValue(owed.paid, true, "spin_refund");
        }
    }
}

void UserGatcha::OnInit() {
    BaseUserData::OnInit();
    // Today's midnight has already passed, so the first UpdateNewDayLogin finds the wheel's period
    // over and tries to start one.
    endTime = Calendar::Today();
}

void UserGatcha::OnLoad() {
    RefundOwed();
    // A saved game that the catalogue no longer holds is dropped, because RefreshSpinData and
    // others use Detail() without a test.
    if (spin && !spin->Detail()) spin = nullptr;
    if (luckyBoxes && !luckyBoxes->Detail()) luckyBoxes = nullptr;
}

float UserGatcha::LastSeconds() const {
    return static_cast<float>(endTime.SecondsSince(Calendar::Now()));
}

float UserGatcha::LastLuckyBoxSeconds() const {
    return static_cast<float>(luckyBoxTime.SecondsSince(Calendar::Now()));
}

// Call it once a day: before endTime, each call fills the wheel's counters again. When both
// periods are over, a wheel is started and then dropped for the boxes, unless the catalogue has no
// board.
void UserGatcha::UpdateNewDayLogin() {
    if (endTime <= Calendar::Now()) {
        CountSwitch();
        spin = nullptr;
        if (StartWheel()) luckyBoxes = nullptr;
    } else {
        RefreshSpinData();
    }
    if (luckyBoxTime <= Calendar::Now()) {
        CountSwitch();
        luckyBoxes = nullptr;
        if (StartBoxes()) spin = nullptr;
    }
    dirty = true;
}

void UserGatcha::CreateOrUpdateSpinData() {
    if (!spin) {
        // The running board stays, with the boxes already opened on it.
        StartWheel();
    } else if (endTime <= Calendar::Now()) {
        // The same wheel goes on, so its points and claimed thresholds are kept, unlike in
        // UpdateNewDayLogin.
        BeginWheelPeriod();
    }
    dirty = true;
}

// Leaves the wait for the next ad spin alone, so a wait that began yesterday runs on.
void UserGatcha::RefreshSpinData() {
    if (!spin) return;
    spin->SetFreeSpin(spin->Detail()->freePerDay);
    spin->SetSpinRemain(spin->Detail()->limitSpinAmount);
    spin->SetSpinWithAdsSpinRemain(spin->Detail()->limitSpinWithAdsAmount);
}

bool UserGatcha::StartWheel() {
    const SpinDetail* wheel = ListExt::Random(PointersTo(GatchaAsset::Ins()->spins));
    if (!wheel) return false;
    spin = std::make_shared<zelto::Spin>(*wheel);
    BeginWheelPeriod();
    return true;
}

void UserGatcha::BeginWheelPeriod() {
    RefreshSpinData();
    // Counts from midnight and not from now: with a duration of 3, a wheel begun on Monday evening
    // ends as Thursday begins.
    endTime = Calendar::Today().AddDays(GatchaAsset::Ins()->spinDuration);
}

bool UserGatcha::StartBoxes() {
    const LuckyBoxesDetail* board = ListExt::Random(PointersTo(GatchaAsset::Ins()->luckyBoxes));
    if (!board) return false;
    luckyBoxes = std::make_shared<zelto::LuckyBoxes>(*board);
    luckyBoxTime = Calendar::Today().AddDays(GatchaAsset::Ins()->luckyBoxDuration);
    return true;
}

} // namespace zelto
