// The base of classes that content or saves name: definitions, assets, player data, components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

inline namespace engine {

class Fields;
class Problems;

// A plain struct needs no base to be a field: it declares Describe, and whichever of the hooks it wants.
class Record : public Object {
public:
    // Lists the fields once. The list loads, clones, saves and checks the class. Call the base's first.
    virtual void Describe(Fields& f) {}

    virtual void OnAfterLoad() {}
    virtual void OnBeforeStore() {}
    // Runs in the content check only.
    virtual void Validate(Problems& problems) {}
};

namespace Classes {

using Factory = std::unique_ptr<Record> (*)();

bool Register(const std::type_info& type, Factory factory);

// Null when no class of that name ("zelto.InfoPopup") is registered.
std::unique_ptr<Record> Create(std::string_view name);

// Null also when the class is not a T.
template <class T>
std::unique_ptr<T> Create(std::string_view name) {
    std::unique_ptr<Record> record = Create(name);
    if (!dynamic_cast<T*>(record.get())) return nullptr;
    return std::unique_ptr<T>(dynamic_cast<T*>(record.release()));
}

} // namespace Classes

// Lets content name the class. It stands in the class's source file, inside its namespace.
#define REGISTER_CLASS(Class)                              \
    [[maybe_unused]] static const bool Class##Registered = \
        ::engine::Classes::Register(typeid(Class), [] { return std::unique_ptr<::engine::Record>(new Class); })

} // namespace engine
