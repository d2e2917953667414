// Where each row of a long list starts and ends, measured from the start of the list.
#pragma once

#include <span>
#include <vector>

inline namespace engine {

// Row indexes from `first` up to but not including `end`.
struct RowSpan {
    int first = 0;
    int end = 0;

    bool Contains(int index) const { return index >= first && index < end; }
    bool operator==(const RowSpan&) const = default;
};

class RowExtents {
public:
    void SetGaps(float before, float between, float after);
    void Insert(int index, std::span<const float> rowSizes);
    void Remove(int index, int count);
    void Resize(int index, float size);

    int Count() const { return static_cast<int>(sizes.size()); }
    float Size(int index) const;
    float Start(int index) const;
    float Length() const;
    // The rows that reach into the stretch between two distances.
    RowSpan Within(float from, float to) const;

private:
    void Accumulate(int from);

    std::vector<float> sizes;
    std::vector<float> starts;
    float leading = 0;
    float spacing = 0;
    float trailing = 0;
};

} // namespace engine
