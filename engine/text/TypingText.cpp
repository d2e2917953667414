/*
 * Animates how many of a label's characters are visible. One tween shows them and another takes
 * them away; starting either kills the other first, so that they don't both set the count. Run
 * starts both kinds, and raises the event at the end.
 */
#include "engine/text/TypingText.h"

#include <cmath>

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(TypingText);

Tween TypingText::Type(const Ref<Label>& label, int from, int to, float seconds) {
    const auto show = [label, from, to](float progress) {
        // Truncation lets a character change only once its full share of time has passed. At
        // progress 0.35, 0 to 10 shows 3, and 10 to 0 shows 10 - 3 = 7.
        const int shown = from + static_cast<int>(std::trunc(progress * static_cast<float>(to - from)));
        // Takes `to` itself at the end, so rounding can't leave the count one short.
        label->SetVisibleCharacters(progress >= 1 ? to : shown);
    };
    // Set before the tween's first step, so the label doesn't show its old count until then.
    label->SetVisibleCharacters(from);
    return Tween::Float(label, 0, 1, seconds, show).Ease(Ease::Linear).Target(label);
}

void TypingText::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("secondsPerCharacter", secondsPerCharacter);
    f.Optional("unscaled", unscaled);
    f.Optional("onShown", onShown);
    f.Optional("onGone", onGone);
    f.Action("StartShowing", &TypingText::StartShowing);
    f.Action("StartDisappearing", &TypingText::StartDisappearing);
    f.Action("Skip", &TypingText::Skip);
}

void TypingText::ShowText(std::string_view text) {
    GetLabel()->SetText(text);
    StartShowing();
}

void TypingText::StartShowing() {
    disappearing.Kill();
    const Ref<Label> label = GetLabel();
    Run(showing, 0, label->CharacterCount(), [this, label] {
        // Lifts the limit altogether, where the tween would leave it at this text's count.
        label->SetVisibleCharacters(Label::AllCharacters);
        onShown();
    });
}

void TypingText::StartDisappearing() {
    showing.Kill();
    const Ref<Label> label = GetLabel();
    // The limit can stand at AllCharacters, so it is capped by the real count. If 4 of 10
    // characters are out, it starts from 4 and takes 4 * 0.05 = 0.2 seconds.
    Run(disappearing, std::min(label->VisibleCharacters(), label->CharacterCount()), 0, [this] { onGone(); });
}

void TypingText::Skip() {
    showing.Complete();
    disappearing.Complete();
}

void TypingText::Run(Tween& tween, int from, int to, const std::function<void()>& done) {
    tween.Kill();
    const Ref<Label> label = GetLabel();
    const float seconds = static_cast<float>(std::abs(to - from)) * secondsPerCharacter;
    // An empty text ends here too. `done` then runs before this call returns, and no tween is left
    // active.
    if (seconds <= 0) {
        label->SetVisibleCharacters(to);
        return done();
    }
    tween = Type(label, from, to, seconds).Unscaled(unscaled).OnComplete(this, done);
}

Ref<Label> TypingText::GetLabel() const {
    const Ref<Label> label = Get<Label>();
    if (!label) throw std::runtime_error(GetNode().Path() + " types with no Label");
    return label;
}

} // namespace engine
