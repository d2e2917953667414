// The triple mode's pre-level popup: the level's number, the pre-level boosters, and the play button, which starts
// the level while the player has a life or an infinite-life spell and sends them to the life shop otherwise.
#pragma once

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

namespace Match3 {

class LevelPlayPopup : public zelto::BasePopup {
public:
    static Ref<LevelPlayPopup> Show(bool inHome, bool isRestart);
    static bool IsShow() { return isShow; }

    void SetParams(bool home, bool restart);
    void PlayButtonClick();
    void BackButtonClick();
    void ShowComingSoon();

    void Describe(Fields& f) override;

    Callback<bool> onStartLevel;

private:
    void OnStart() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;
    void HandleEnterLevel();

    static inline bool isShow = false;

    Ref<Node> bg;
    Ref<Node> contentRaycast;
    Ref<Node> animatorPlay;
    Ref<Label> levelText;
    Ref<Node> comingSoonText;
    Ref<Node> uIRewardAdsSkipLevel;
    bool inHome = true;
    bool isRestart = false;
};

} // namespace Match3
