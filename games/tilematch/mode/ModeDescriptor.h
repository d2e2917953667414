// What sets the two tile-match modes apart where they share a rule: the level time's index, the hint bolt and the
// merge. The triple mode is `Match3`, the pair mode `Ziriz2`; everything else of the shared rules is alike.
#pragma once

#include <string_view>

namespace tilematch {

// Which entry of the remote "level_time" list a level reads.
enum class LevelTimeIndex {
    // The position of the first level record with that number.
    FirstRecordOfNumber,
    // The level number less one.
    NumberMinusOne,
};

// How a hint asks for its bolt.
enum class BoltRequest {
    // The play core calls the bolt manager directly.
    DirectCall,
    // The bolt manager listens to the mode's hint event while it is enabled.
    HintEvent,
};

enum class MergeKind {
    // Left, centre and right dip, rise, gather onto the centre and shrink; the caller hears the end.
    Triple,
    // The outer two slide sideways and in, then all squash to nothing; nobody hears the end.
    SidewaysSquash,
};

struct ModeDescriptor {
    std::string_view name;
    LevelTimeIndex levelTimeIndex;
    BoltRequest boltRequest;
    // The bolt's width multiplier; the pair mode reads its manager's field in its place.
    float boltWidth;
    // Whether the bolt manager takes every line strip under it at start, or makes them all on demand.
    bool boltsFoundAtStart;
    MergeKind merge;
    bool mergeCallsBack;
};

inline constexpr ModeDescriptor kMatch3{
    "Match3", LevelTimeIndex::FirstRecordOfNumber, BoltRequest::DirectCall, 3.0f, true, MergeKind::Triple, true};
inline constexpr ModeDescriptor kZiriz2{
    "Ziriz2", LevelTimeIndex::NumberMinusOne, BoltRequest::HintEvent, 1.0f, false, MergeKind::SidewaysSquash, false};

} // namespace tilematch
