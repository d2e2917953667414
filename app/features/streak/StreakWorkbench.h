// Plays a mini-game's part in the scene "Streak": it starts runs, wins and loses levels, and says what would be paid.
#pragma once

#include <string_view>

#include "app/features/streak/StreakStatusInfo.h"

namespace Feature::Streak {

class StreakWorkbench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OpenTier(int tier);
    void Win();
    void Lose();
    void SkipToTop();
    void AskToContinue();

    void Climb();
    void Settle(int money);
    void SettleThreshold();
    void Report(std::string_view text);
    Callback<> Reporting(std::string_view text);

    Ref<StreakStatusInfo> statusInfo;
    Ref<Label> report;
    // The buttons that need a run.
    Ref<Node> runControls;
};

} // namespace Feature::Streak
