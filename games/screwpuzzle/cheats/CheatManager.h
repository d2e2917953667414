// The testers' panel inside the screw puzzle: finish, win or lose the stage, stop the timer or cut it to 15 s, play
// another level, set the ladder's step and a booster's stock, and switch the mode's ads off. It is there only under a
// profile with the debug log on; anywhere else it goes away at creation and wires nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Dropdown;
class Label;
class TextField;
} // namespace engine

namespace HZ {

class HZGameplay;

class CheatInputField : public Component {
public:
    void Describe(Fields& f) override;
    void Register(std::function<void(const std::string&)> callback) { onSubmitAction.push_back(std::move(callback)); }

private:
    void OnCreate() override;

    Ref<TextField> inputField;
    Ref<Button> submitBtn;
    std::vector<std::function<void(const std::string&)>> onSubmitAction;
};

class CheatDropdownWithInputField : public Component {
public:
    void Describe(Fields& f) override;
    void Register(std::function<void(int, const std::string&)> callback) {
        onSubmitAction.push_back(std::move(callback));
    }
    void InitDropdownOptions(std::vector<std::string> names);

private:
    void OnCreate() override;

    Ref<Dropdown> dropdown;
    Ref<TextField> inputField;
    Ref<Button> submitBtn;
    std::vector<std::function<void(int, const std::string&)>> onSubmitAction;
};

class CheatManager : public Component {
public:
    void Describe(Fields& f) override;

    void OnCheatBtnClicked();
    void Complete();
    void Win();
    void Loss();
    void ToggleTime();
    void To15s();
    void Restart();
    void SetLevel(const std::string& text);
    void SetWinStreakStep(const std::string& text);
    void SetBoosterQty(int index, const std::string& text);
    void ToggleShowAds();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void Unfollow();
    void RefreshLevel();
    void RefreshStep();
    static bool InPlay();

    Ref<Node> cheatPanel;
    Ref<Button> cheatBtn;
    Ref<Button> completeBtn;
    Ref<Button> winBtn;
    Ref<Button> lossBtn;
    Ref<Button> toggleTimeBtn;
    Ref<Button> to15sBtn;
    Ref<Label> levelText;
    Ref<CheatInputField> setLevelInputField;
    Ref<Button> restartBtn;
    Ref<Label> winStreakStepText;
    Ref<CheatInputField> setWinStreakStepInputField;
    Ref<CheatDropdownWithInputField> setBoosterQtyInputField;
    Ref<Button> toggleAdsBtn;
    Ref<HZGameplay> game;
    bool wired = false;
};

} // namespace HZ
