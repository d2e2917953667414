// The player's own state of one catalogue group, whose id it shares.
#pragma once

#include "engine/content/Fields.h"

namespace zelto {

template <class GroupDetail>
class GroupObject : public Record {
public:
    GroupObject() = default;
    explicit GroupObject(const GroupDetail& detail) : id(detail.id) {}

    void Describe(Fields& f) override { f.Optional("id", id); }

    int Id() const { return id; }

    // Null when it has left the catalogue.
    const GroupDetail* Detail() const {
        if (!detail) detail = GetDetail();
        return detail;
    }

protected:
    // Looks Id() up in the catalogue.
    virtual const GroupDetail* GetDetail() const = 0;

private:
    int id = 0;
    mutable const GroupDetail* detail = nullptr;
};

} // namespace zelto
