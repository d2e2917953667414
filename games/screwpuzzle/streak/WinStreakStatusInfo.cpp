/*
 * Fills a money label and a tier view from the current gameplay's win streak ladder, on start and
 * again whenever UpdateUI is called.
 */
#include "games/screwpuzzle/streak/WinStreakStatusInfo.h"

#include "app/features/streak/StreakMoneyTierView.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/rules/Money.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

REGISTER_CLASS(WinStreakStatusInfo);

void WinStreakStatusInfo::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("currentValue", currentValue);
    f.Required("thresholdTier", thresholdTier);
}

void WinStreakStatusInfo::UpdateUI() {
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager || !manager->GameplayManager()) return;
    const WinStreak& ladder = manager->GameplayManager()->GetWinStreak();
    // An empty ladder returns before either view is touched, so both keep what they showed.
    if (ladder.Steps().Steps().empty()) return;
    // The tier views take 32-bit amounts; every ladder's cash fits.
    if (const WinStreakStep* kept = ladder.Steps().GetCheckpointStep(-1)) {
        thresholdTier->SetMoney(static_cast<int>(kept->Cash), kept->IsCheckpoint);
        thresholdTier->SetCurrent(false, true);
    } else {
        thresholdTier->SetMoney(0, false);
        thresholdTier->SetCurrent(false, false);
    }
    // The amount belongs to the step after the current one: with CurrentStep() at 3 the label
    // shows GetCash(4).
    currentValue->SetText(ToCommaCash(ladder.GetCash(ladder.CurrentStep() + 1)));
}

} // namespace HZ
