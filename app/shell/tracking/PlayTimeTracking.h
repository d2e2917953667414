// A level's play time: it counts unscaled seconds while it is enabled and counting, and stands still while time is
// frozen, the app is in the background or any popup is open. It disables itself as it starts.
#pragma once

#include "engine/scene/Component.h"

namespace Ziriz2 {

class PlayTimeTracking : public Component {
public:
    float PlayTime() const { return playTime; }

    // From 0; counting and enabled.
    void StartCount();
    // Counting and enabled, from where it stopped.
    void ContinueCount();
    // Not counting, disabled.
    void EndCount();
    void ResetCount() { playTime = 0; }

    void Describe(Fields& f) override;

    float playTime = 0;
    bool isCounting = false;
    bool appPausing = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override { appPausing = paused; }

    bool IsPaused() const;
};

} // namespace Ziriz2
