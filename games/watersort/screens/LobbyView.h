// The mode's lobby: pages on a tab bar, the home page with its buttons, which play in as the home page comes and out
// as it goes. `Show` runs its pending action each time the lobby has first finished showing.
#pragma once

#include "games/watersort/screens/BaseViewExt.h"

inline namespace engine {
class Label;
class ProgressBar;
class TweenAnimation;
} // namespace engine

namespace zelto {
class UIPages;
class UITabItem;
} // namespace zelto

namespace CoreKavo {

class LobbyView : public BaseViewExt {
public:
    static Ref<LobbyView> Ins() { return instance; }
    // Keeps onShowDone when one is given; "GoToLobby" from the start-up path, else "BackToLobby".
    static void Show(bool fromBoot, Callback<> onShowDone = {});
    void ShowButtons();
    bool IsShow() const { return isShow; }

    void Describe(Fields& f) override;
    void PlayBtnClick();
    void BackBtnClick();
    // Runs the boosters' step tutorial.
    void ShowBoosterTutorial();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnShowFinished();
    void OnHideStarted();
    void OnPageWillChange(const Ref<zelto::UITabItem>& tab);
    void OnPageChanged(const Ref<zelto::UITabItem>& tab);
    void UpdateTexts();

    static inline Ref<LobbyView> instance;
    static inline Callback<> onShowDone;

    Ref<TweenAnimation> animUI;
    Ref<zelto::UIPages> uiPages;
    Ref<zelto::UITabItem> homeTab;
    Ref<ProgressBar> homeTabProgress;
    Ref<Label> txtLevel;
    // One label a booster, in the order undo, shuffle, extra tube.
    std::vector<Ref<Label>> boosterAmounts;
    int boosterTutorialId = 0;
    bool isShow = false;
};

} // namespace CoreKavo
