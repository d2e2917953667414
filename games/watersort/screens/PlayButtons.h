// The buttons that start a ladder or a level and open the menus of the mode's screens, with the level labels they
// carry: each label reads the saved level counted from the end of the teaching group, and follows it while shown.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "framework/core/maths/Range.h"
#include "games/watersort/rules/LevelData.h"
#include "games/watersort/widgets/GameButtons.h"

inline namespace engine {
class Button;
class Label;
class SkeletonAnimation;
} // namespace engine

namespace CoreKavo {

// The water streak's play: the level at once; in the money streak, the free ladder's intro.
class ButtonPlayWaterSort : public BaseGameButton {
public:
    void Describe(Fields& f) override;
    void OnButtonClicked() override;
    void UpdateText();

    int levelStatId = 0;
    Ref<Label> txtLevel;
    std::string prefixLevel = "Level ";

private:
    void OnEnable() override;
    void OnDisable() override;
};

// The main screen's menu: the water streak's own, or the hub's settings in the money streak.
class ButtonSettingMain : public BaseGameButton {
public:
    void OnButtonClicked() override;
};

// Opens the level-play popup; shows the mark of the saved level's difficulty, none when it has no configuration.
class UIOpenLevelPlayButton : public BaseGameButton {
public:
    struct Data {
        void Describe(Fields& f);

        Difficulty difficulty = Difficulty::Normal;
        Ref<Node> gameObject;
    };

    void Describe(Fields& f) override;
    void OnButtonClicked() override;
    void Refresh();

    std::vector<Data> items;

private:
    void OnEnable() override;
};

// The lobby's play: its figure idles, is pushed, and the level starts.
class UIPlayButton : public Component {
public:
    void Describe(Fields& f) override;
    void OnClick();
    void Refresh();

    Ref<SkeletonAnimation> buttonSkeleton;
    Ref<Label> levelText;
    Ref<Button> playButton;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The level-play popup's play: the free ladder, then `onPlay`. It punches now and then, a random wait apart.
class UIPlayGameButton : public BaseGameButton {
public:
    void Describe(Fields& f) override;
    void OnButtonClicked() override;
    void PlayIdle();
    void KillIdle();
    bool IsIdling() const { return idleTween.IsActive(); }

    Vec3 punchScale{0.4f, 0.2f, 0};
    float duration = 1;
    int vibrato = 4;
    float elasticity = 1;
    zelto::Range loopDelayRange{3, 6};
    Signal<> onPlay;

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween idleTween;
};

// A play button's level label; what the button does is bound in the layout.
class UIWaterSortMainPlayButton : public Component {
public:
    void Describe(Fields& f) override;
    void Refresh();

    Ref<Label> levelText;
    Ref<Button> playButton;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace CoreKavo
