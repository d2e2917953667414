// The piggy bank's collection: coins fly along a path into the safe and the bank counts them up; on a full bank they
// bounce off. The coins are in the bank before they fly.
#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
class ProgressBar;
} // namespace engine

namespace Match3 {
struct PiggyConfig;
class UIPoolingObjects;
} // namespace Match3

namespace Match3::Feature::Piggy {

class PiggyCollectPopup : public zelto::BasePopup {
public:
    // Adds `piggyRewardValue` coins to the bank; `sequence`, when given, waits while the popup shows.
    static Ref<PiggyCollectPopup> Show(int piggyRewardValue, Tween sequence = {});
    // A won level's coins for the bank, flown in once the bank is on the home and has room; null when it is not.
    static Ref<PiggyCollectPopup> ShowForWin(int coins);
    // Hides the open one and forgets it.
    static void Dismiss();

    void SetParams(int value, Tween paused);

    void Describe(Fields& f) override;

    Callback<> onWillHide;

private:
    void OnShow() override;
    void OnWillHide() override;
    void OnHide() override;
    void OnDestroy() override;
    void InitUI();
    void GetPathArray();
    void UpdateProgress(float duration, float delay);
    void ShowAnimation();
    Routine PlayCoinAnimation();
    void CheckPiggyValue(const Ref<Node>& coin);

    static inline Ref<PiggyCollectPopup> ins;

    Ref<Label> piggyValueText;
    Ref<ProgressBar> piggyProgressor;
    Ref<Node> piggyIconGroup;
    Ref<Label> minNode;
    Ref<Label> maxNode;
    Ref<Node> effectCompleteGroup;
    Ref<UIPoolingObjects> uiPoolingObjects;
    std::vector<Ref<Node>> movePoints;
    Tween sequence;
    // The level when the show began.
    const PiggyConfig* piggyConfig = nullptr;
    float lastPiggyValue = 0;
    std::vector<Vec3> pathArr;
    int piggyRewardValue = 0;
};

} // namespace Match3::Feature::Piggy
