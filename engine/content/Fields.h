// A class's list of fields and actions, as its Describe function hands it over.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

#include "engine/content/ContainerCodecs.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Record.h"
#include "engine/content/ScalarCodecs.h"

inline namespace engine {

// One field of one object, with its type erased.
class Field {
public:
    template <class T>
    static Field Of(T& field) {
        static constexpr Type type{
            typeid(T),
            [](void* to, const Value& value, Reader& reader) { Codec<T>::Read(*static_cast<T*>(to), value, reader); },
            [](void* from) { return ToValue(*static_cast<T*>(from)); },
            [](void* to, void* from, const Cloner& cloner) {
                CopyField(*static_cast<T*>(to), *static_cast<T*>(from), cloner);
            }};
        return {&field, type};
    }

    // Null when the field is of another type.
    template <class T>
    T* As() const {
        return type->info == typeid(T) ? static_cast<T*>(address) : nullptr;
    }

    void Read(const Value& value, Reader& reader) const { type->read(address, value, reader); }
    Value Write() const { return type->write(address); }
    void CopyFrom(const Field& original, const Cloner& cloner) const { type->copy(address, original.address, cloner); }

private:
    struct Type {
        const std::type_info& info;
        void (*read)(void*, const Value&, Reader&);
        Value (*write)(void*);
        void (*copy)(void*, void*, const Cloner&);
    };

    Field(void* address, const Type& type) : address(address), type(&type) {}

    void* address;
    const Type* type;
};

// A member function, of no parameter or one, that content calls by name.
class ActionMethod {
public:
    template <class Class, class Result, class... Parameter>
    explicit ActionMethod(Result (Class::*member)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1 && sizeof member == sizeof method);
        std::memcpy(method, &member, sizeof method);
        call = [](const ActionMethod& self, Record& target, const Value& argument) {
            decltype(member) stored;
            std::memcpy(&stored, self.method, sizeof stored);
            (void)(dynamic_cast<Class&>(target).*stored)(FromValue<std::remove_cvref_t<Parameter>>(argument)...);
        };
    }

    void operator()(Record& target, const Value& argument = {}) const { call(*this, target, argument); }

private:
    char method[2 * sizeof(void*)];
    void (*call)(const ActionMethod&, Record&, const Value&);
};

class Fields {
public:
    // Keeps its default when content leaves it out.
    template <class T>
    void Optional(std::string_view name, T& field) {
        VisitField(name, Field::Of(field), false);
    }

    // Content must give it.
    template <class T>
    void Required(std::string_view name, T& field) {
        VisitField(name, Field::Of(field), true);
    }

    template <class Method>
    void Action(std::string_view name, Method method) {
        VisitAction(name, ActionMethod(method));
    }

protected:
    ~Fields() = default;
    virtual void VisitField(std::string_view name, const Field& field, bool required) {}
    virtual void VisitAction(std::string_view name, const ActionMethod& method) {}
};

template <class T>
concept Described = requires(T& record, Fields& f) { record.Describe(f); };

// Anything that has a field list, with its type erased. It runs none of the record's hooks.
class FieldList {
public:
    template <Described T>
    FieldList(T& record)
        : record(&record),
          type(&typeid(record)),
          describe([](void* described, Fields& f) { static_cast<T*>(described)->Describe(f); }) {}

    void Read(const Value& value, Reader& reader) const;
    Value Write() const;
    // From an object of the same class.
    void CopyFrom(const FieldList& original, const Cloner& cloner) const;

    std::optional<Field> FindField(std::string_view name) const;
    std::optional<ActionMethod> FindAction(std::string_view name) const;

private:
    template <class Visit>
    void ForEachField(Visit visit) const;

    void* record;
    const std::type_info* type;
    void (*describe)(void*, Fields&);
};

// A record held by value is a map of its fields.
template <Described T>
struct Codec<T> {
    static void Read(T& field, const Value& value, Reader& reader) {
        FieldList(field).Read(value, reader);
        if constexpr (requires { field.OnAfterLoad(); }) field.OnAfterLoad();
        if constexpr (requires(Problems problems) { field.Validate(problems); }) {
            Problems problems(value);
            if (reader.IsContent() && ContentCheck::IsRunning()) field.Validate(problems);
        }
    }
    static Value Write(T& field) {
        if constexpr (requires { field.OnBeforeStore(); }) field.OnBeforeStore();
        return FieldList(field).Write();
    }
    static void Copy(T& to, T& from, const Cloner& cloner) {
        FieldList(to).CopyFrom(from, cloner);
        if constexpr (requires { to.OnAfterLoad(); }) to.OnAfterLoad();
    }
};

namespace detail {

// The member of a record's map that names its class.
inline constexpr std::string_view ClassKey = "class";

// A record held by pointer may be null, and may name a registered subclass: `{class: zelto.Chest, ...}`.
template <class Pointer, class T = typename Pointer::element_type>
struct PointerCodec {
    static void Read(Pointer& field, const Value& value, Reader& reader) {
        field = value.IsNull() ? nullptr : Create(value[ClassKey].AsText());
        if (field) {
            Codec<T>::Read(*field, value, reader);
        } else if (!value.IsNull()) {
            reader.Problem(value, "no " + ClassName(typeid(T)) + " is called '" + value[ClassKey].AsText() + "'");
        }
    }
    static Value Write(Pointer& field) {
        if (!field) return {};
        T& record = *field;
        Value value = ToValue(record);
        if (typeid(record) != typeid(T)) value.Set(ClassKey, ClassName(typeid(record)));
        return value;
    }

protected:
    static std::unique_ptr<T> Create(const std::string& className) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (className.empty() || className == ClassName(typeid(T))) return std::make_unique<T>();
        }
        if constexpr (std::is_base_of_v<Record, T>) return Classes::Create<T>(className);
        return nullptr;
    }
};

} // namespace detail

// A clone shares the record.
template <class T>
struct Codec<std::shared_ptr<T>> : detail::PointerCodec<std::shared_ptr<T>> {};

// A clone gets its own.
template <class T>
struct Codec<std::unique_ptr<T>> : detail::PointerCodec<std::unique_ptr<T>> {
    static void Copy(std::unique_ptr<T>& to, std::unique_ptr<T>& from, const Cloner& cloner) {
        T* original = from.get();
        to = original ? Codec::Create(ClassName(typeid(*original))) : nullptr;
        if (to) CopyField(*to, *original, cloner);
    }
};

} // namespace engine
