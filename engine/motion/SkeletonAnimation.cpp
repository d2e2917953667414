/*
 * Plays clips on lanes, one for each track, and tints the parts below the node. Each update first
 * takes the tint off, then advances the lanes in order, posing clips and raising their events; the
 * late update puts the tint back over whatever colours the frame has set. Callbacks may set, queue
 * or clear tracks in the middle of an update, so after each one the code checks that the entry it
 * was playing is still current. Lanes own their entries, and handles only watch them.
 */
#include "engine/motion/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {
namespace {

// Frame lengths don't add up exactly.
constexpr float Tolerance = 1e-4f;
// However long a frame, a track plays no more passes than this in it: a very short loop cannot hold the game up.
constexpr int MostPassesInAFrame = 1000;

} // namespace

REGISTER_CLASS(SkeletonAnimation);

std::string TrackEntry::Name() const {
    const auto entry = state.lock();
    return entry ? entry->name : std::string();
}

int TrackEntry::Track() const {
    const auto entry = state.lock();
    return entry ? entry->track : 0;
}

bool TrackEntry::Loop() const {
    const auto entry = state.lock();
    return entry && entry->loop;
}

float TrackEntry::TimeScale() const {
    const auto entry = state.lock();
    return entry ? entry->timeScale : 1;
}

void TrackEntry::SetTimeScale(float value) {
    if (const auto entry = state.lock()) entry->timeScale = value;
}

float TrackEntry::TrackTime() const {
    const auto entry = state.lock();
    return entry ? entry->time : 0;
}

float TrackEntry::Duration() const {
    const auto entry = state.lock();
    return entry ? entry->clip->Length() : 0;
}

bool TrackEntry::IsComplete() const {
    const auto entry = state.lock();
    return entry && entry->passes > 0;
}

Wait TrackEntry::Finished() const {
    // Holds the entry weakly, so that waiting does not keep it alive after its track has let go of
    // it.
    return Until([weak = state] {
        const auto entry = weak.lock();
        return !entry || entry->passes > 0;
    });
}

void SkeletonAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("animations", animations);
    f.Optional("start", start);
    f.Optional("loop", loop);
    f.Optional("timeScale", timeScale);
    f.Optional("color", color);
    f.Optional("onEvent", onEvent);
    f.Optional("onComplete", onComplete);
}

void SkeletonAnimation::Validate(Problems& problems) {
    if (!start.empty() && !HasAnimation(start)) problems.Add("the skeleton has no animation '" + start + "'");
    for (auto& [name, animation] : animations) {
        if (animation.LacksItsFile()) problems.Add("the clip file of '" + name + "' does not exist");
        animation.ClipOn(GetNode()).TryKeys();
    }
}

void SkeletonAnimation::OnEnable() {
    // A lane that still holds an entry, even one that has ended, keeps it when the component is
    // enabled again, and the start animation is not set.
    const bool idle = std::ranges::none_of(lanes, [](const Lane& lane) { return lane.current != nullptr; });
    if (idle && !start.empty()) SetAnimation(0, start, loop);
    ApplyColor();
}

void SkeletonAnimation::OnUpdate() {
    RestoreOwnColors();
    updating = true;
    // A negative scale counts as 0: clips stand still and do not play backwards.
    const float seconds = Time::Delta() * std::max(timeScale, 0.0f);
    // Goes by index and reads the size anew each time, because a callback may add a lane. Growing
    // the deque invalidates its iterators but not the reference that Advance holds.
    for (size_t index = 0; index < lanes.size(); ++index) Advance(lanes[index], seconds);
    updating = false;
}

SkeletonAnimation::Entry SkeletonAnimation::Make(int track, std::string_view name, bool loops) {
    ClipSlot* animation = animations.Find(name);
    if (!animation) {
        Log::Warning("{} has no animation '{}'", LogName(), name);
        return nullptr;
    }
    if (track < 0) {
        Log::Warning("{} has no track {}", LogName(), track);
        return nullptr;
    }
    Clip* clip = &animation->ClipOn(GetNode());
    return std::make_shared<TrackEntry::State>(
        TrackEntry::State{.name = std::string(name), .track = track, .clip = clip, .loop = loops});
}

SkeletonAnimation::Lane& SkeletonAnimation::LaneAt(int track) {
    if (lanes.size() <= static_cast<size_t>(track)) lanes.resize(static_cast<size_t>(track) + 1);
    return lanes[static_cast<size_t>(track)];
}

TrackEntry SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loops) {
    Entry entry = Make(track, name, loops);
    if (!entry) return {};
    Lane& lane = LaneAt(track);
    lane.queued.clear();
    // Without this, an entry set on a later track would still advance in this frame, and one set
    // on an earlier track would not.
    if (updating) entry->heldInFrame = Time::FrameCount();
    Begin(lane, entry);
    return TrackEntry(entry);
}

TrackEntry SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loops) {
    Entry entry = Make(track, name, loops);
    if (!entry) return {};
    Lane& lane = LaneAt(track);
    // An entry that does not loop and has ended is never advanced again, so anything queued behind
    // it would wait forever. The new one begins at once instead.
    if (lane.current && (lane.current->loop || lane.current->passes == 0)) {
        lane.queued.push_back(entry);
    } else {
        if (updating) entry->heldInFrame = Time::FrameCount();
        Begin(lane, entry);
    }
    return TrackEntry(entry);
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < lanes.size()) lanes[static_cast<size_t>(track)] = {};
}

void SkeletonAnimation::ClearTracks() {
    for (Lane& lane : lanes) lane = {};
}

TrackEntry SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= lanes.size()) return {};
    return TrackEntry(lanes[static_cast<size_t>(track)].current);
}

Wait SkeletonAnimation::Finished(int track) const {
    return GetCurrent(track).Finished();
}

float SkeletonAnimation::Duration(std::string_view name) {
    ClipSlot* animation = animations.Find(name);
    return animation ? animation->ClipOn(GetNode()).Length() : 0;
}

void SkeletonAnimation::Begin(Lane& lane, Entry entry) {
    // Outside its update the parts are tinted, and a clip must set out from their own colours.
    if (!updating) RestoreOwnColors();
    lane.current = std::move(entry);
    lane.current->clip->Begin();
    // Shows the first pose straight away, without waiting for the next update.
    lane.current->clip->Pose(0);
    if (!updating) ApplyColor();
}

// Plays on through as many passes, and queued entries, as the time covers, raising every event on the way in order.
void SkeletonAnimation::Advance(Lane& lane, float seconds) {
    for (int pass = 0; pass < MostPassesInAFrame; ++pass) {
        // This copy keeps the entry alive if a callback clears or replaces the lane's own.
        const Entry entry = lane.current;
        if (!entry || (!entry->loop && entry->passes > 0) || entry->heldInFrame == Time::FrameCount()) return;
        Clip& clip = *entry->clip;
        const float rate = std::max(entry->timeScale, 0.0f);
        const float length = clip.Length();
        // With length 1, time 0.9, rate 2 and 0.25 seconds, this reaches 1.4. The pass ends at 1,
        // and the 0.4 left over is divided by the rate to give 0.2 seconds, which the next entry
        // then plays at its own rate.
        const float reached = entry->time + seconds * rate;
        const bool ends = reached >= length - Tolerance;
        entry->time = ends ? length : reached;
        clip.Pose(entry->time);
        // Cues up to the end come before onComplete. If one of them takes the entry off its track,
        // the pass is neither counted nor reported.
        if (!RaiseCues(lane, entry, entry->time) || !ends) return;

        // What is left of the frame goes to the next pass, or to what was queued.
        seconds = rate > 0 ? std::max(reached - length, 0.0f) / rate : 0;
        // Counted before the signal, so that a handler sees the entry as complete, and one that
        // calls AddAnimation after a clip that does not loop starts the new one at once.
        ++entry->passes;
        onComplete(entry->name);
        if (lane.current != entry) return;
        // Whatever is queued takes over even from a looping entry, and goes on with the rest of
        // this frame.
        if (!lane.queued.empty()) {
            Entry next = std::move(lane.queued.front());
            lane.queued.pop_front();
            Begin(lane, std::move(next));
        } else if (entry->loop) {
            entry->time = 0;
            entry->nextCue = 0;
            // A loop without length comes round once a frame.
            if (length <= 0) return;
        } else {
            return;
        }
        if (seconds <= 0) return;
    }
}

bool SkeletonAnimation::RaiseCues(Lane& lane, const Entry& entry, float until) {
    const std::vector<Clip::Cue>& cues = entry->clip->Cues();
    // The index lives in the entry and is reset only for a new pass, so a cue raised in one frame
    // is not raised again in the next. A cue at 0.5 is already due at 0.49995, within the
    // tolerance.
    while (lane.current == entry && entry->nextCue < cues.size()) {
        const Clip::Cue& cue = cues[entry->nextCue];
        if (until < cue.time - Tolerance) break;
        ++entry->nextCue;
        cue.action();
        // The action may itself have changed the track, and then the name is not signalled.
        if (!cue.name.empty() && lane.current == entry) onEvent(cue.name);
    }
    return lane.current == entry;
}

void SkeletonAnimation::SetColor(Color value) {
    color = value;
    ApplyColor();
}

// So that clips, tweens and code change the colours that the parts have of their own, and not those tinted.
void SkeletonAnimation::RestoreOwnColors() {
    for (Part& part : parts) {
        // Tested first, since the plain pointer beside it is good only while the component lives.
        if (!part.component) continue;
        const Color now = part.tinted->GetColor();
        if (now == part.given) part.tinted->SetColor(part.own);
        // A part still in the colour it was given gets its own back; any other colour was set
        // since and becomes its own. Either way both fields now match what the part shows.
        part.own = part.given = now == part.given ? part.own : now;
    }
}

// Runs after the clips and tweens of the frame, so that what they set is taken as the part's own colour.
void SkeletonAnimation::ApplyColor() {
    std::erase_if(parts, [](const Part& part) { return !part.component; });
    // An untinted figure is spared the search. Once parts are known the work goes on even for
    // white, which is how they lose an earlier tint.
    if (parts.empty() && color == Color::White()) return;
    for (const Ref<Component>& component : GetNode().GetAllInChildren<Component>(Search::IncludeInactive)) {
        Tinted* tinted = dynamic_cast<Tinted*>(component.Get());
        // A nested skeleton hands its colour on to its parts, which this search finds too, so
        // tinting it as well would count the tint twice.
        if (!tinted || tinted == this || dynamic_cast<Animator*>(tinted) || dynamic_cast<SkeletonAnimation*>(tinted))
            continue;
        if (std::ranges::find(parts, component, &Part::component) == parts.end()) {
            parts.push_back({component, tinted, tinted->GetColor(), tinted->GetColor()});
        }
    }
    for (Part& part : parts) {
        const Color now = part.tinted->GetColor();
        // Take a channel of 0.8 under a tint of 0.5: the part is given 0.4. If it still shows 0.4
        // next time, its own value stays 0.8, and a tint of 0.25 gives 0.2. Without the comparison
        // the tints would pile up, to 0.1.
        if (now != part.given) part.own = now;
        part.given = part.own * color;
        part.tinted->SetColor(part.given);
    }
}

} // namespace engine
