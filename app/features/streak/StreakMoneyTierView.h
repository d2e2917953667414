// One rung of the money ladder: its amount, over one of five looks that fade into each other.
#pragma once

#include <optional>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

inline namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Label;
class Particles;
} // namespace engine

namespace Feature::Streak {

class StreakMoneyTierView : public Component {
public:
    int Money() const { return money; }
    // A safe rung.
    bool IsSpecialTier() const { return isSpecialTier; }
    void SetMoney(int amount, bool special);
    // Shows what the run would pay if it ended now, and says whether that is anything.
    bool SetMoneyToThreshold();
    // Gives the current and the claimed look the sprites of a safe or an ordinary rung.
    void UpdateCustomSprites();

    void SetIdle(bool instant);
    void SetHighlight(bool instant);
    void SetFail(bool instant);
    void SetClaimed(bool instant);
    // With `doAnim` the row is drawn over its neighbours, and pulses until its look changes.
    void SetCurrent(bool doAnim, bool instant);
    void StopScale();

    // The whole row. Its fades run on unscaled time.
    void SetAlpha(float alpha);
    void DOFade(float endValue, float duration);
    void FadeToFull(float duration) { DOFade(1, duration); }

    void PlayEffect();
    void StopEffect();

    // Climbs into `row`, a row that another canvas draws (1 s, moving with `move`, growing out-quad): for the climb
    // this row is handed to that canvas where it stands on the screen, at the size it shows, and drawn over all that
    // canvas holds, and it lands on the row at the row's own size. As the climb ends or is stopped it goes back to its
    // own parent at its own size, where it stands on the screen and at the height it shows; when that parent has gone,
    // it goes too. Without a canvas for `row` it only moves over it.
    Tween ClimbInto(const Node& row, Ease move = Ease::InOutQuint);
    // Ends a climb under way, as above.
    void EndClimb();

    void Describe(Fields& f) override;

    // Of the changes of look that aren't instant.
    float fadeDuration = 1;

private:
    void OnCreate() override;

    void SetLook(const Ref<Image>& look, bool instant);
    void TransitionTo(const Ref<Image>& next, bool instant, const Callback<>& onComplete);
    void FadeImage(const Ref<Image>& image, float alpha, bool instant, const Callback<>& onComplete = {}) const;
    void SetRaised(bool raised);
    void StartPulse();
    void ResetLabels();
    std::vector<Ref<Image>> GetAllImages() const;

    int money = 0;
    bool isSpecialTier = false;
    Ref<CanvasGroup> tierCanvasGroup;
    Ref<Canvas> canvas;
    // What pulses.
    Ref<Node> container;
    Ref<Image> active;
    Ref<Image> current;
    Ref<Image> highlight;
    Ref<Image> claimed;
    Ref<Image> fail;
    Ref<Image> checkIcon;
    Ref<Label> moneyText;
    Ref<Label> specialMoneyText;
    Sprite normalClaimedSprite;
    Sprite normalCurrentSprite;
    Sprite highlightClaimedSprite;
    Sprite highlightCurrentSprite;
    Ref<Particles> uiShowEffect;

    // Where a climbing row came from.
    struct Home {
        Ref<Node> parent;
        int index;
        Placement placement;
    };
    std::optional<Home> home;
    Tween climb;

    Tween scaleTween;
    Vec3 baseScale{1};
    Ref<Image> visibleImage;
};

} // namespace Feature::Streak
