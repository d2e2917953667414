/*
 * Keeps the wheel's counters for free, paid and ad spins, its points and the claimed thresholds.
 * The plain setters only mark UserGatcha dirty, while AddPoint also notifies and DoClaim saves at
 * once. Each method that uses spins up asks its availability test first and changes nothing if
 * that fails. A limit of 0 in the detail means unlimited.
 */
#include "framework/progression/gatcha/Spin.h"

#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/collections/ListExt.h"
#include "framework/progression/gatcha/UserGatcha.h"

namespace zelto {
namespace {

template <class T>
void Change(T& field, T value) {
    field = std::move(value);
    UserGatcha::Ins()->dirty = true;
}

} // namespace

void Spin::Describe(Fields& f) {
    GroupObject::Describe(f);
    f.Optional("freeSpin", freeSpin);
    f.Optional("point", point);
    f.Optional("claimedPoints", claimedPoints);
    f.Optional("spinRemain", spinRemain);
    f.Optional("spinWithAdsRemain", spinWithAdsRemain);
    f.Optional("nextSpinWithAdsTime", nextSpinWithAdsTime);
}

void Spin::SetFreeSpin(bool value) {
    Change(freeSpin, value);
}

void Spin::SetSpinRemain(int value) {
    Change(spinRemain, value);
}

bool Spin::SpinAvailable() const {
    return freeSpin || Detail()->limitSpinAmount == 0 || spinRemain > 0;
}

// The floor matters for an unlimited wheel, whose counter may stand at 0: using 1 gives max(0, -1)
// = 0.
void Spin::UpdateSpinRemain(int amount) {
    if (SpinAvailable()) SetSpinRemain(std::max(0, spinRemain - amount));
}

void Spin::SetSpinWithAdsSpinRemain(int value) {
    Change(spinWithAdsRemain, value);
}

// Positive while the player must wait, zero or negative once the next ad spin is due.
double Spin::NextSpinWithAdsSeconds() const {
    return nextSpinWithAdsTime.SecondsSince(Calendar::Now());
}

bool Spin::SpinWithAdsAvailable() const {
    const bool hasSpins = Detail()->limitSpinWithAdsAmount == 0 || spinWithAdsRemain > 0;
    return Detail()->adsEnabled && NextSpinWithAdsSeconds() <= 0 && hasSpins;
}

void Spin::UpdateSpinWithAdsRemain(int amount) {
    if (!SpinWithAdsAvailable()) return;
    const int interval = Detail()->spinWithAdsInterval;
    // Set without Change, because the setter below raises the dirty flag for both fields. An
    // interval of 0 leaves the old time, which has already passed, so the next ad spin needs no
    // wait.
    if (interval > 0) nextSpinWithAdsTime = Calendar::Now().AddSeconds(interval);
    SetSpinWithAdsSpinRemain(std::max(0, spinWithAdsRemain - amount));
}

void Spin::ResetSpinWithAdsTime() {
    Change(nextSpinWithAdsTime, Calendar::Now());
}

// A negative value takes points away, but not below 0: 3 points and -5 give 0, and the event then
// carries 3 and 0.
void Spin::AddPoint(int value) {
    const int lastPoint = std::exchange(point, std::max(0, point + value));
    UserGatcha::Ins()->DirtyAndNotify({Scope});
    onPointUpdated(lastPoint, point);
}

bool Spin::CanClaim(int threshold) const {
    return !ListExt::Contains(claimedPoints, threshold);
}

// A threshold that is already in the list ends here, so a repeated claim raises no second event.
void Spin::DoClaim(int threshold) {
    if (!ListExt::AddUnique(claimedPoints, threshold)) return;
    UserGatcha::Ins()->Save();
    UserGatcha::Ins()->onPointRewardClaimed(*this, threshold);
}

void Spin::SetPointClaimeds(int newPoint, std::vector<int> newClaimedPoints) {
    Change(point, newPoint);
    Change(claimedPoints, std::move(newClaimedPoints));
}

} // namespace zelto
