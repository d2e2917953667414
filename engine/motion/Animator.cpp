/*
 * Plays one state's clip at a time, raising its cues and choosing what follows when a pass ends.
 * Every update first looks for a transition, then moves the clip on. Play, Queue, transitions and
 * the clip's own end all go through Enter, which replaces `playing` and raises `revision`.
 * Callbacks may call back into the animator, so code that has run one compares `revision` with its
 * earlier value before it touches the clip again.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {
namespace {

// Frame lengths don't add up exactly.
constexpr float Tolerance = 1e-4f;

} // namespace

REGISTER_CLASS(Animator);

void Animator::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("states", states);
    f.Optional("transitions", transitions);
    f.Optional("start", start);
    f.Optional("parameters", parameters);
    f.Optional("speed", speed);
    f.Optional("unscaled", unscaled);
    f.Optional("tint", tint);
    f.Optional("onEvent", onEvent);
    f.Optional("onFinished", onFinished);
    f.Action("Play", &Animator::PlayByName);
    f.Action("SetTrigger", &Animator::SetTrigger);
    f.Action("Stop", &Animator::Stop);
}

void Animator::Validate(Problems& problems) {
    // An empty name is allowed: it means no start state, a transition from any state, or nothing
    // to follow.
    const auto checkName = [&](const std::string& name) {
        if (!name.empty() && !Has(name)) problems.Add("the animator has no state '" + name + "'");
    };
    checkName(start);
    for (const AnimatorTransition& transition : transitions) {
        checkName(transition.from);
        checkName(transition.to);
    }
    for (auto& [name, state] : states) {
        checkName(state.next);
        if (state.LacksItsFile()) problems.Add("the clip file of '" + name + "' does not exist");
        state.ClipOn(GetNode()).TryKeys();
    }
}

// A state that was merely paused carries on, while one cleared by OnDisable begins again at the
// start state. Triggers set in the meantime act at once.
void Animator::OnEnable() {
    if (!playing.state && !start.empty()) Enter({start});
    FollowTransition();
}

// The transition comes first, so a state entered here already advances in this frame. It is also
// looked for after a clip has ended, when nothing advances.
void Animator::OnUpdate() {
    FollowTransition();
    if (IsPlaying()) Advance();
}

// Disabling the component alone only pauses it.
void Animator::OnDisable() {
    if (GetNode().IsActive()) return;
    Stop();
    triggers.clear();
}

void Animator::Play(std::string_view state, std::optional<bool> loop) {
    // The queue goes even if the name turns out to be unknown, in which case the current clip runs
    // on.
    queued.clear();
    Enter({std::string(state), loop});
}

void Animator::Queue(std::string_view state, std::optional<bool> loop) {
    if (IsPlaying()) {
        queued.push_back({std::string(state), loop});
    } else {
        Enter({std::string(state), loop});
    }
}

void Animator::Stop() {
    // Makes callers that are in the middle of a callback let go of the clip, and completes waits
    // from Finished.
    ++revision;
    playing = {};
    queued.clear();
}

void Animator::Restart() {
    Stop();
    triggers.clear();
    if (!start.empty()) Enter({start});
}

// An unknown name returns before anything has changed. The first pose is set before onEnter runs,
// and a cue at time 0 waits for the next Advance.
void Animator::Enter(Request request) {
    AnimatorState* state = states.Find(request.name);
    if (!state) return Log::Warning("{} has no state '{}'", LogName(), request.name);

    ++revision;
    playing = {std::move(request.name), state, request.loop.value_or(state->Loops())};
    Clip& clip = state->ClipOn(GetNode());
    clip.Begin();
    clip.Pose(0);
    const int thisClip = revision;
    state->onEnter();
    // onEnter may have switched to another state, which must not get this delay. It may also set
    // the delay parameter, since that is read afterwards. A delay of 0.5 starts the time at -0.5,
    // and Advance holds the first pose until it passes 0.
    if (revision == thisClip && !state->delayBy.empty()) {
        playing.time = -std::max(parameters.GetOr(state->delayBy, 0), 0.0f);
    }
}

void Animator::SetProgress(float share) {
    if (!playing.state) return;
    Clip& clip = playing.state->ClipOn(GetNode());
    playing.time = Clamp01(share) * clip.Length();
    // The count serves as an index, which needs cues sorted by time. At time 1, with cues at 0.2,
    // 1 and 1.5, it is 1, so the cue at 1 is still to come.
    playing.nextCue = std::ranges::count_if(clip.Cues(), [&](const Clip::Cue& cue) { return cue.time < playing.time; });
    playing.playedThrough = false;
    clip.Pose(playing.time);
}

void Animator::Advance() {
    AnimatorState& state = *playing.state;
    Clip& clip = state.ClipOn(GetNode());
    // A negative rate is cut to 0 below, so a clip can stand still but not run backwards.
    const float rate = speed * state.speed * parameters.GetOr(state.speedBy, 1);
    playing.time += (unscaled ? Time::UnscaledDelta() : Time::Delta()) * std::max(rate, 0.0f);

    const int thisClip = revision;
    const bool ends = playing.time >= clip.Length() - Tolerance;
    clip.Pose(ends ? clip.Length() : std::max(playing.time, 0.0f));
    if (revision == thisClip && RaiseCues(clip) && ends) FinishPass(clip);
}

bool Animator::RaiseCues(const Clip& clip) {
    const int thisClip = revision;
    while (revision == thisClip && playing.nextCue < clip.Cues().size()) {
        const Clip::Cue& cue = clip.Cues()[playing.nextCue];
        if (playing.time < cue.time - Tolerance) break;
        // Moves on before the action runs, so that a SetProgress inside it keeps the cue it chose.
        ++playing.nextCue;
        cue.action();
        if (!cue.name.empty()) onEvent(cue.name);
    }
    return revision == thisClip;
}

void Animator::FinishPass(Clip& clip) {
    const int thisClip = revision;
    // Set before the callback, so a clip that doesn't loop no longer counts as playing there. It
    // stays set while a loop goes round, which lets transitions with `afterEnd` leave at any later
    // time.
    playing.playedThrough = true;
    onFinished(std::string(playing.name));
    if (revision != thisClip) return;

    if (!queued.empty()) {
        const Request next = queued.front();
        // Removed before Enter, whose onEnter may change the queue. A queued state comes before
        // another round of the loop, and that before `next`.
        queued.erase(queued.begin());
        Enter(next);
    } else if (playing.loop) {
        // Keeps the overshoot so that loops hold their rhythm: with a length of 1, a time of 2.3
        // becomes 0.3. Ending just short of the length, within the tolerance, gives 0.
        playing.time = clip.Length() > 0 ? std::fmod(std::max(playing.time - clip.Length(), 0.0f), clip.Length()) : 0;
        playing.nextCue = 0;
        clip.Pose(playing.time);
    } else if (!playing.state->next.empty()) {
        Enter({playing.state->next});
    }
}

float Animator::Length(std::string_view state) {
    AnimatorState* found = states.Find(state);
    return found ? found->ClipOn(GetNode()).Length() : 0;
}

Wait Animator::Finished() const {
    // Holds a Ref, since the animator may be gone before the wait is over.
    return Until([self = Ref<const Animator>(this), thisClip = revision] {
        return !self || self->revision != thisClip || !self->playing.state || self->playing.playedThrough;
    });
}

void Animator::SetTrigger(const std::string& name) {
    // Keeps a name in the list at most once.
    ResetTrigger(name);
    triggers.push_back(name);
    if (IsActiveAndEnabled()) FollowTransition();
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(triggers, name);
}

bool Animator::IsTriggered(std::string_view name) const {
    return std::ranges::find(triggers, name) != triggers.end();
}

// With `equals`, the integer decides alone and triggers don't count. A trigger may restart the
// state that is playing; a flag or an integer may not.
bool Animator::Allows(const AnimatorTransition& transition) const {
    if (!transition.from.empty() && transition.from != playing.name) return false;
    if ((transition.afterEnd && !playing.playedThrough) || GetBool(transition.unless)) return false;
    if (transition.equals) return GetInteger(transition.when) == *transition.equals && transition.to != playing.name;
    if (IsTriggered(transition.when)) return true;
    // A flag that stays on must not restart its state on every frame.
    return (transition.when.empty() || GetBool(transition.when)) && transition.to != playing.name;
}

void Animator::FollowTransition() {
    for (const AnimatorTransition& transition : transitions) {
        if (!Allows(transition)) continue;
        // Reset before Play, so that a trigger set again by onEnter survives.
        ResetTrigger(transition.when);
        return Play(transition.to);
    }
    // Walks a copy, because resetting and playing change the list. Triggers that a transition
    // names are left waiting for it.
    for (const std::string& trigger : std::vector(triggers)) {
        if (std::ranges::find(transitions, trigger, &AnimatorTransition::when) != transitions.end()) continue;
        ResetTrigger(trigger);
        if (Has(trigger)) Play(trigger);
    }
}

Tinted* Animator::TintTarget() const {
    // The animator is Tinted itself, so taking itself as the target would make GetColor and
    // SetColor call themselves without end.
    if (tint && tint.Get() != this) return tint.Get();
    for (const auto& component : GetNode().Components()) {
        Tinted* neighbour = dynamic_cast<Tinted*>(component.get());
        if (neighbour && neighbour != this) return neighbour;
    }
    return nullptr;
}

Color Animator::GetColor() const {
    const Tinted* target = TintTarget();
    return target ? target->GetColor() : Color::White();
}

void Animator::SetColor(Color color) {
    if (Tinted* target = TintTarget()) target->SetColor(color);
}

} // namespace engine
