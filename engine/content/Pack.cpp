/*
 * Flattens a tree of Values into bytes and builds it again. Each value is a kind byte, a two-byte
 * line and a body whose shape the kind decides; lists and maps hold their children in the same
 * form, so both sides recurse. The bytes carry no field names or widths, so Encoder and Decoder
 * must agree on the order and type of each field. An origin's file is not written: the caller of
 * Decode supplies it.
 */
#include "engine/content/Pack.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

inline namespace engine {
namespace {

class Encoder {
public:
    void PutValue(const Value& value) {
        // The enumerator's number is part of the format, so reordering Value::Kind changes the
        // meaning of bytes already written.
        Put(static_cast<uint8_t>(value.GetKind()));
        Put(value.origin.line);
        switch (value.GetKind()) {
            case Value::Kind::Null:
                break;
            case Value::Kind::Bool:
                return Put<uint8_t>(value.AsBool());
            case Value::Kind::Integer:
                return Put(value.AsInt64());
            case Value::Kind::Real:
                return Put(value.AsDouble());
            case Value::Kind::Text:
                return PutText(value.AsText());
            case Value::Kind::List:
                // The count goes first, as 32 bits whatever the width of size_t. A list of two
                // integers takes 29 bytes: 1 + 2 + 4 for itself and 1 + 2 + 8 for each item.
                Put(static_cast<uint32_t>(value.Items().size()));
                for (const Value& item : value.Items()) PutValue(item);
                break;
            case Value::Kind::Map:
                Put(static_cast<uint32_t>(value.Members().size()));
                for (const auto& [key, member] : value.Members()) {
                    PutText(key);
                    PutValue(member);
                }
                break;
        }
    }

    std::string bytes;

private:
    template <class Number>
    void Put(Number number) {
        // Copies the number as it lies in memory, so the writing and the reading machine must
        // share a byte order.
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    void PutText(std::string_view text) {
        Put(static_cast<uint32_t>(text.size()));
        bytes += text;
    }
};

class Decoder {
public:
    Decoder(std::string_view bytes, uint16_t file) : rest(bytes), file(file) {}

    Value TakeValue() {
        const auto kind = static_cast<Value::Kind>(Take<uint8_t>());
        const auto line = Take<uint16_t>();
        Value value = TakeBody(kind);
        value.origin = {file, line};
        return value;
    }

private:
    Value TakeBody(Value::Kind kind) {
        switch (kind) {
            case Value::Kind::Bool:
                return Take<uint8_t>() != 0;
            case Value::Kind::Integer:
                return Take<int64_t>();
            case Value::Kind::Real:
                return Take<double>();
            case Value::Kind::Text:
                return TakeText();
            case Value::Kind::List:
                return TakeList();
            case Value::Kind::Map:
                return TakeMap();
            // Null has no body, so nothing is taken for it.
            default:
                return {};
        }
    }

    Value TakeList() {
        const auto count = Take<uint32_t>();
        Value::List items;
        items.reserve(Room(count));
        for (uint32_t index = 0; index < count; ++index) items.push_back(TakeValue());
        return items;
    }

    Value TakeMap() {
        const auto count = Take<uint32_t>();
        // Exactly as many as it holds: a document's values stay unpacked for as long as it is used.
        Value::Map members;
        members.reserve(Room(count));
        for (uint32_t index = 0; index < count; ++index) {
            // The key needs a statement of its own: C++ does not fix the order in which a call's
            // arguments are evaluated, and the key's bytes come before the member's.
            std::string key(TakeText());
            members.AddNew(std::move(key), TakeValue());
        }
        return members;
    }

    // The fewest bytes that a value takes: its kind and its line.
    static constexpr size_t ValueBytes = sizeof(uint8_t) + sizeof(uint16_t);

    // Room for `count` items, but never for more than the bytes left could hold, so that a damaged count fails as
    // damaged bytes rather than as a huge allocation.
    size_t Room(uint32_t count) const { return std::min<size_t>(count, rest.size() / ValueBytes); }

    std::string_view TakeBytes(size_t count) {
        // Tested before the cut, because substr would quietly return fewer bytes than asked for.
        if (count > rest.size()) throw std::runtime_error("The baked content is damaged");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class Number>
    Number Take() {
        Number number;
        // Copied rather than read through a cast pointer, since a number may start at any offset,
        // aligned or not.
        std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
        return number;
    }

    std::string_view TakeText() { return TakeBytes(Take<uint32_t>()); }

    std::string_view rest;
    uint16_t file;
};

} // namespace

std::string Pack::Encode(const Value& value) {
    Encoder encoder;
    encoder.PutValue(value);
    // A member of a local is not moved by a plain return, so without std::move the whole string
    // would be copied.
    return std::move(encoder.bytes);
}

Value Pack::Decode(std::string_view bytes, uint16_t file) {
    return Decoder(bytes, file).TakeValue();
}

} // namespace engine
