// How an authoring tool should lay out the fields of a configuration record. The game itself reads none of these.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/core/maths/Color.h"

namespace Dravik::UIToolkit {

// Plain records of layout hints, each holding settings with defaults and no behaviour beyond
// construction. Fields are tied to groups and tabs by number: one record puts a field into a group
// or tab, and a matching setting record describes that section. Shared parts sit in base structs,
// so that related records keep the same defaults. NotSet marks numbers that were left out, floats
// included, so -1 can't be used as a real value there.
inline constexpr int NotSet = -1;

enum class ConditionOp { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
// The order matters: the value indexes the color table in InspectorAttributes.cpp. A name added
// here without a row there comes out black.
enum class NamedColor { White, Black, Gray, Red, Green, Blue, Yellow, Cyan, Magenta, Orange };

struct AutoInspectorAttribute {
    bool excluded = false;
};

struct ColorAttribute : Color {
    ColorAttribute(float r, float g, float b, float a = 1) : Color{r, g, b, a} {}
    explicit ColorAttribute(NamedColor color);
    // Six or eight digits, with or without "#". Fewer give black.
    explicit ColorAttribute(std::string_view hex);
};

struct ColumnAttribute {
    bool hide = false;
    bool editable = true;
    std::string name;
};

// The drawer is named either by type or by text. Each constructor fills one and leaves the other
// empty, so `type` is null when text was given.
struct CustomDrawGroupAttribute {
    explicit CustomDrawGroupAttribute(const std::type_info& type) : type(&type) {}
    explicit CustomDrawGroupAttribute(std::string typeName) : typeName(std::move(typeName)) {}

    std::string before;
    std::string after;
    std::string replace;
    // May be kept as a bare pointer, since type_info objects last until the program ends.
    const std::type_info* type = nullptr;
    std::string typeName;
    std::string arg;
    std::string header;
    int group = NotSet;
    int col = 0;
    int tab = NotSet;
};

// A field's name, the values to compare it with, and the comparison. The two conditions below add
// nothing to it; their types alone tell them apart.
struct FieldCondition {
    std::string field;
    Value::List values;
    ConditionOp op = ConditionOp::Equal;
};
struct DisableIfAttribute : FieldCondition {};
struct ShowIfAttribute : FieldCondition {};

struct FoldableAttribute {
    std::string label;
    bool collapsed = false;
};

struct GroupAttribute {
    int id = 0;
    int col = 0;
};

// What the settings of a group and of a tab have in common.
struct SectionSetting {
    float marginTop = NotSet;
    bool foldable = false;
    std::string foldLabel;
    bool foldCollapsed = false;
    std::string before;
    std::string after;
};

// The id starts at NotSet, while a GroupAttribute starts at 0, so a setting left at its default
// doesn't match a default group.
struct GroupSettingAttribute : SectionSetting {
    int id = NotSet;
    int col = NotSet;
    float colWidth = NotSet;
    float colWidthPercent = NotSet;
    std::string colLabel;
    std::string label;
    std::vector<std::string> members;
};

// Here the id starts at 0, the same as in TabAttribute, so the defaults of the two do match.
struct TabSettingAttribute : SectionSetting {
    int id = 0;
};

// Carries no data: its presence is the whole message.
struct HideAttribute {};

struct LabelAttribute {
    std::string text;
};

// Common to both list styles, so a default changed here changes in both. Swapping is the one
// control that starts switched off.
struct ListControls {
    bool showIndex = true;
    bool showAdd = true;
    bool showMove = true;
    bool showSwap = false;
    bool showDelete = true;
    int pageSize = 10;
};

struct ListContentAttribute : ListControls {
    std::string label;
};

struct ListTableAttribute : ListControls {
    bool contentMode = false;
};

struct PaddingAttribute {
    float left = NotSet;
    float right = NotSet;
    float top = NotSet;
    float bottom = NotSet;
};

struct SeparatorAttribute {
    std::string label;
};

struct TabAttribute {
    int id = 0;
};

struct TabLabelAttribute {};

struct TabTableAttribute {
    bool showAdd = true;
    bool showDelete = true;
};

// The flat width has a real default, while the percentage counts as absent until it is given.
struct WidthAttribute {
    float flat = 400;
    float percent = NotSet;
};

} // namespace Dravik::UIToolkit
