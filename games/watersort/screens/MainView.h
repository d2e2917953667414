// The mode's main screen: the cash, the level, and the choice of a money ladder (free, after an ad, bought). When it
// shows it picks up a run left open: a won rung not taken, a lost run not settled, or a run that goes on.
#pragma once

#include "games/watersort/screens/BaseViewExt.h"

namespace Feature::Streak {
class StreakPopup;
}

inline namespace engine {
class Label;
}

namespace CoreKavo {

class MainView : public BaseViewExt {
public:
    static Ref<MainView> Ins() { return instance; }
    static bool IsInMain() { return isInMain; }
    // Sends "BackToMain".
    static void Show();

    void Describe(Fields& f) override;

    void OnNormalPlayClick();
    void OnRewardAdsPlayDone();
    void OnIAPPlayClick();
    void PlayBtnClick();
    void BackBtnClick();
    // The water streak's tube, to look at and claim from.

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    // A bought ladder has started (the purchase listener's doing): its popup opens.
    void OnPurchaseCompleted();
    void OnPurchaseFailed();
    void OnShow() override;
    void OnHide() override;
    void CheckOpenRun();
    void UpdateTexts();
    // Whether a tap may start a run: one a showing, and none once home is tapped.
    bool Starting();

    static inline Ref<MainView> instance;
    Ref<Feature::Streak::StreakPopup> ladderBeforePurchase;
    static inline bool isInMain = false;

    Ref<Label> txtCash;
    Ref<Label> txtLevel;
    Ref<Node> normalStreakNode;
    Ref<Node> customStreakNode;
    Ref<Node> waterStreakButton;
    // Reward bursts switched off while the water streak is open, switched on again when it hides.
    bool started = false;
    bool leaving = false;
};

} // namespace CoreKavo
