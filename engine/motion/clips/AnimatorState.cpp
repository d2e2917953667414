/*
 * Lists the authored fields of an animator's states and transitions, and settles which clip a slot
 * plays. After loading, a slot that names a file reads that document into its source; the first
 * ClipOn then binds the source to a node.
 */
#include "engine/motion/clips/AnimatorState.h"

#include "engine/content/Content.h"
#include "engine/motion/tweens/AuthoredValue.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {
namespace {

constexpr std::string_view Kind = "clip";

// Tracks and events are checked with each animator that plays them.
const ContentCheck checkClips([] {
    for (const Document* document : Content::OfKind(Kind)) ReadAuthored<ClipSource>(document->Root());
});

} // namespace

void ClipSlot::Describe(Fields& f) {
    source.Describe(f);
    f.Optional("clip", file);
}

void AnimatorState::Describe(Fields& f) {
    ClipSlot::Describe(f);
    f.Optional("next", next);
    f.Optional("speed", speed);
    f.Optional("speedBy", speedBy);
    f.Optional("delayBy", delayBy);
    f.Optional("onEnter", onEnter);
}

void ClipSlot::OnAfterLoad() {
    // The slot's own source goes in as the starting value, and stays untouched when no document is
    // found.
    if (const Document* document = Content::Find(file, Kind)) source = ReadAuthored(document->Root(), source);
}

bool ClipSlot::LacksItsFile() const {
    return !file.empty() && !Content::Find(file, Kind);
}

Clip& ClipSlot::ClipOn(Node& root) {
    // `root` counts only on the first call; later ones return the same clip whatever node they
    // pass.
    return clip ? *clip : clip.emplace(source, root);
}

void AnimatorTransition::Describe(Fields& f) {
    f.Optional("from", from);
    f.Required("to", to);
    f.Optional("when", when);
    f.Optional("equals", equals);
    f.Optional("unless", unless);
    f.Optional("afterEnd", afterEnd);
}

} // namespace engine
