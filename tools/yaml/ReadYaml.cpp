/*
 * Parses the text with yaml-cpp and turns the node tree into a Value by recursion: ReadNode walks
 * lists and maps, and ReadScalar picks the type of each leaf. Parser errors and repeated keys are
 * both YAML exceptions, so one catch turns them into the error that names the file and line.
 */
#include "tools/yaml/ReadYaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"

namespace {

Value ReadScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags a quoted scalar with "!", so "12" in quotes stays text.
    if (node.Tag() == "!") return text;
    if (text == "true" || text == "false") return text == "true";
    // Integers are tried before reals: 12 becomes an integer, 12.5 a real.
    if (const auto integer = ParseInt64(text)) return *integer;
    if (const auto real = ParseDouble(text)) return *real;
    return text;
}

// A null node matches no branch and stays a default Value. Map members pass their key's mark, so
// their line is the key's even when the value starts lower down.
Value ReadNode(const YAML::Node& node, const YAML::Mark& mark) {
    Value value;
    if (node.IsScalar()) {
        value = ReadScalar(node);
    } else if (node.IsSequence()) {
        Value::List& items = value.EditItems();
        for (const YAML::Node& item : node) items.push_back(ReadNode(item, item.Mark()));
    } else if (node.IsMap()) {
        Value::Map& members = value.EditMembers();
        for (const auto& member : node) {
            const YAML::Node key = member.first;
            if (!members.TryAdd(key.Scalar(), ReadNode(member.second, key.Mark()))) {
                throw YAML::Exception(key.Mark(), "the key '" + key.Scalar() + "' is given twice");
            }
        }
    }
    // Marks count from 0. Lines past 65535 stay at that number.
    value.origin.line = Saturate<uint16_t>(mark.line + 1);
    return value;
}

} // namespace

Value ReadYaml(const std::string& text, const std::string& file) {
    try {
        const YAML::Node root = YAML::Load(text);
        return ReadNode(root, root.Mark());
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}
