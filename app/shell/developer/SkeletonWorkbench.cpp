/*
 * Plays three skeletons on request and writes their events and finished animations to a short
 * on-screen log. OnStart attaches the listeners first, then starts the title, the button and the
 * character. Most actions play a one-off animation on track 0 and queue a looping one behind it,
 * so a skeleton returns to its loop by itself.
 */
#include "app/shell/developer/SkeletonWorkbench.h"

#include <fmt/format.h>

#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr size_t LinesShown = 8;
constexpr float FastSpeed = 8;

} // namespace

REGISTER_CLASS(SkeletonWorkbench);

void SkeletonWorkbench::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("title", title);
    f.Required("button", button);
    f.Required("character", character);
    f.Required("idles", idles);
    f.Required("funny", funny);
    f.Required("log", log);
    f.Required("speedText", speedText);
    f.Action("PlayTitle", &SkeletonWorkbench::PlayTitle);
    f.Action("PushButton", &SkeletonWorkbench::PushButton);
    f.Action("TeaseCharacter", &SkeletonWorkbench::TeaseCharacter);
    f.Action("ToggleSpeed", &SkeletonWorkbench::ToggleSpeed);
    f.Action("FadeTitle", &SkeletonWorkbench::FadeTitle);
}

void SkeletonWorkbench::OnStart() {
    // Listening comes before the first animation, so nothing those animations raise is missed in
    // the log.
    Listen(title, "title");
    Listen(button, "button");
    Listen(character, "character");
    PlayTitle();
    button->SetAnimation(0, "button-idle", true);
    PlayIdle();
}

void SkeletonWorkbench::Listen(const Ref<SkeletonAnimation>& skeleton, const std::string& who) {
    // `who` is copied into the listeners, since they outlive this call.
    skeleton->onEvent.Add(this, [this, who](const std::string& name) { Note(who + " event: " + name); });
    skeleton->onComplete.Add(this, [this, who](const std::string& name) { Note(who + " played: " + name); });
}

void SkeletonWorkbench::Note(const std::string& line) {
    // The time is padded to six characters with two decimals, so 3.5 seconds reads "  3.50" and
    // the lines stay aligned.
    lines.push_back(fmt::format("{:6.2f}  {}", Time::Now(), line));
    while (lines.size() > LinesShown) lines.pop_front();
    std::string text;
    // The break goes before each line but the first, so the text doesn't end in an empty row.
    for (const std::string& shown : lines) text += (text.empty() ? "" : "\n") + shown;
    log->SetText(text);
}

void SkeletonWorkbench::PlayTitle() {
    // Brings back a title that FadeTitle has left dim.
    title->SetColor(Color::White());
    title->SetAnimation(0, "anim-in", false);
    title->AddAnimation(0, "Loop", true);
}

void SkeletonWorkbench::PushButton() {
    button->SetAnimation(0, "button-push", false);
    button->AddAnimation(0, "button-idle", true);
}

// As the game's character does: a funny move once, then a random idle.
void SkeletonWorkbench::TeaseCharacter() {
    // Both lists are gone through in turn and must not be empty, as their sizes are divisors. The
    // count rises between the two lines: with 2 funny moves and 3 idles, the first tease plays
    // funny 0 then idle 1, the second funny 1 then idle 2, the third funny 0 then idle 0.
    character->SetAnimation(0, funny[static_cast<size_t>(teases++) % funny.size()], false);
    character->AddAnimation(0, idles[static_cast<size_t>(teases) % idles.size()], true);
}

void SkeletonWorkbench::PlayIdle() {
    character->SetAnimation(0, idles.front(), true);
}

void SkeletonWorkbench::ToggleSpeed() {
    // Comparing floats exactly works here because speed only ever holds 1 or 8.
    speed = speed == 1 ? FastSpeed : 1;
    for (const Ref<SkeletonAnimation>& skeleton : {title, button, character}) skeleton->SetTimeScale(speed);
    speedText->SetText(fmt::format("SPEED x{}", speed));
}

void SkeletonWorkbench::FadeTitle() {
    // An alpha above 0.5 goes down to 0.2 and any other goes up to 1, so repeated calls alternate
    // once each fade has ended.
    Tween::Fade(title, title->Alpha() > 0.5f ? 0.2f : 1, 0.4f);
}
