// A catalogue of records in groups, indexed by id.
#pragma once

#include "framework/core/definitions/groups/BaseGroupData.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

// Joins the singleton's loading steps to the grouped store and adds an id index over it. The index
// holds plain pointers to records that the store owns, so it has to be rebuilt whenever a record
// is added or removed.
template <class T, class Data, class Group>
class BaseGroupAsset : public SingletonScriptObject<T>, public BaseGroupData<Data, Group> {
    using Store = BaseGroupData<Data, Group>;

public:
    void Describe(Fields& f) override { Store::Describe(f); }

    void OnAfterLoad() override {
        // Init comes first because it erases null entries, which the indexing below would
        // dereference.
        Store::Init();
        OnDatasChanged();
    }

    // OnAfterLoad names Store::Init in full, since a bare Init() there would come back here and
    // never end.
    void Init() override { OnAfterLoad(); }

    void Validate(Problems& problems) override {
        ReportDuplicateIds(this->Datas(), problems);
        ReportDuplicateIds(this->Groups(), problems);
        for (const Data* data : this->Datas()) {
            if (!this->FindGroup(this->GetGroupId(*data))) problems.Add("'" + data->name + "' is in no group");
        }
    }

    // Of two records with one id, the later.
    const Data* Find(int id) const final {
        const auto found = dataMap.find(id);
        return found == dataMap.end() ? nullptr : found->second;
    }

private:
    void OnDatasChanged() final {
        dataMap.clear();
        for (const Data* data : this->Datas()) dataMap[data->id] = data;
    }

    std::map<int, const Data*> dataMap;
};

} // namespace zelto
