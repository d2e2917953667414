/*
 * Turns an authored document into the plain tree of nodes that Blueprint::Of keeps and hands out.
 * Expander fills in the parameters, expands the template that a node uses, then lays the node's
 * own keys over the result, so that what is written at the place of use wins over the template.
 * Overlay works in a fixed order, namely settings and components, shorthands, edits, then
 * children, and the later steps rely on what the earlier ones put in place. Mistakes in the
 * content go to Problems and the expansion carries on.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

inline namespace engine {
namespace {

constexpr std::string_view NodeKeys[] = {"name", "active", "layer",    "anchor", "pivot", "at",
                                         "size", "inset",  "rotation", "scale",  "slot"};
// These steer the expansion, or describe the document, and don't reach the blueprint.
constexpr std::string_view Directives[] = {"use",    "with", "params",  "edit",  "children", "if",
                                           "repeat", "each", "partial", "index", "preload",  "unpack"};
// Ends a `use` that leads back to itself, as nothing else here looks for cycles. The document
// asked for is expanded at depth 1, so a `use` met at depth 32 is refused.
constexpr int MaxUseDepth = 32;

bool IsAmong(std::span<const std::string_view> keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

// Parameters

void SubstituteText(Value& value, const Value::Map& parameters) {
    // A value that is nothing but one mark takes the parameter itself, type and all: with `n` = 3,
    // `${n}` becomes the number 3, while `x${n}` becomes the text `x3`. The text is rewritten one
    // parameter at a time, so a mark brought in by one value is replaced too if its own parameter
    // comes later in the map.
    std::string text = value.AsText();
    if (!Contains(text, "${")) return;
    for (const auto& [name, parameter] : parameters) {
        const std::string mark = "${" + name + "}";
        if (text == mark) {
            value = parameter;
            return;
        }
        text = Replace(text, mark, parameter.ToString());
    }
    const Origin origin = value.origin;
    value = text;
    value.origin = origin;
}

// A member that is just a parameter with no value is left out, as if it had not been written.
void Substitute(Value& value, const Value::Map& parameters) {
    if (value.IsText()) return SubstituteText(value, parameters);
    if (value.IsList()) {
        for (Value& item : value.EditItems()) Substitute(item, parameters);
    } else if (value.IsMap()) {
        // Keys are gathered first, since removing them inside the loop would disturb the
        // iteration. A null `if` stays, because IsWanted takes a missing `if` as a yes.
        std::vector<std::string> leftOut;
        for (auto& [key, member] : value.EditMembers()) {
            const bool wasText = member.IsText();
            Substitute(member, parameters);
            if (wasText && member.IsNull() && key != "if") leftOut.push_back(key);
        }
        for (const std::string& key : leftOut) value.EditMembers().Remove(key);
    }
}

// Meant for a finished tree, where a `${` still present was matched by no set of parameters. Only
// values are searched, just as Substitute leaves the keys of maps alone.
void ReportUnknownParameters(const Value& value) {
    if (Contains(value.AsText(), "${")) Problems(value).Add("unknown parameter in '" + value.AsText() + "'");
    for (const Value& item : value.Items()) ReportUnknownParameters(item);
    for (const auto& [key, member] : value.Members()) ReportUnknownParameters(member);
}

// One set of parameters for each copy that `repeat` or `each` asks for.
std::vector<Value::Map> Repetitions(const Value& node) {
    const Value::List& each = node["each"].Items();
    std::vector<Value::Map> repetitions;
    // `repeat` decides the count when both are given, otherwise the length of `each` does. A node
    // with neither gets a single set.
    for (int index = 0; index < node["repeat"].AsInt(node.Find("each") ? Count(each) : 1); ++index) {
        const Value& item = node["each"][static_cast<size_t>(index)];
        Value::Map& parameters = repetitions.emplace_back(item.Members());
        if (!item.IsNull() && !item.IsMap()) parameters["item"] = item;
        if (node.Find("repeat") || node.Find("each")) {
            // TryAdd lets an item's own `index` or `number` win. `each: [red, blue]` gives item
            // red, index 0, number 1, then item blue, index 1, number 2.
            parameters.TryAdd("index", index);
            parameters.TryAdd("number", index + 1);
        }
    }
    return repetitions;
}

// Call it after substitution: with `if: ${title}`, an empty title leaves the node out.
bool IsWanted(const Value& node) {
    const Value* condition = node.Find("if");
    return !condition || (condition->AsBool(true) && !condition->ToString().empty());
}

// Finding nodes in a blueprint

Value* FindChild(Value& node, std::string_view path) {
    // Asked first, because EditMembers()["children"] would add the key to a leaf.
    if (!node.Find("children")) return nullptr;
    const size_t slash = path.find('/');
    for (Value& child : node.EditMembers()["children"].EditItems()) {
        if (child["name"].ToString() != path.substr(0, slash)) continue;
        // If the rest of the path isn't below this child, the loop goes on, since a later sibling
        // may have the same name.
        if (Value* found = slash == std::string_view::npos ? &child : FindChild(child, path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// Shallowest first.
std::vector<Value*> NodesFrom(Value& root) {
    std::vector<Value*> nodes{&root};
    // By index, because the vector grows while it is walked. The pointers lead into the tree
    // itself, so they hold only until a list of children in it grows.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]->Find("children")) continue;
        for (Value& child : nodes[i]->EditMembers()["children"].EditItems()) nodes.push_back(&child);
    }
    return nodes;
}

// The path may start at any depth below the root: `row/icon` finds the shallowest `row` that has
// an `icon` directly under it. The root's own name is not matched.
Value* FindDescendant(Value& root, std::string_view path) {
    for (Value* node : NodesFrom(root)) {
        if (Value* found = FindChild(*node, path)) return found;
    }
    return nullptr;
}

// Expansion

void Merge(Value& base, const Value& over) {
    // A component written with nothing after it keeps the fields it already has. This shields only
    // the map as a whole: a null member inside `over` still replaces its field. Maps merge and
    // lists are replaced, so {b: {c: 2, d: 3}} under {b: {c: 5}} gives {b: {c: 5, d: 3}}.
    if (base.IsMap() && over.IsNull()) return;
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    base.origin = over.origin;
    for (const auto& [key, member] : over.Members()) {
        Value& target = base.EditMembers()[key];
        if (member.IsMap()) {
            Merge(target, member);
        } else {
            target = member;
        }
    }
}

// `text: Hello` on a node is short for that field of the first of its components that has one.
void ApplyShorthand(Value& node, const std::string& field, const Value& value) {
    for (auto& [className, fields] : node.EditMembers()) {
        // A throwaway instance is made just to ask the class for its fields. A class that can't be
        // created is passed over.
        const std::unique_ptr<Record> sample = Blueprint::IsClassKey(className) ? Classes::Create(className) : nullptr;
        if (sample && FieldList(*sample).FindField(field)) {
            Merge(fields.EditMembers()[field], value);
            return;
        }
    }
    Problems(value).Add(fmt::format("neither the node nor a component of it has a field '{}'", field));
}

class Expander {
public:
    Value ExpandDocument(const Document& document, const Value& arguments) {
        const Value& authored = document.Root();
        Value::Map parameters = authored["params"].Members();
        for (const auto& [name, argument] : arguments.Members()) {
            if (!parameters.Contains(name)) Problems(argument).Add(document.id + " has no parameter '" + name + "'");
            parameters[name] = argument;
        }
        // With no parameters there is nothing to substitute, and the document is read as it stands.
        std::optional<Value> substituted;
        if (!parameters.empty()) Substitute(substituted.emplace(authored), parameters);
        const Value& source = substituted ? *substituted : authored;

        ++depth;
        Value node = ExpandNode(source);
        --depth;
        // Asks the source and not the node: a root that names itself only through its `use` would
        // otherwise keep the template's name.
        if (!source.Find("name")) node.Set("name", document.name);
        return node;
    }

private:
    Value ExpandNode(const Value& source) {
        Value node = Value::Map{};
        // The template is the base and must be complete before Overlay runs. If it can't be used,
        // the node starts from an empty map and still gets its own keys.
        if (const Value* use = source.Find("use")) {
            const Document* used = Blueprint::FindTemplate(use->AsText());
            if (used && depth < MaxUseDepth) {
                node = ExpandDocument(*used, source["with"]);
            } else {
                Problems(*use).Add(
                    fmt::format(fmt::runtime(used ? "{} uses itself" : "there is no template {}"), use->ToJson()));
            }
        }
        node.origin = source.origin;
        Overlay(node, source);
        return node;
    }

    void Overlay(Value& node, const Value& source) {
        if (!source.IsMap()) Problems(source).Add("a node is a map");
        for (const auto& [key, value] : source.Members()) {
            if (IsAmong(NodeKeys, key)) {
                node.Set(key, value);
            } else if (Blueprint::IsClassKey(key) && value == Value(false)) {
                // `Button: false` takes away a component that the template brought.
                node.EditMembers().Remove(key);
            } else if (Blueprint::IsClassKey(key)) {
                Merge(node.EditMembers()[key], value);
            }
        }
        // Whichever is given later places the node.
        if (!source.Find("inset") && (source.Find("size") || source.Find("at"))) node.EditMembers().Remove("inset");

        // A second pass, so that a shorthand finds its component even when it is written above it.
        for (const auto& [key, value] : source.Members()) {
            const bool isShorthand =
                !IsAmong(NodeKeys, key) && !IsAmong(Directives, key) && !Blueprint::IsClassKey(key);
            if (isShorthand) ApplyShorthand(node, key, value);
        }
        // Edits come before this node's own children are added, so a path reaches the nodes that
        // the template brought, not the children written beside the edit. Overlay passes over
        // `use`, so an edit can't bring a template onto the edited node.
        for (const auto& [path, changes] : source["edit"].Members()) {
            Value* edited = FindDescendant(node, path);
            if (edited) {
                Overlay(*edited, changes);
            } else {
                Problems(changes).Add("there is no node '" + path + "' to edit");
            }
        }
        if (source.Find("children")) AddChildren(node, source["children"]);
    }

    void AddChildren(Value& node, const Value& sources) {
        // The list is shallowest first and searched from its end, so the last of the deepest open
        // slots takes the children. With no slot they go under the node itself.
        const std::vector<Value*> nodes = NodesFrom(node);
        const auto slot =
            std::find_if(nodes.rbegin(), nodes.rend(), [](const Value* n) { return (*n)["slot"].AsBool(); });
        Value::List& children = (slot == nodes.rend() ? node : **slot).EditMembers()["children"].EditItems();

        for (const Value& source : sources.Items()) {
            for (const Value::Map& parameters : Repetitions(source)) {
                std::optional<Value> substituted;
                // Fills the whole source, nested children included, so an outer repeat replaces
                // `${index}` in them before an inner repeat makes its own sets.
                if (!parameters.empty()) Substitute(substituted.emplace(source), parameters);
                const Value& child = substituted ? *substituted : source;
                if (IsWanted(child)) children.push_back(CloseSlots(ExpandNode(child), child));
            }
        }
    }

    // A used template's slot takes the children given where it is used, and no others.
    static Value CloseSlots(Value node, const Value& source) {
        // Without this, children given to an outer template could land in the slot of a template
        // used inside it, as AddChildren prefers the deepest. Writing `slot: true` on the node or
        // on a child written under it keeps the slots open.
        if (!source.Find("use") || OpensSlot(source)) return node;
        for (Value* inner : NodesFrom(node)) inner->EditMembers().Remove("slot");
        return node;
    }

    static bool OpensSlot(const Value& source) {
        return source["slot"].AsBool() || std::ranges::any_of(source["children"].Items(), OpensSlot);
    }

    int depth = 0;
};

} // namespace

const Value& Blueprint::Of(const Document& document) {
    // Keyed by address and never refreshed, so a document changed after its first use keeps its
    // old blueprint. A std::map doesn't move its entries, so references handed out earlier stay
    // good as others are added.
    static std::map<const Document*, Value> blueprints;
    const auto [entry, isNew] = blueprints.try_emplace(&document);
    if (isNew) {
        entry->second = Expander().ExpandDocument(document, {});
        if (ContentCheck::IsRunning()) ReportUnknownParameters(entry->second);
    }
    return entry->second;
}

const Document* Blueprint::FindTemplate(std::string_view id) {
    // A template hides a popup with the same id.
    const Document* document = Content::Find(id, "template");
    return document ? document : Content::Find(id, "popup");
}

bool Blueprint::IsClassKey(std::string_view key) {
    // std::isupper is undefined for negative values, hence the cast.
    return !key.empty() && (std::isupper(static_cast<unsigned char>(key.front())) || Contains(key, "."));
}

} // namespace engine
