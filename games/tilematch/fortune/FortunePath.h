// The fortune path of both matching modes: a short track of numbered nodes over a bar that fills with won levels, a
// chest at each top, taken in turn from the settings and paid with its first rewards the first time each day, and a
// countdown to the daily restart. "FortunePath" shows it. The triple mode climbs one node per won level; the pair mode
// keeps the same path and its resets, and nothing of its play moves it on.
#pragma once

#include <vector>

#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/fortune/FortuneRules.h"
#include "games/tilematch/fortune/FortuneTrack.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

inline namespace engine {
class Label;
}
namespace tilematch::shell {
class MatchSaveRecord;
}
namespace Match3 {
struct FortuneConfig;
struct FortuneReward;
} // namespace Match3
namespace zelto {
class UICountDownTime;
}

namespace tilematch::fortune {

// What differs between the two modes' paths.
struct PathMode {
    Fork fork;
    shell::MatchSaveRecord* (*save)();
    // The mode's level, as the popup shows it.
    int (*level)();
    const std::vector<Match3::FortuneConfig>& (*chests)();
    // The timer id of the daily restart.
    int timerId;
    // The popup's play: the pre-level popup, or the life shop without lives.
    void (*play)();
    // Shows a chest already credited; `bigChest` when the bar was past the share of the bigger look.
    void (*showChest)(const Match3::FortuneConfig& chest, const std::vector<Match3::FortuneReward>& paid, bool first,
                      bool bigChest);
};

// The path's state of the mode's record, and back; `Keep` saves at once or marks the record for the next save as the
// mode does.
FortuneState Load(const PathMode& mode);
void Keep(const PathMode& mode, const FortuneState& state, bool saveNow);

// The rewards a chest pays now: its first rewards while it has not paid them today, else its normal ones at the remote
// amount; the pair's first reward reads its amount from the remote key of the chest's id.
std::vector<Match3::FortuneReward> ChestRewards(const PathMode& mode, const Match3::FortuneConfig& chest,
                                                const FortuneState& state, bool& first);

// Takes the next chest, credits it with the path's next top in one save, and shows it. None without chests.
void CheckFortuneReward(const PathMode& mode, float barPercent);
// A new day starts the path again, once a passed deadline; none while the last restart's deadline is on its way.
void RefreshFortunePath(const PathMode& mode);
// The same for a record that is being made or read.
void RefreshFortunePath(const PathMode& mode, shell::MatchSaveRecord& save);
// The climb starts again as after a lost run.
void ResetWhenLose(const PathMode& mode);

class FortuneHandlerBase : public Component {
public:
    // Moves the bar to the climb; at the top the chest opens and the path goes on.
    void SetProgress();
    void SetFortuneRewards();
    void SetRewardDetail();
    // After 2 s, every node's opened look again.
    void SetRewardStatus();

    void Describe(Fields& f) override;

    float progressDuration = 0.3f;
    int customIndex = ShortPath;
    bool showProgress = false;

protected:
    explicit FortuneHandlerBase(const PathMode& mode) : mode(mode) {}
    void OnEnable() override;
    void OnStart() override;
    void SetLastProgress();
    // The place of the next chest of the cycle; a finished cycle forgets its chests in memory only.
    int PeekPlace();

    virtual int NodeCount() const = 0;
    virtual void LabelNode(int index, int streak) = 0;
    virtual void RefreshNode(int index) = 0;
    virtual void PreviewNodes() = 0;
    virtual float BarPercent() const = 0;
    virtual void ShowBar(float percent) = 0;
    virtual void AnimateBar(float percent, float duration) = 0;

    const PathMode& mode;
};

template <class Node, class Bar>
class FortuneHandlerOf : public FortuneHandlerBase {
public:
    void Describe(Fields& f) override {
        FortuneHandlerBase::Describe(f);
        f.Optional("rewards", rewards);
        f.Optional("uIProgressBar", uIProgressBar);
    }

    std::vector<Ref<Node>> rewards;
    Ref<Bar> uIProgressBar;

protected:
    using FortuneHandlerBase::FortuneHandlerBase;
    int NodeCount() const override { return static_cast<int>(rewards.size()); }
    void LabelNode(int index, int streak) override {
        if (const Ref<Node>& node = rewards[static_cast<size_t>(index)]) node->SetFortuneIndex(streak);
    }
    float BarPercent() const override { return uIProgressBar ? uIProgressBar->Percent() : 0; }
    void ShowBar(float percent) override {
        if (uIProgressBar) uIProgressBar->SetPercent(percent);
    }
    void AnimateBar(float percent, float duration) override {
        if (uIProgressBar) uIProgressBar->SetPercent(percent, duration, 0, {});
    }
};

class FortunePathPopupBase : public zelto::BasePopup {
public:
    void SetParams() {}
    // To the level: the life shop without lives, else the pre-level popup.
    void PlayBtnClick();
    void Describe(Fields& f) override;

protected:
    explicit FortunePathPopupBase(const PathMode& mode) : mode(mode) {}
    void OnShow() override;
    const PathMode& mode;
    Ref<Label> levelText;
};

// The countdown to the daily restart, which it runs first when it shows.
class FortuneTimeBase : public Component {
public:
    void SetFortuneTime();
    void Describe(Fields& f) override;

protected:
    explicit FortuneTimeBase(const PathMode& mode) : mode(mode) {}
    void OnEnable() override;
    const PathMode& mode;
    Ref<zelto::UICountDownTime> uICustomCountDown;
};

// The popup kept while it lives (a closed popup is gone): a second show while it is up opens no other.
template <class Self>
class FortunePathPopupOf : public FortunePathPopupBase {
public:
    static Ref<Self> Show() {
        if (ins) return ins;
        ins = ShowWithParamsAndMethod<Self>("FortunePath", zelto::PopupShowMethod::QUEUE);
        return ins;
    }
    static void Dismiss() {
        if (ins) ins->Hide();
        ins = nullptr;
    }
    static inline Ref<Self> ins;

protected:
    using FortunePathPopupBase::FortunePathPopupBase;
};

} // namespace tilematch::fortune

namespace Match3::Feature::FortunePath {

const tilematch::fortune::PathMode& PathModeOf();

class FortuneHandler
    : public tilematch::OfModeTable<tilematch::fortune::FortuneHandlerOf<UIFortuneReward, UIFortunePathProgressBar>,
                                    PathModeOf> {
private:
    void RefreshNode(int index) override;
    void PreviewNodes() override;
};

class FortunePathPopup
    : public tilematch::OfModeTable<tilematch::fortune::FortunePathPopupOf<FortunePathPopup>, PathModeOf> {};

class UIFortuneTime : public tilematch::OfModeTable<tilematch::fortune::FortuneTimeBase, PathModeOf> {
public:
    void ResetFortunePath() { tilematch::fortune::RefreshFortunePath(mode); }
    static void ResetWhenLose() { tilematch::fortune::ResetWhenLose(PathModeOf()); }
};

// The triple home's way to the path; the path has no unlock level.
class UIFortuneButton : public Component {
public:
    void ButtonHandler() { FortunePathPopup::Show(); }
    void Describe(Fields& f) override;
};

} // namespace Match3::Feature::FortunePath

namespace Ziriz2::Feature::FortunePath {

const tilematch::fortune::PathMode& PathModeOf();

class FortuneHandler
    : public tilematch::OfModeTable<tilematch::fortune::FortuneHandlerOf<UIFortuneReward, UIFortunePathProgressBar>,
                                    PathModeOf> {
private:
    void RefreshNode(int index) override;
    void PreviewNodes() override;
};

class FortunePathPopup
    : public tilematch::OfModeTable<tilematch::fortune::FortunePathPopupOf<FortunePathPopup>, PathModeOf> {};

class UIFortuneTime : public tilematch::OfModeTable<tilematch::fortune::FortuneTimeBase, PathModeOf> {};

// The pair path's resets, kept by the mode rather than by its countdown.
struct FortunePathManager {
    static void RefreshFortunePath() { tilematch::fortune::RefreshFortunePath(PathModeOf()); }
    // The pair record starts its path's day when it is made or read.
    static void InitFortuneData(tilematch::shell::MatchSaveRecord& save) {
        tilematch::fortune::RefreshFortunePath(PathModeOf(), save);
    }
    static void ResetWhenLose() { tilematch::fortune::ResetWhenLose(PathModeOf()); }
};

// The pair home's feature button of the path: it has no unlock level.
class UIFortuneButton : public Feature::UIBaseFeatureButton {
public:
    UIFortuneButton() : UIBaseFeatureButton(static_cast<int>(FeatureUnlock::None)) {}
    void ButtonHandler() override;
    void Describe(Fields& f) override;
};

} // namespace Ziriz2::Feature::FortunePath
