/*
 * Reads fields from Values and writes them back. The codecs of single values assign a field only
 * when Reader::Expect returns true, so a refused value leaves the field as it was. The vector
 * types share ReadVector and WriteVector, which work axis by axis, and Rect and Color lists borrow
 * that pair by way of a Vec4. Enumerations go through an EnumTable, by name or by number.
 */
#include "engine/content/ScalarCodecs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/core/text/Strings.h"

inline namespace engine {
namespace {

// "colours.green.lip" is that cell of colours.palette.yaml.
std::optional<Color> ParseColor(const std::string& text) {
    const std::vector<std::string> names = Split(text, '.');
    // The count is tested first, so names[1] and names[2] exist whenever there is a palette. Text
    // such as "#ff0000" has one part and goes whole to Color::Parse, as does a three-part text
    // whose first name is no palette.
    const Document* palette = names.size() == 3 ? Content::FindByName(names[0], "palette") : nullptr;
    return Color::Parse(palette ? palette->Root()[names[1]][names[2]].AsText() : text);
}

template <class Vector>
void ReadVector(Vector& field, const Value& value, Reader& reader) {
    const Value::List& items = value.Items();
    // For a Vec3, [1, 2] sets x and y, [1, 2, 3, 4] is refused, and a plain 5 sets all three axes.
    // An empty list passes and changes nothing.
    const bool isList = value.IsList() && Count(items) <= Vector::length();
    if (!reader.Expect(isList || value.IsNumber(), value, fmt::format("up to {} numbers", Vector::length()))) return;
    for (int axis = 0; axis < (isList ? Count(items) : Vector::length()); ++axis) {
        // The number's own codec judges each axis, so one bad item leaves its axis alone while the
        // others are still read.
        Codec<typename Vector::value_type>::Read(field[axis], isList ? items[axis] : value, reader);
    }
}

template <class Vector>
Value WriteVector(const Vector& field) {
    Value::List items;
    for (int axis = 0; axis < Vector::length(); ++axis) items.emplace_back(field[axis]);
    return items;
}

} // namespace

void Codec<bool>::Read(bool& field, const Value& value, Reader& reader) {
    if (reader.Expect(value.IsBool(), value, "true or false")) field = value.AsBool();
}

Value Codec<bool>::Write(const bool& field) {
    return field;
}

void Codec<float>::Read(float& field, const Value& value, Reader& reader) {
    // A number past a float's range would turn into an infinity that writes out as something else.
    const bool fits = value.IsNumber() && std::isfinite(value.AsFloat());
    if (reader.Expect(fits, value, "a number")) field = value.AsFloat();
}

Value Codec<float>::Write(const float& field) {
    return field;
}

void Codec<double>::Read(double& field, const Value& value, Reader& reader) {
    if (reader.Expect(value.IsNumber(), value, "a number")) field = value.AsDouble();
}

Value Codec<double>::Write(const double& field) {
    return field;
}

void Codec<std::string>::Read(std::string& field, const Value& value, Reader& reader) {
    // Only lists and maps are refused: an unquoted 12 is a number, and ToString makes it text.
    if (reader.Expect(!value.IsList() && !value.IsMap(), value, "text")) field = value.ToString();
}

Value Codec<std::string>::Write(const std::string& field) {
    return field;
}

void Codec<Value>::Read(Value& field, const Value& value, Reader&) {
    field = value;
}

Value Codec<Value>::Write(const Value& field) {
    return field;
}

void Codec<Vec2>::Read(Vec2& field, const Value& value, Reader& reader) {
    ReadVector(field, value, reader);
}

Value Codec<Vec2>::Write(const Vec2& field) {
    return WriteVector(field);
}

void Codec<Vec3>::Read(Vec3& field, const Value& value, Reader& reader) {
    ReadVector(field, value, reader);
}

Value Codec<Vec3>::Write(const Vec3& field) {
    return WriteVector(field);
}

void Codec<Vec4>::Read(Vec4& field, const Value& value, Reader& reader) {
    ReadVector(field, value, reader);
}

Value Codec<Vec4>::Write(const Vec4& field) {
    return WriteVector(field);
}

void Codec<Int2>::Read(Int2& field, const Value& value, Reader& reader) {
    ReadVector(field, value, reader);
}

Value Codec<Int2>::Write(const Int2& field) {
    return WriteVector(field);
}

void Codec<Rect>::Read(Rect& field, const Value& value, Reader& reader) {
    // Starts from the present position and size, so that a short list keeps the rest: [5, 6] moves
    // a 10 by 20 rectangle to 5, 6 and leaves its size.
    Vec4 numbers(field.min, field.Size());
    ReadVector(numbers, value, reader);
    field = Rect::FromCorner({numbers.x, numbers.y}, {numbers.z, numbers.w});
}

Value Codec<Rect>::Write(const Rect& field) {
    return WriteVector(Vec4(field.min, field.Size()));
}

void Codec<Color>::Read(Color& field, const Value& value, Reader& reader) {
    if (value.IsList()) {
        // Starts with every channel at 1, so [1, 0, 0] is an opaque red. A short list does not
        // keep the field's earlier channels, as a vector's would.
        Vec4 channels(1);
        ReadVector(channels, value, reader);
        field = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::optional<Color> color = ParseColor(value.AsText());
    if (reader.Expect(color.has_value(), value, "a colour")) field = *color;
}

Value Codec<Color>::Write(const Color& field) {
    // The form that was read is not kept: a colour named from a palette is written as its four
    // numbers.
    return WriteVector(Vec4(field.r, field.g, field.b, field.a));
}

void Codec<DateTime>::Read(DateTime& field, const Value& value, Reader& reader) {
    const std::optional<DateTime> time = DateTime::Parse(value.AsText());
    if (reader.Expect(time.has_value(), value, "a date")) field = *time;
}

Value Codec<DateTime>::Write(const DateTime& field) {
    return field.ToString();
}

int64_t detail::ReadEnum(const EnumTable& table, int64_t fallback, const Value& value, Reader& reader) {
    // A number is taken without a look at the table, so one that has no name survives being
    // written by WriteEnum and read again.
    if (value.IsInteger()) return value.AsInt();
    if (const std::optional<int> number = table.NumberOf(value.AsText())) return *number;
    std::string wanted = "one of";
    for (const std::string_view name : table.names) {
        // An empty name is a gap in the table's numbering, not something that an author could
        // write.
        if (!name.empty()) wanted.append(" ").append(name);
    }
    reader.Expect(false, value, wanted);
    // Codec<E>::Read passes the field's present value as the fallback, so an unknown name changes
    // nothing.
    return fallback;
}

Value detail::WriteEnum(const EnumTable& table, int64_t number) {
    const std::string_view name = table.NameOf(number);
    return name.empty() ? Value(number) : Value(name);
}

} // namespace engine
