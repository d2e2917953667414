// A won level whose reward is still to come: kept in its own record, and offered again by a popup that pays it or
// lets it go.
#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace Match3 {

struct LevelBackupData {
    void Describe(Fields& f);
    int level = 0;
    int star = 0;
};

class UserBackupSaveData : public zelto::BaseUserData {
public:
    static Ref<UserBackupSaveData> Ins();
    void Describe(Fields& f) override;

    bool HaveLevelCompleted() const { return lastLevelCompleted.has_value(); }
    // The latest won level replaces any earlier one.
    void AddLevelCompleted(int level, int star);
    void RemoveLevelCompleted();

    std::optional<LevelBackupData> lastLevelCompleted;
};

class ContinueLastLevelPopup : public zelto::BasePopup {
public:
    // `onContinue` hears true once the reward is taken, false once it is let go.
    static Ref<ContinueLastLevelPopup> Show(Callback<bool> onContinue = {});
    void SetParams(Callback<bool> onContinue);
    void Describe(Fields& f) override;

    void HandleContinue();
    void HandleQuit();

    Ref<Button> continueButton;
    Ref<Button> quitButton;
    Ref<Label> levelText;
    Ref<Label> starText;
    std::string levelPrefix = "Continue Level ";
    LevelBackupData lastLevelCompleted;

private:
    void OnShow() override;
    Callback<bool> onContinue;
    // One answer a showing: a second tap would pay the level twice.
    bool answered = false;
};

} // namespace Match3
