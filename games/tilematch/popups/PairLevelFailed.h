// The pair mode's level lost by time, "Match_LevelFailed": go on after an ad (free at the first levels) or for Cash,
// each adding the bonus seconds, or give up, which ends the level and lets the fail ladder settle a run. And
// "Match_LevelQuit", the settings' way home from a level: leaving gives it up alike; staying is the popup's close.
#pragma once

#include "engine/core/Callback.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/popups/LevelLossPopups.h"

inline namespace engine {
class Label;
}

namespace Ziriz2 {

class UIRewardAdsSkipLevel;

class LevelFailedPopup : public zelto::BasePopup {
public:
    static Ref<LevelFailedPopup> Show(tilematch::popups::LevelLossHooks hooks);
    void SetParams(tilematch::popups::LevelLossHooks levelHooks);

    void ContinueAdsBtnClick();
    void ContinueFreeBtnClick();
    void ContinueCashBtnClick();
    void GiveUpClick();
    // The Cash that the continue costs.
    static int Price();
    // At the first levels the continue needs no ad.
    static bool IsContinueFree();

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    // Once per popup: a second tap while it hides is lost.
    bool Answer();
    void GoOn();

    Ref<Node> continueAds;
    Ref<Node> continueFree;
    Ref<Node> continueCash;
    Ref<Node> giveupButton;
    Ref<Label> costText;
    // The offer to skip a level lost often.
    Ref<UIRewardAdsSkipLevel> uIRewardAdsSkipLevel;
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
