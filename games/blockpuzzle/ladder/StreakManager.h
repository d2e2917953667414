// The mode's side of the money-ladder run: it moves StreakProperty and the saved run together, and mirrors the run
// into the app's StreakGameSession for the ladder popup and the milestone analytics. It holds no run data of its own.
#pragma once

#include "engine/scene/Component.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"

namespace tevrinquass {

class StreakManager : public Component {
public:
    // Empty while the mode's scene is not loaded; a newer instance takes the place of an older one, which goes.
    static Ref<StreakManager> Ins() { return instance; }

    void StartMode(MoneyModeEnum mode);
    void LoadStreakData();
    void OnWinGame(PlayMode playMode, bool isInGame);
    void OnLoseGame();
    void OnGiveUp();
    void ResetAll();
    bool CheckBigWin();
    bool CheckInterAdsCaseWin();
    bool CheckInterAdsCaseLose();
    void UpdateStreakTrackingParam();
    // No Vip, and an interstitial enabled, displayable and loaded.
    static bool InterstitialMayShow();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<StreakManager> instance;
};

} // namespace tevrinquass
