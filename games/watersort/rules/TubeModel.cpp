/*
 * Holds the play state of one tube, while the authored data behind it stays constant. Layers are
 * stacked bottom first in `colors`, and `hideColors` marks hidden ones by position. `Setup` must
 * come first, since the key methods read `data`.
 */
#include "games/watersort/rules/TubeModel.h"

#include <algorithm>
#include <set>

namespace CoreKavo {

void TubeModel::Setup(int tubeId, std::shared_ptr<const TubeData> tubeData, int capacity) {
    id = tubeId;
    data = tubeData ? std::move(tubeData) : std::make_shared<const TubeData>();
    // At least 1, so there is always a position to hold a layer.
    maxCapacity = std::max(capacity, 1);
    colors.clear();
    hideColors.assign(static_cast<size_t>(maxCapacity), false);
    for (const WaterData& layer : data->waterDatas) {
        // Layers beyond the capacity are dropped, which also keeps the index into `hideColors` in
        // range.
        if (IsFull()) break;
        if (layer.isHidden) hideColors[colors.size()] = true;
        colors.push_back(layer.colorId);
    }
    state = TubeState::Idle;
    isCovered = data->isCovered;
    isDoingUncover = false;
    isPlaceLocked = data->isPlaceLocked;
    isChainLocked = data->isChainLocked;
    hasKey = data->hasKey;
    incoming = 0;
    wasCompleted = false;
}

int TubeModel::DistinctColor() const {
    return static_cast<int>(std::set<int>(colors.begin(), colors.end()).size());
}

bool TubeModel::IsHidden(int position) const {
    return position >= 0 && position < static_cast<int>(hideColors.size()) && hideColors[static_cast<size_t>(position)];
}

// A hidden layer ends the run even when its colour matches, so 5, 5 with the bottom one hidden
// counts 1.
int TubeModel::CountTopSameColor() const {
    int run = 0;
    for (int position = CurrentCapacity() - 1; position >= 0; --position) {
        if (colors[static_cast<size_t>(position)] != colors.back() || IsHidden(position)) break;
        ++run;
    }
    return run;
}

bool TubeModel::IsTubeCompleted() const {
    if (colors.empty() || CurrentCapacity() < maxCapacity) return false;
    return std::ranges::all_of(colors, [&](int color) { return color == colors.front(); });
}

bool TubeModel::CanBeSelectedAsSource() const {
    return state == TubeState::Idle && !isPlaceLocked && !isChainLocked && !isCovered;
}

// Unlike a source, a target may already be receiving, and a place lock doesn't stop it.
bool TubeModel::CanBeSelectedAsTarget() const {
    return (state == TubeState::Idle || state == TubeState::Receiving) && !isChainLocked && !isCovered;
}

void TubeModel::PushColor(int colorId) {
    if (!IsFull()) colors.push_back(colorId);
}

// Gives -1 when there is nothing to pop.
int TubeModel::PopColor() {
    if (colors.empty()) return -1;
    const int color = colors.back();
    colors.pop_back();
    return color;
}

void TubeModel::ShuffleColors(std::vector<int> newColors) {
    colors = std::move(newColors);
}

// True when something was revealed. An empty tube clears all its marks.
bool TubeModel::CheckUnlockColorTop() {
    if (colors.empty()) {
        const bool any = std::ranges::find(hideColors, true) != hideColors.end();
        std::fill(hideColors.begin(), hideColors.end(), false);
        return any;
    }
    const size_t top = colors.size() - 1;
    if (!hideColors[top]) return false;
    hideColors[top] = false;
    return true;
}

// Needs a key layer in the data, which both callers check first. Clearing the flag lets a key go
// just once.
std::vector<int> TubeModel::ReleaseKey() {
    hasKey = false;
    const int k = data->KeyLayerIndex();
    return data->waterDatas[static_cast<size_t>(k)].lockTubes;
}

std::vector<int> TubeModel::CheckKey() {
    if (!hasKey) return {};
    const int k = data->KeyLayerIndex();
    // A key at index 1 stays while two layers remain and goes at one.
    if (k < 0 || CurrentCapacity() > k) return {};
    return ReleaseKey();
}

// Releases the key with its layer still in the tube.
std::vector<int> TubeModel::CheckKeyWhenComplete() {
    if (!hasKey || data->KeyLayerIndex() < 0) return {};
    return ReleaseKey();
}

// Completion reveals all layers and ends the place lock; cover and chain aren't touched here.
void TubeModel::ApplyCompletion() {
    std::fill(hideColors.begin(), hideColors.end(), false);
    isPlaceLocked = false;
}

} // namespace CoreKavo
