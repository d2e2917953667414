// The player's value of one stat or attribute. Only the value is saved: the rest comes from the definitions at each
// load.
#pragma once

#include <string>

#include "framework/core/definitions/properties/AttributeValue.h"
#include "framework/core/definitions/properties/StatValue.h"

namespace zelto {

struct PropertyData {
    int id = 0;
    std::string name;
    bool sync = false;
    // False for a saved value whose definition is gone. It is kept in the file, and otherwise ignored.
    bool isDefined = false;
};

class AttributeData : public PropertyData {
public:
    AttributeData() = default;
    // Throws for a template.
    explicit AttributeData(AttributeValue initValue);

    AttributeType Type() const { return value.Type(); }
    const AttributeValue& GetValue() const { return value; }
    // These throw for an attribute of the other type.
    void SetValue(std::string text);
    void SetValue(Sprite sprite);

    void Describe(Fields& f);

private:
    AttributeValue value;
};

} // namespace zelto

struct StatData : zelto::PropertyData {
    StatData() = default;
    explicit StatData(zelto::StatValue initValue) : value(initValue) {}

    void Describe(Fields& f);

    zelto::StatValue value;
};

// A stat that can only hold an integer.
struct SafeStatData : zelto::PropertyData {
    SafeStatData() = default;
    explicit SafeStatData(zelto::StatValue initValue) : value(initValue) {}

    void Describe(Fields& f);

    int value = 0;
};
