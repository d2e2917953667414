// The warning that a lost or quit level breaks the fortune path's run: the ways to go on with the level (an ad, free
// below the ad level, throw-out boosters after a full tray, or coins), or leave it.
#pragma once

#include "engine/motion/Routine.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

namespace Match3::Feature::FortunePath {

class LoseFortunePopup : public zelto::BasePopup {
public:
    static Ref<LoseFortunePopup> Show(bool isFail);
    static Ref<LoseFortunePopup> Show(bool isFail, bool isOutBox);
    static void Dismiss();

    void SetParams() {}
    void ShowLevelFail(bool fail);
    void HomeBtnClick();
    void OnBackButtonClick();
    void ContinueCoinBtnClick();
    void ContinueBooster();
    void ContinueAdsBtnClick();
    void ContinueNoAdsBtnClick();
    void UpdateUI();
    void BuyThrowOutHandle();
    int Cost() const;

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    Routine Buttons();
    // Hides every popup, then empties the tray or adds time, and reports the continue.
    void Continue(const char* source);

    static inline Ref<LoseFortunePopup> ins;

    Ref<Node> homeButton;
    Ref<Node> continueAds;
    Ref<Node> continueNoAds;
    Ref<Node> continueBooster;
    Ref<Node> continueGold;
    Ref<Label> costText;
    float _timePerTween = 0.2f;
    bool isFail = false;
    bool isOutBox = false;
    bool continued = false;
};

} // namespace Match3::Feature::FortunePath
