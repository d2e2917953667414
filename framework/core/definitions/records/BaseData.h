// The id-and-name record that every definition is.
//
// A catalogue owns its records by value and lasts the run. So look-ups give `const T*`, null when nothing matches, and
// those pointers may be kept. Only a catalogue's authoring operations move its records.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Record.h"

namespace zelto {

// An unset content, group, stat or condition id.
inline constexpr int NoId = -1;

// From 0 up to the largest int. It isn't checked against any catalogue.
int RandomId();

struct BaseData : Record {
    BaseData() = default;
    // Draws a random id.
    explicit BaseData(std::string name);
    BaseData(int id, std::string name);

    void Describe(Fields& f) override;
    virtual std::string ToString() const { return name; }

    // A deep copy with an id of its own.
    template <std::derived_from<BaseData> T>
    friend T Clone(const T& record) {
        T copy = record;
        copy.id = RandomId();
        copy.OnAfterLoad();
        return copy;
    }

    int id = 0;
    std::string name;
};

// A copy of the record's run-time class, through its fields, with an id of its own: a record reached through a base
// keeps what its own class adds. Fields that the class doesn't list come back as their defaults. Null when the class
// isn't registered.
std::shared_ptr<BaseData> CloneByType(const BaseData& record);

// Marks a definition, as opposed to a detail that points to one.
struct BaseDefinition : BaseData {
    using BaseData::BaseData;
};

} // namespace zelto
