// The codecs of numbers, text, enumerations, vectors, colours and dates.
#pragma once

#include "engine/content/Codec.h"
#include "engine/core/Enum.h"
#include "engine/core/maths/Color.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/maths/Rect.h"
#include "engine/core/time/DateTime.h"

inline namespace engine {

// Declares a codec whose two functions are defined in a source file.
#define DECLARE_CODEC(Type)                                                \
    template <>                                                            \
    struct Codec<Type> {                                                   \
        static void Read(Type& field, const Value& value, Reader& reader); \
        static Value Write(const Type& field);                             \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Value);
// A list, or one number for every axis. A shorter list leaves the last axes as they are.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Int2);
// [x, y, width, height]
DECLARE_CODEC(Rect);
// "#rrggbbaa" and the other forms of Color::Parse, or [r, g, b, a].
DECLARE_CODEC(Color);
DECLARE_CODEC(DateTime);

template <std::integral T>
struct Codec<T> {
    static void Read(T& field, const Value& value, Reader& reader) {
        const bool fits = reader.IsContent() ? value.IsInteger() : value.IsNumber();
        if (reader.Expect(fits, value, "a whole number")) field = Saturate<T>(value.AsInt64());
    }
    static Value Write(T field) { return field; }
};

namespace detail {
int64_t ReadEnum(const EnumTable& table, int64_t fallback, const Value& value, Reader& reader);
Value WriteEnum(const EnumTable& table, int64_t number);
} // namespace detail

// By name, or by number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& field, const Value& value, Reader& reader) {
        field = static_cast<E>(detail::ReadEnum(EnumTableOf<E>(), static_cast<int64_t>(field), value, reader));
    }
    static Value Write(E field) { return detail::WriteEnum(EnumTableOf<E>(), static_cast<int64_t>(field)); }
};

} // namespace engine
