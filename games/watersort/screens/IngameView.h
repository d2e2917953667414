// The screen around the tubes: the level label, the rung being played for, the notice bar, and the home button that
// asks before a run is given up. `Show` runs its action once the view has finished showing, or at once when it has.
#pragma once

#include <vector>

#include "app/shell/items/Booster.h"
#include "games/watersort/screens/BaseViewExt.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace Feature::Streak {
class StreakMoneyTierView;
}

namespace CoreKavo {

class UILevelDifficulty;
class UIVisibilityByReason;
class UIWinLogoAnimation;

namespace Dialogue {
class UIDialogueView;
}

class IngameView : public BaseViewExt {
public:
    static Ref<IngameView> Ins() { return instance; }
    static void Show(Callback<> done);
    // The level has started behind the cover and can be played.
    static void OnLoadingDonePlayGame();
    static void UpdateLevel();
    static void ToggleStreakNode(bool visible);
    static void UpdateStreakValue();
    // The tutorial level's line, or none.
    static void ShowTutorial();
    // Null without one.
    static Ref<UIWinLogoAnimation> WinAnimation();

    void Describe(Fields& f) override;
    void OnSettingClick();
    void OnMenuClick();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnShowFinished();
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLockIngame(bool locked);
    void OnPreStartGame(bool);
    void OnPouring(bool pouring);
    void OnCheckingLevelFail(bool checking);
    void OnEndGame(bool ended);
    void OnContinueGame();
    void OnUpdateLevelLabel(const std::string& label);
    void OnBoosterStart(BoosterType type, bool);
    void OnBoosterEnd(BoosterType type, bool);
    // The menu button takes taps while no pour runs.
    void ApplyPouringState();

    static inline Ref<IngameView> instance;
    static inline Callback<> onShowDone;

    Ref<Label> txtLevel;
    // Shown only by a cheat: the saved level's number.
    Ref<Label> txtLevelConfig;
    Ref<Button> btnMenu;
    Ref<UIVisibilityByReason> visibilityByReason;
    Ref<Label> txtNotify;
    Ref<Node> objNotify;
    // Over the screen's buttons while a level ends and the next comes in.
    Ref<Node> imgLockIngame;
    Ref<Feature::Streak::StreakMoneyTierView> streakMoneyTierView;
    Ref<Dialogue::UIDialogueView> dialogue;
    Ref<UIWinLogoAnimation> winAnimation;
    // The level's difficulty, beside its label.
    Ref<UILevelDifficulty> uiLevelDifficulty;
    // Hidden each time the view has finished showing after a hide.
    std::vector<Ref<Node>> autoHideOnShow;
    bool levelDone = false;
    std::string prefixLevel = "Level ";
    bool isShowed = false;
    int shownLevel = 0;
};

} // namespace CoreKavo
