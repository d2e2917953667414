/*
 * Makes random ids and copies records by class. The name-only constructor and CloneByType both
 * take their id from RandomId.
 */
#include "framework/core/definitions/records/BaseData.h"

#include <limits>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace zelto {

int RandomId() {
    return Random::Range(0, std::numeric_limits<int>::max());
}

std::shared_ptr<BaseData> CloneByType(const BaseData& record) {
    std::shared_ptr<BaseData> copy = Classes::Create<BaseData>(ClassName(typeid(record)));
    if (!copy) return nullptr;
    // This brings over the source's id with the other listed fields, so the new id must be set
    // after it.
    FromValue(ToValue(record), *copy);
    copy->id = RandomId();
    return copy;
}

BaseData::BaseData(std::string name) : BaseData(RandomId(), std::move(name)) {}

BaseData::BaseData(int id, std::string name) : id(id), name(std::move(name)) {}

void BaseData::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("name", name);
}

} // namespace zelto
