// How a field's type is read from a Value, written to one, and cloned.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

inline namespace engine {

class Object;

// Content is read strictly, and each problem is logged with its file and line. Saves and service replies are data:
// unknown fields are ignored, and a problem throws.
class Reader {
public:
    enum class Source { Content, Data };

    explicit Reader(Source source) : source(source) {}
    virtual ~Reader() = default;

    bool IsContent() const { return source == Source::Content; }
    void Problem(const Value& where, std::string_view what) const;
    // Passes `holds` on; when false, reports that `wanted` was expected.
    bool Expect(bool holds, const Value& where, std::string_view wanted) const;

private:
    Source source;
};

// Knows the copy of each object in the subtree being cloned.
class Cloner {
public:
    // The original itself when it lies outside the subtree.
    virtual Object* CopyOf(Object* original) const { return original; }

protected:
    ~Cloner() = default;
};

// Specialise this to make a type usable as a field:
//     static void Read(T& field, const Value& value, Reader& reader);
//     static Value Write(T& field);                                  // if it can be saved
//     static void Copy(T& to, T& from, const Cloner& cloner);        // if assignment won't do
template <class T>
struct Codec;

template <class T>
Value ToValue(const T& field) {
    // Field lists hand out non-const references, and before-store hooks need them.
    if constexpr (requires(T& editable) { Codec<T>::Write(editable); }) {
        return Codec<T>::Write(const_cast<T&>(field));
    } else {
        return {};
    }
}

// Reads data over what `field` holds. Throws std::runtime_error where the value doesn't fit.
template <class T>
void FromValue(const Value& value, T& field) {
    Reader reader(Reader::Source::Data);
    Codec<T>::Read(field, value, reader);
}

template <class T>
T FromValue(const Value& value) {
    T field{};
    FromValue(value, field);
    return field;
}

template <class T>
void CopyField(T& to, T& from, const Cloner& cloner) {
    if constexpr (requires { Codec<T>::Copy(to, from, cloner); }) {
        Codec<T>::Copy(to, from, cloner);
    } else {
        to = from;
    }
}

} // namespace engine
