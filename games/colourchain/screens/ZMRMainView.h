// The colour chain's menu: the title, the cash, and the four ladders (free, after a rewarded ad, and the two bought
// packs). On its first show in a run of the app it reopens a saved ladder run, or the prize a lost run still owes; on
// every show a run left from its ladder stays in sight as Continue, so that a bought ladder is never lost from view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/motion/Routine.h"
#include "framework/ui/popups/BaseView.h"

inline namespace engine {
class Label;
class SkeletonAnimation;
} // namespace engine

namespace ZMR {

class ZMRMainView : public zelto::BaseView {
public:
    void Describe(Fields& f) override;

    void OnStreakModeBtnClick(int modeNum);
    void OnFreeModeClick() { OnStreakModeBtnClick(0); }
    // The rewarded ad's grant.
    void OnRewardedModeClick() { OnStreakModeBtnClick(1); }
    void PlayMode16_10Mil() { OnStreakModeBtnClick(2); }
    void PlayMode24_10Mil() { OnStreakModeBtnClick(3); }
    // Back to the ladder of the run in hand.
    void OnContinueBtnClick();
    // "$5M", "$500K": a ladder's top prize as its button names it.
    static std::string ShortMoney(int64_t money);
    // Forgets the saved run and every count of the session.
    void DiscardSavedStreak();
    void OnHomeBtnClick();
    void OnSettingBtnClick();
    // A ladder pack bought: the larger one starts mode 3, the smaller mode 2. Any other product starts nothing.
    void PurchaseCompleted();

    // Once per run of the app, whatever the view's life.
    static inline bool isFirstLoad = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void ResumeSavedStreak();
    void ShowHeldRun();
    void UpdateCash();
    Routine AnimateTitleText();
    // An endless swing of a light about its hanging point: a random angle and pace, to a random side first.
    void StartLightSequence(Node& light);

    Ref<SkeletonAnimation> titleAnim;
    Ref<Label> cashText;
    Ref<Node> continueButton;
    Ref<Label> continueCaption;
    std::vector<Ref<Node>> lights;
    RandomStream lightRandom{11};
    bool leaving = false;
};

} // namespace ZMR
