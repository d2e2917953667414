/*
 * Plays a set of tweens that are built on demand from authored recipes, with `recipe` at index 0
 * and `more` after it. Play, Restart, PlayForwards and Rewind go through Tweens(), which builds
 * whatever is missing first. PlayBackwards, Pause, Complete and Kill walk the cached list as it
 * stands, so they do nothing before the first build.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(TweenAnimation);

void TweenAnimation::Describe(Fields& f) {
    Component::Describe(f);
    recipe.Describe(f);
    f.Optional("more", more);
    f.Optional("autoPlay", autoPlay);
    f.Optional("onComplete", onComplete);
    f.Action("Play", &TweenAnimation::Play);
    f.Action("Restart", &TweenAnimation::Restart);
    f.Action("RestartById", &TweenAnimation::RestartById);
    f.Action("PlayForwards", &TweenAnimation::PlayForwards);
    f.Action("PlayBackwards", &TweenAnimation::PlayBackwards);
    f.Action("Pause", &TweenAnimation::Pause);
    f.Action("Rewind", &TweenAnimation::Rewind);
}

void TweenAnimation::Validate(Problems& problems) {
    // Building the tweens is the test itself. Kill then ends them, so the next call of Tweens()
    // makes fresh ones.
    if (!std::ranges::all_of(Tweens(), &Tween::IsActive)) problems.Add("the target has nothing to fade or tint");
    Kill();
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

const std::vector<Tween>& TweenAnimation::Tweens() {
    tweens.resize(more.size() + 1);
    for (size_t index = 0; index < tweens.size(); ++index) {
        // Paused at birth, so that the calling method alone decides how it moves.
        if (!tweens[index]) tweens[index] = RecipeAt(index).Start(GetNode()).Kept().Pause();
    }
    // Set on every call, as the first tween may just have been remade. The list holds at least one
    // tween here, even when `more` is empty.
    tweens.front().OnComplete(this, [this] { onComplete(); });
    return tweens;
}

void TweenAnimation::SetDelay(float seconds) {
    // The list is empty until the first build, when front() would be undefined. Tweens from `more`
    // keep their own delays.
    recipe.delay = seconds;
    // Made again, with the new delay, when it is next played.
    if (!tweens.empty()) tweens.front().Kill();
}

void TweenAnimation::Play() {
    for (const Tween& tween : Tweens()) tween.Play();
}

void TweenAnimation::Restart() {
    for (const Tween& tween : Tweens()) tween.Restart();
}

void TweenAnimation::RestartById(const std::string& id) {
    for (size_t index = 0; index <= more.size(); ++index) {
        // Ids are compared on the recipes, so nothing is built without a match. Recipes that share
        // an id all restart.
        if (RecipeAt(index).id == id) Tweens()[index].Restart();
    }
}

void TweenAnimation::PlayForwards() {
    for (const Tween& tween : Tweens()) tween.PlayForwards();
}

void TweenAnimation::PlayBackwards() {
    for (const Tween& tween : tweens) tween.PlayBackwards();
}

void TweenAnimation::Pause() {
    for (const Tween& tween : tweens) tween.Pause();
}

void TweenAnimation::Rewind() {
    for (const Tween& tween : Tweens()) tween.Rewind();
}

void TweenAnimation::Complete() {
    for (const Tween& tween : tweens) tween.Complete();
}

void TweenAnimation::Kill() {
    for (const Tween& tween : tweens) tween.Kill();
}

bool TweenAnimation::IsPlaying() const {
    return std::ranges::any_of(tweens, &Tween::IsPlaying);
}

} // namespace engine
