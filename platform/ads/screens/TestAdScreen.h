// A full-screen test ad. It runs on real time, since the game is frozen behind it.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
class ProgressBar;
} // namespace engine

namespace platform {

class TestAdScreen : public Component {
public:
    static constexpr float RewardSeconds = 3;
    static constexpr float MaxCountedFrameSeconds = 0.1f;

    // Any ad can be closed at once, but a rewarded one pays only when it has been watched to its end.
    static Ref<TestAdScreen> Open(bool rewarded);

    void Describe(Fields& f) override;

    Event<> onClicked;
    Event<> onRewardEarned;
    Event<> onClosed;

private:
    void OnUpdate() override;
    void CountDown();
    void Close();

    Ref<Node> rewardRow;
    Ref<ProgressBar> progress;
    Ref<Label> status;
    Ref<Node> earnedMark;
    bool isCounting = false;
    float watched = 0;
};

} // namespace platform
