// The triple mode's fortune path: three nodes climbed one won level at a time, a bar of the climb, and a chest at the
// top, taken in turn from the settings and paid with its first rewards the first time. "FortunePath" shows it.
#pragma once

#include <vector>

#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/fortune/FortuneRules.h"
#include "games/tilematch/shell/MatchSaveData.h"

inline namespace engine {
class Label;
class ProgressBar;
} // namespace engine

namespace Match3::Feature::Fortune {

class FortuneHandler : public Component {
public:
    // Moves the bar to the climb; at the top the chest opens and the path goes on.
    void SetProgress();
    void SetFortuneRewards();

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void SetLastProgress();

    Ref<ProgressBar> progressBar;
    std::vector<Ref<Label>> nodes;
    bool showProgress = false;
};

// Takes the next chest, pays it with the path's next top in one save, and shows it.
void CheckFortuneReward();
// A new day starts the path again; once its deadline has passed.
void ResetFortunePath();
// The climb starts again as after a lost run; saved.
void ResetFortuneOnLoss();
// The same for either mode's record.
void ResetFortuneOnLoss(tilematch::fortune::Fork fork, tilematch::shell::MatchSaveRecord& save);

class FortunePathPopup : public zelto::BasePopup {
public:
    static Ref<FortunePathPopup> Show();
    void SetParams() {}
    // To the level: the life shop without lives, else the pre-level popup.
    void PlayBtnClick();
    void Describe(Fields& f) override;

private:
    void OnShow() override;

    Ref<Label> levelText;
};

class UIFortuneButton : public Component {
public:
    void ButtonHandler() { FortunePathPopup::Show(); }
    void Describe(Fields& f) override;
};

} // namespace Match3::Feature::Fortune
