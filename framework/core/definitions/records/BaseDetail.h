// A record that belongs to a definition, as an item does to its kind.
#pragma once

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

template <class T>
struct BaseDetail : BaseData {
    BaseDetail() = default;
    explicit BaseDetail(const T& definition) : BaseData(definition.name), definitionId(definition.id) {}

    void Describe(Fields& f) override {
        BaseData::Describe(f);
        f.Optional("definitionId", definitionId);
    }

    const T* Definition() const { return GetDefinition(definitionId); }
    virtual const T* GetDefinition(int wantedId) const = 0;

    int definitionId = 0;
};

} // namespace zelto
