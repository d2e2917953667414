// The workbench's stand-in for the mode's shell: keeps the level in memory, starts the first one, and on the
// level-end hooks says so in the log and the status line and plays on after a moment.
#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "games/watersort/play/WaterSortShell.h"
#include "games/watersort/widgets/UILevelDifficulty.h"

namespace CoreKavo {

class WaterSortBench : public Component, public WaterSortShell {
public:
    void Describe(Fields& f) override;

    void ShowCompleteStreak(Callback<> onAutoClaim, Callback<> onAction) override;
    void ShowCompleteLevelPopup(int level, float comboScore) override;
    void ShowFailedLevelPopup() override;
    void ShowFailedLevelWSPopup(Callback<> onTryAgain, Callback<> onHome) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Say(std::string_view text);
    // As the in-game view does: the badge follows the level label.
    void OnUpdateLevel();

    int level = 1;
    float nextDelay = 1.5f;
    Ref<Label> statusLabel;
    Ref<UILevelDifficulty> difficulty;
};

} // namespace CoreKavo
