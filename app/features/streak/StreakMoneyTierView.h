// One rung of the money ladder: its amount, over one of five looks that fade into each other.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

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

    Tween scaleTween;
    Vec3 baseScale{1};
    Ref<Image> visibleImage;
};

} // namespace Feature::Streak
