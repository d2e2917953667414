// A figure of drawn parts, the nodes below it, that plays named keyframe clips on numbered tracks: a title's "anim-in"
// and then its "Loop", a button's "button-idle", a character's idles. Works the same in the world and on a canvas.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async/Waits.h"
#include "engine/motion/clips/AnimatorState.h"
#include "engine/scene/Tinted.h"

inline namespace engine {

class SkeletonAnimation;

// One animation set or queued on a track. A handle: it does nothing once the entry has left its track.
class TrackEntry {
public:
    TrackEntry() = default;

    // Playing, waiting in the queue, or holding the last pose of a pass that has ended.
    bool IsValid() const { return !state.expired(); }
    explicit operator bool() const { return IsValid(); }

    // Empty once it has left its track.
    std::string Name() const;
    int Track() const;
    bool Loop() const;
    // Times the skeleton's own.
    float TimeScale() const;
    void SetTimeScale(float value);
    // Seconds into the pass that plays now, at time scale 1.
    float TrackTime() const;
    // Of one pass, at time scale 1.
    float Duration() const;
    // Whether it has played through once.
    bool IsComplete() const;
    // Until it has played through once, or has left its track.
    Wait Finished() const;

private:
    friend class SkeletonAnimation;
    struct State {
        std::string name;
        int track = 0;
        Clip* clip = nullptr;
        bool loop = false;
        float timeScale = 1;
        float time = 0;
        size_t nextCue = 0;
        int passes = 0;
        // Set from a callback during an update, it waits for the next frame, as on any other track.
        int64_t heldInFrame = -1;
    };

    explicit TrackEntry(const std::shared_ptr<State>& state) : state(state) {}

    std::weak_ptr<State> state;
};

class SkeletonAnimation : public Component, public Tinted {
public:
    // Plays at once from its start, in place of what the track played and had queued. An unknown name is a warning,
    // and leaves the track as it was.
    TrackEntry SetAnimation(int track, std::string_view name, bool loop);
    // After what the track plays and has queued: at the end of the pass that plays then, looping or not. At once on a
    // track that is empty or has played through.
    TrackEntry AddAnimation(int track, std::string_view name, bool loop);
    // Leave the pose as it is.
    void ClearTrack(int track);
    void ClearTracks();
    // Invalid when the track is empty.
    TrackEntry GetCurrent(int track) const;
    // Until what the track plays now has played through once, or has given way.
    Wait Finished(int track = 0) const;

    bool HasAnimation(std::string_view name) const { return animations.Contains(name); }
    // Whether it has any animation to play.
    bool IsLoaded() const { return !animations.empty(); }
    // Of one pass, at time scale 1; 0 for an unknown name.
    float Duration(std::string_view name);

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }

    // Multiplies the colour of every part: a fade of the skeleton fades the whole figure.
    Color GetColor() const override { return color; }
    void SetColor(Color value) override;

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    // With the name of an event in a clip, once in each pass, however long the frame.
    Signal<const std::string&> onEvent;
    // With the name of the animation, each time it has played through; a looping one, at the end of each pass.
    Signal<const std::string&> onComplete;

private:
    using Entry = std::shared_ptr<TrackEntry::State>;
    struct Lane {
        Entry current;
        std::deque<Entry> queued;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override { ApplyColor(); }

    Entry Make(int track, std::string_view name, bool loop);
    Lane& LaneAt(int track);
    void Begin(Lane& lane, Entry entry);
    void Advance(Lane& lane, float seconds);
    // False when a callback has taken the entry off its track.
    bool RaiseCues(Lane& lane, const Entry& entry, float until);
    void RestoreOwnColors();
    void ApplyColor();

    OrderedMap<std::string, ClipSlot> animations;
    // Played on track 0 when it is enabled with nothing to play.
    std::string start;
    bool loop = false;
    float timeScale = 1;
    Color color = Color::White();

    // A deque, and only ever emptied in place, so that a callback that adds or clears tracks leaves each lane where it
    // was.
    std::deque<Lane> lanes;
    bool updating = false;
    // What it last gave each part, so that a colour set since, by a clip or by code, becomes the part's own.
    struct Part {
        Ref<Component> component;
        Tinted* tinted = nullptr;
        Color own;
        Color given;
    };
    std::vector<Part> parts;
};

} // namespace engine
