// A tween authored in a template, with any `more` beside it. It can be played again and again.
#pragma once

#include <vector>

#include "engine/motion/tweens/TweenRecipe.h"
#include "engine/scene/Signal.h"

inline namespace engine {

class TweenAnimation : public Component {
public:
    // Goes on from where it was paused.
    void Play();
    void Restart();
    void RestartById(const std::string& id);
    void PlayForwards();
    void PlayBackwards();
    void Pause();
    // To the starting pose, paused.
    void Rewind();
    void Complete();
    void Kill();

    // Of one loop of the first tween, without its delay.
    float Duration() const { return recipe.duration; }
    // The wait of the first tween before it starts, from its next restart on.
    float Delay() const { return recipe.delay; }
    void SetDelay(float seconds);
    bool IsPlaying() const;
    // Whether it restarts each time it is enabled.
    void SetAutoPlay(bool value) { autoPlay = value; }

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    // When the first tween completes.
    Signal<> onComplete;

private:
    void OnEnable() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Kill(); }

    const TweenRecipe& RecipeAt(size_t index) const { return index == 0 ? recipe : more[index - 1]; }
    // Makes, paused, those that don't exist yet or have been killed.
    const std::vector<Tween>& Tweens();

    TweenRecipe recipe;
    std::vector<TweenRecipe> more;
    bool autoPlay = true;
    std::vector<Tween> tweens;
};

} // namespace engine
