// The pair mode's level lost by time, "Match_LevelFailed": go on after an ad (free at the first levels), each adding
// the bonus seconds, or go home, which ends the level and lets the fail ladder settle a run. And
// "Match_LevelQuit", the settings' way home from a level: leaving gives it up alike; staying is the popup's close.
#pragma once

#include "engine/core/Callback.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/popups/LevelLossPopups.h"

inline namespace engine {
class Label;
}

namespace Ziriz2 {

class LevelFailedPopup : public zelto::BasePopup {
public:
    static Ref<LevelFailedPopup> Show(tilematch::popups::LevelLossHooks hooks);
    void SetParams(tilematch::popups::LevelLossHooks levelHooks);

    void OnContinueClick();
    void OnContinueAdsClick();
    void TryAgainBtnClick();
    void HomeBtnClick();
    // At the first levels the continue needs no ad.
    static bool IsContinueFree();

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void Reveal();
    // Once per popup: a second tap while it hides is lost.
    bool Answer();

    Ref<Node> continueFreeButton;
    Ref<Node> continueAdsButton;
    Ref<Node> tryAgainButton;
    Ref<Node> homeButton;
    float timePerTween = 0.2f;
    tilematch::popups::LevelLossHooks hooks;
    bool answered = false;
};

class LevelQuitPopup : public zelto::BasePopup {
public:
    static Ref<LevelQuitPopup> Show(tilematch::popups::LevelLossHooks hooks);
    void SetParams(tilematch::popups::LevelLossHooks levelHooks);
    void HomeBtnClick();

    void Describe(Fields& f) override;

private:
    tilematch::popups::LevelLossHooks hooks;
    bool answered = false;
};

} // namespace Ziriz2
