/*
 * Writes the money of the rung being played and the threshold money into the level's display. It
 * reads StreakGameSession only when UpdateUI runs, so a change of streak shows after the next
 * call.
 */
#include "app/features/streak/StreakStatusInfo.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/common/MoneyText.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace Feature::Streak {

REGISTER_CLASS(StreakStatusInfo);

void StreakStatusInfo::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("currentValue", currentValue);
    f.Required("thresholdTier", thresholdTier);
}

void StreakStatusInfo::UpdateUI() {
    const std::span prizes = StreakGameSession::Prizes();
    const auto rung = static_cast<size_t>(StreakGameSession::currentStreak);
    // A negative streak becomes a huge size_t, so one test covers both ends: with 10 prizes, -1
    // and 10 both return here.
    if (rung >= prizes.size()) return;

    const bool hasThreshold = thresholdTier->SetMoneyToThreshold();
    thresholdTier->SetCurrent(false, hasThreshold);
    currentValue->SetText(MoneyText(prizes[rung].money));
}

} // namespace Feature::Streak
