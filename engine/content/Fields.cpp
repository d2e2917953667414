/*
 * Each operation runs the class's Describe afresh with a small visitor, which receives the fields
 * or the actions one by one. No list is stored, so Describe is the single source for reading,
 * writing, cloning and lookup by name.
 */
#include "engine/content/Fields.h"

#include <fmt/format.h>

inline namespace engine {

template <class Visit>
void FieldList::ForEachField(Visit visit) const {
    struct Visitor final : Fields {
        explicit Visitor(Visit& visit) : visit(visit) {}
        void VisitField(std::string_view name, const Field& field, bool required) override {
            visit(name, field, required);
        }
        Visit& visit;
    } visitor(visit);
    describe(record, visitor);
}

void FieldList::Read(const Value& value, Reader& reader) const {
    if (!value.IsNull() && !reader.Expect(value.IsMap(), value, "a map of fields")) return;

    // Counting the members that matched saves looking for unknown names when the totals agree. A
    // map with "class" and two known fields has three members against two, so the search runs and
    // passes over "class".
    size_t known = 0;
    ForEachField([&](std::string_view name, const Field& field, bool required) {
        const Value* member = value.Find(name);
        if (required && (!member || member->IsNull())) {
            reader.Problem(value, fmt::format("{} needs the field '{}'", ClassName(*type), name));
        }
        // An absent member leaves the field's default. One that is present but null still goes to
        // the codec, as an optional is emptied by it.
        if (!member) return;
        ++known;
        field.Read(*member, reader);
    });

    if (!reader.IsContent() || known == value.Members().size()) return;
    for (const auto& [name, member] : value.Members()) {
        if (name != detail::ClassKey && !FindField(name)) {
            reader.Problem(member, fmt::format("{} has no field '{}'", ClassName(*type), name));
        }
    }
}

Value FieldList::Write() const {
    Value::Map members;
    ForEachField([&](std::string_view name, const Field& field, bool) { members[std::string(name)] = field.Write(); });
    return members;
}

void FieldList::CopyFrom(const FieldList& original, const Cloner& cloner) const {
    std::vector<Field> originals;
    // Fields are paired by position, not by name, so Describe must list the same fields in the
    // same order for both objects.
    original.ForEachField([&](std::string_view, const Field& field, bool) { originals.push_back(field); });
    size_t next = 0;
    ForEachField([&](std::string_view, const Field& field, bool) { field.CopyFrom(originals.at(next++), cloner); });
}

std::optional<Field> FieldList::FindField(std::string_view wanted) const {
    std::optional<Field> found;
    ForEachField([&](std::string_view name, const Field& field, bool) {
        if (name == wanted) found = field;
    });
    return found;
}

std::optional<ActionMethod> FieldList::FindAction(std::string_view name) const {
    struct Finder final : Fields {
        void VisitAction(std::string_view name, const ActionMethod& method) override {
            if (name == wanted) found = method;
        }
        std::string_view wanted;
        std::optional<ActionMethod> found;
    } finder;
    finder.wanted = name;
    describe(record, finder);
    return finder.found;
}

} // namespace engine
