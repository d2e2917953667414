// The rung list: a compact column of the ladder's amounts with a marker on the rung being played. The in-game rung
// panel plays it at the start of a resumed level, and the result popup walks its marker to the rung paid.
#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

inline namespace engine {
class CanvasGroup;
class Image;
class Label;
class Particles;
} // namespace engine

namespace tevrinquass {

// One row of the list. Its looks are the alphas of five images: the passed background, the tick, the marker of the
// rung being played, a flash and the safe rung's flash. A fade from a to b starts at a.
class UIMilestone : public Component {
public:
    void Describe(Fields& f) override;

    // A safe rung reads "$ amount" in gold, with its own passed and marker sprites; without a rung the row hides.
    void SetMilestone(const MilestoneData* data);
    // No rung: "$ 0", not safe, every look off.
    void SetNone();
    void ResetAll();
    void SetCompleteMilestone(bool immediate);
    void SetEnableProgressImmediate(bool enable);
    // The marker fades in or out over 0.4 s, taking over from a fade under way.
    void SetEnableProgress(bool enable);
    // The marker fades in over 0.5 s, or from 1 down to 0.1 over 0.5 s and then off.
    void SetEnableNotifyByDotween(bool enable);
    // The marker blinks (in and out over 0.5 s each), after the passed look when `isCompleted`.
    void SetHightLightNotifyByDotween(bool isCompleted);
    // Every look off, then the flash from 1 to 0.1 over 1 s after 0.2 s.
    void HightLightImage();
    void HightLightAnchor(bool immediate);
    void PlayVFX(bool enable);
    void SetAlpha(float alpha);
    // Stops every fade of the row and of its images, and its pulse.
    void KillTweens();

    const MilestoneData* Data() const { return milestoneData; }
    bool IsAnchorPoint = false;

private:
    static void Fade(const Ref<Image>& image, float from, float to, float seconds);
    static void Show(const Ref<Image>& image, float alpha);

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> milestoneText;
    Ref<Image> hightLightImage;
    Ref<Image> hightLightAnchorImage;
    Ref<Image> progressImage;
    Ref<Image> doneImage;
    Ref<Image> checkImage;
    Sprite doneSpriteNormal;
    Sprite doneSpriteAnchor;
    Sprite progresspriteNormal;
    Sprite progresspriteAnchor;
    Ref<Particles> particleSystem;
    const MilestoneData* milestoneData = nullptr;
};

// The list: one row per rung of the longest ladder, filled with the running ladder's rungs.
class MilestoneReward : public Component {
public:
    void Describe(Fields& f) override;

    // One row per rung of the longest ladder, each given its rung and every look off.
    void SpawnMilestones();
    void Init() { SpawnMilestones(); }
    // The mode's rungs in the rows below its count, the rows above hidden; 0.05 s later the top canvas's rung display
    // takes the size of row 0.
    void ResetMilestone(MoneyModeEnum moneyMode);
    Ref<UIMilestone> GetMilestoneByIndex(int index) const;
    // Only the row at `index` modulo the row count carries the marker; without `enable` none does.
    void EnableProgressImg(bool enable, int index);
    // At once, or walked: up, passing each row in 0.1 s steps and leaving the last pulsing; down, blinking each row in
    // 0.25 s steps.
    void MoveImageProgress(int index, bool immediate);
    void EnableCurrentProgress(bool enable);
    void SetCurrentIndex(int index) { currentIndex = index; }
    int CurrentIndex() const { return currentIndex; }
    void Refresh();
    // A flash runs up the rows 0.1 s apart; then the safe rungs flash 0.5 s apart.
    void PlayInitHightLight();
    // The same with a 3.9 s pause, each safe rung voiced as it flashes.
    void PlayInitHightLightWithSound();
    // Each row back to its size, its fades and its pulse stopped, the walk of the marker too.
    void StopRows();
    int RowCount() const { return static_cast<int>(uIMilestones.size()); }

    static constexpr float stepUpSeconds = 0.1f;
    static constexpr float stepDownSeconds = 0.25f;

private:
    void OnDisable() override;
    Routine MoveMarker(int target);
    Routine SweepHighlights(float pause, bool voiced);

    Template<UIMilestone> uIMilestonePrefab;
    Ref<Node> parentTransform;
    std::vector<Ref<UIMilestone>> uIMilestones;
    int currentIndex = 0;
    const std::vector<MilestoneData>* MilestoneDatas = nullptr;
    MoneyModeEnum moneyMode = MoneyModeEnum::M500K;
    RoutineHandle routine;
};

// The in-game rung panel: at the start of a level that was not started from the menu or the ladder, its frame pops
// in, the marker stands on the rung last passed and climbs to the one played for, and the frame goes (2.5 s).
class MilestoneGameplay : public Component {
public:
    void Describe(Fields& f) override;

    Tween StartAdventure();
    // The rung of the row of the rung being played.
    const MilestoneData* GetMilestoneData() const;
    static constexpr float TotalTime = 2.5f;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Node> overlay;
    Ref<MilestoneReward> milestoneReward;
};

} // namespace tevrinquass
