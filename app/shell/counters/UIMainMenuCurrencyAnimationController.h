// Shows cash that has just been won beside the menu's counter. The events of its "play" clip set the pace.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Animator;
class Label;
class Particles;
} // namespace engine

class UIMainMenuCurrencyAnimationController : public Component {
public:
    void Play(int money, Callback<> started = {}, Callback<> completed = {});

    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    void RaiseStart() { onStart(); }
    void PlayParticle();
    void PlayRemoveText();
    void RaiseComplete() { onComplete(); }
    void FitText(bool fit) const;

    // Its own node's unless given.
    Ref<Animator> animator;
    Ref<Label> moneyText;
    Ref<Particles> highlightParticle;
    float removeTextDuration = 0.5f;

    Callback<> onStart;
    Callback<> onComplete;
};
