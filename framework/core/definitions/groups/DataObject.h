// The player's own state of one catalogue record, such as a quest under way.
#pragma once

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

template <class DetailConfig>
class DataObject : public Record {
public:
    DataObject() = default;
    explicit DataObject(const DetailConfig& detail) : id(RandomId()), detailId(detail.id) {}

    void Describe(Fields& f) override {
        f.Optional("id", id);
        f.Optional("detailId", detailId);
    }

    virtual void Init(int newId, int newDetailId) {
        id = newId;
        detailId = newDetailId;
        detail = nullptr;
    }

    int Id() const { return id; }
    int DetailId() const { return detailId; }

    // Null when it has left the catalogue.
    const DetailConfig* Detail() const {
        if (!detail) detail = GetDetail();
        return detail;
    }

    virtual std::string ToString() const { return Detail() ? Detail()->name : ""; }

protected:
    // Looks `detailId` up in the catalogue.
    virtual const DetailConfig* GetDetail() const = 0;

    int id = 0;
    int detailId = 0;

private:
    mutable const DetailConfig* detail = nullptr;
};

} // namespace zelto
