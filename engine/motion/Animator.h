// Plays keyframe clips on its node and those below: by name, or as states that triggers and flags move between.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async/Waits.h"
#include "engine/motion/clips/AnimatorState.h"
#include "engine/scene/Tinted.h"

inline namespace engine {

class Animator : public Component, public Tinted {
public:
    // From its start, dropping whatever was queued. `loop` overrides the clip's own. An unknown name is a warning.
    void Play(std::string_view state, std::optional<bool> loop = {});
    // After the clips ahead of it, or at the end of the running loop.
    void Queue(std::string_view state, std::optional<bool> loop = {});
    // Leaves the pose as it is.
    void Stop();
    // Back to the start state, as when the node is activated again.
    void Restart();
    // Skips the events on the way.
    void SetProgress(float share);

    bool Has(std::string_view state) const { return states.Contains(state); }
    // In seconds at speed 1; 0 for an unknown name.
    float Length(std::string_view state);
    // Empty when there is none.
    const std::string& CurrentState() const { return playing.name; }
    bool IsPlaying() const { return playing.state && (playing.loop || !playing.playedThrough); }
    // Until the clip that plays now has played through once, or has been replaced.
    Wait Finished() const;

    // Stays set until a transition uses it. A trigger that no transition names plays the state of its own name.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    float GetFloat(std::string_view name) const { return parameters.GetOr(name); }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // The colour of its `tint` target, or else of the graphic or canvas group beside it.
    Color GetColor() const override;
    void SetColor(Color color) override;

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    // With the name of an event in the clip.
    Signal<const std::string&> onEvent;
    // With the name of the state, each time its clip has played through.
    Signal<const std::string&> onFinished;

private:
    struct Request {
        std::string name;
        std::optional<bool> loop;
    };
    struct Playing {
        std::string name;
        AnimatorState* state = nullptr;
        bool loop = false;
        float time = 0;
        size_t nextCue = 0;
        bool playedThrough = false;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void PlayByName(const std::string& state) { Play(state); }
    void Enter(Request request);
    void Advance();
    // False when a cue has switched to another clip.
    bool RaiseCues(const Clip& clip);
    void FinishPass(Clip& clip);
    void FollowTransition();
    bool Allows(const AnimatorTransition& transition) const;
    bool IsTriggered(std::string_view name) const;
    Tinted* TintTarget() const;

    OrderedMap<std::string, AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string start;
    OrderedMap<std::string, float> parameters;
    float speed = 1;
    bool unscaled = false;
    Ref<Tinted> tint;

    Playing playing;
    // Goes up with each change of clip, which is how code that ran a callback sees that it is out of date.
    int revision = 0;
    std::vector<Request> queued;
    std::vector<std::string> triggers;
};

} // namespace engine
