// A matching mode's home screen: the free and the rewarded-ad starts of a cash-streak run, the way back to the deal
// game, and on each show the return to a run left behind.
#pragma once

#include "framework/ui/popups/BaseView.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::streak {
class StreakManagerBase;
}

namespace tilematch::shell {

class MatchMainView : public zelto::BaseView {
public:
    void Describe(Fields& f) override;

    // Sends "BackToMain", which the mode's navigation answers with this view.
    static void Show();
    // The mode's live home; a newer one replaces an older, which goes.
    static Ref<MatchMainView> Ins(const ShellMode& mode);
    bool IsInMain() const;

    void OnNormalPlayClick();
    void OnRewardAdsPlayClick();
    // For a bought ladder pack: its run has started already.
    void OnIAPPlayClick();
    // A purchase ended: a bought cash-streak pack has started its run, whose ladder opens.
    void HandleIAPCompleted();
    void PlayBtnClick();
    void BackBtnClick();
    void SettingBtnClick();

protected:
    explicit MatchMainView(const ShellMode& mode) : mode(mode) {}

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;

    streak::StreakManagerBase& Streak() const;
    void CheckStreakContinue();
    void ShowLadder();
    // A won rung's next level, from the home: the level's own play enters it.
    void ContinueRun();
    void HoldBackWhileEntering();

    const ShellMode& mode;
    Ref<Node> normalPlayBtn;
    Ref<Node> rewardAdsBtn;
    bool leaving = false;
    // From a play press until the level's view is up.
    bool entering = false;
    static constexpr float EnteringSeconds = 2;
};

} // namespace tilematch::shell

namespace Match3 {
class MainView : public tilematch::shell::MatchMainView {
public:
    MainView() : MatchMainView(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class MainView : public tilematch::shell::MatchMainView {
public:
    MainView() : MatchMainView(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
