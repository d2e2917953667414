/*
 * Keeps the row sizes and, beside them, the running sum of where each row starts. An edit
 * recomputes the starts from the first row it touches, so both vectors stay equally long and
 * Within can search the starts by bisection. Indexes outside the list throw.
 */
#include "engine/ui/scrolling/RowExtents.h"

#include <algorithm>
#include <stdexcept>

inline namespace engine {

void RowExtents::SetGaps(float before, float between, float after) {
    leading = before;
    spacing = between;
    trailing = after;
    Accumulate(0);
}

void RowExtents::Insert(int index, std::span<const float> rowSizes) {
    if (index < 0 || index > Count()) throw std::out_of_range("Rows inserted outside the list");
    sizes.insert(sizes.begin() + index, rowSizes.begin(), rowSizes.end());
    Accumulate(index);
}

void RowExtents::Remove(int index, int count) {
    if (index < 0 || count < 0 || index + count > Count()) throw std::out_of_range("Rows removed outside the list");
    sizes.erase(sizes.begin() + index, sizes.begin() + index + count);
    Accumulate(index);
}

void RowExtents::Resize(int index, float size) {
    sizes.at(index) = size;
    Accumulate(index);
}

float RowExtents::Size(int index) const {
    return sizes.at(index);
}

float RowExtents::Start(int index) const {
    return starts.at(index);
}

float RowExtents::Length() const {
    return (sizes.empty() ? leading : starts.back() + sizes.back()) + trailing;
}

RowSpan RowExtents::Within(float from, float to) const {
    int first = static_cast<int>(std::ranges::upper_bound(starts, from) - starts.begin());
    // Steps back to a row that began earlier but still reaches past `from`. With starts 0, 110,
    // 220 and sizes of 100, the stretch 105 to 220 gives only row 1: row 0 ends at 100, and row 2
    // merely touches.
    if (first > 0 && starts[first - 1] + sizes[first - 1] > from) --first;
    const int end = static_cast<int>(std::ranges::lower_bound(starts, to) - starts.begin());
    return {first, std::max(first, end)};
}

void RowExtents::Accumulate(int from) {
    starts.resize(sizes.size());
    for (int index = from; index < Count(); ++index)
        starts[index] = index == 0 ? leading : starts[index - 1] + sizes[index - 1] + spacing;
}

} // namespace engine
