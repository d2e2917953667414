// Records in groups, such as quests in quest groups. Adding or removing one leaves the others where they are.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

template <class Data, class Group>
class BaseGroupData {
public:
    using DataList = std::vector<const Data*>;

    virtual ~BaseGroupData() = default;

    void Describe(Fields& f) {
        f.Optional("datas", datas);
        f.Optional("groups", groups);
    }

    // Lists each record under its group. A record whose group doesn't exist is listed under none.
    void Init() {
        std::erase(datas, nullptr);
        std::erase(groups, nullptr);
        groupMap.clear();
        for (const auto& data : datas) {
            const int groupId = GetGroupId(*data);
            if (FindGroup(groupId)) groupMap[groupId].push_back(data.get());
        }
    }

    virtual int GetGroupId(const Data& data) const = 0;

    DataList Datas() const { return PointersTo(datas); }
    std::vector<const Group*> Groups() const { return PointersTo(groups); }
    virtual const Data* Find(int id) const { return FindById(datas, id); }
    const Group* FindGroup(int groupId) const { return FindById(groups, groupId); }

    DataList FindByGroup(int groupId) const {
        const auto found = groupMap.find(groupId);
        return found == groupMap.end() ? DataList{} : found->second;
    }

    const Data& Add(Data data) {
        const Data& added = *datas.emplace_back(std::make_unique<Data>(std::move(data)));
        groupMap[GetGroupId(added)].push_back(&added);
        OnDatasChanged();
        return added;
    }

    // Takes that very record, as a look-up gave it.
    void Remove(const Data& data) {
        std::erase(groupMap[GetGroupId(data)], &data);
        Erase({&data});
    }

    const Group& AddGroup(Group group) { return *groups.emplace_back(std::make_unique<Group>(std::move(group))); }

    // Removes its records too.
    void RemoveGroup(int groupId) {
        Erase(FindByGroup(groupId));
        groupMap.erase(groupId);
        const auto group = PlaceOf(groups, FindGroup(groupId));
        if (group != groups.end()) groups.erase(group);
    }

    // Does nothing unless both are held here. A true exchange whichever stands first: taking both out and putting each
    // back at the other's place misplaces them, or runs past the end, when the second stands first.
    void DoSwap(const Data& data1, const Data& data2) {
        const auto first = PlaceOf(datas, &data1);
        const auto second = PlaceOf(datas, &data2);
        if (first == datas.end() || second == datas.end()) return;
        std::iter_swap(first, second);
        Init();
    }

protected:
    virtual void OnDatasChanged() {}

private:
    template <class T>
    static auto PlaceOf(std::vector<std::unique_ptr<T>>& records, const T* record) {
        return std::ranges::find_if(records, [record](const auto& held) { return held.get() == record; });
    }

    void Erase(const DataList& unwanted) {
        std::erase_if(datas, [&](const auto& data) { return std::ranges::count(unwanted, data.get()) > 0; });
        OnDatasChanged();
    }

    std::vector<std::unique_ptr<Data>> datas;
    std::vector<std::unique_ptr<Group>> groups;
    std::map<int, DataList> groupMap;
};

} // namespace zelto
