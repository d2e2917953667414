// A 64-bit digest of the values added to it in turn, for telling cheaply whether what they describe has changed.
// Two different runs of values may share one, by chance, one time in 2^64.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

inline namespace engine {

class Fingerprint {
public:
    void AddBytes(std::span<const std::byte> bytes);

    // A value whose bytes are all that it is, such as a number or a matrix, but not a container: padding between its
    // fields would be read as it happens to lie.
    template <class T>
        requires std::is_standard_layout_v<T> && (!requires(const T& value) { value.data(); })
    void Add(const T& value) {
        AddBytes(std::as_bytes(std::span(&value, 1)));
    }
    template <class T>
    void AddAll(std::span<const T> values) {
        Add(values.size());
        AddBytes(std::as_bytes(values));
    }
    void Add(std::string_view text) {
        Add(text.size());
        AddBytes(std::as_bytes(std::span(text)));
    }

    std::uint64_t Value() const { return state; }

private:
    void Mix(std::uint64_t word);

    std::uint64_t state = 0x9e3779b97f4a7c15;
};

} // namespace engine

inline namespace engine {

// A number that no other call in the run returns. A thing that takes a new one whenever it changes is told by it from
// every other thing, and from itself as it was.
std::int64_t NewStamp();

} // namespace engine
