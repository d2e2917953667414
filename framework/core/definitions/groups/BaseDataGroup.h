// The player's objects of one catalogue, kept by detail and by group, and brought in line with it after a load.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/definitions/groups/DataObject.h"
#include "framework/core/definitions/groups/GroupObject.h"

namespace zelto {

template <class Data, class DataDetail, class Group, class GroupDetail>
class BaseDataGroup {
public:
    using DataList = std::vector<std::shared_ptr<Data>>;

    virtual ~BaseDataGroup() = default;

    void Describe(Fields& f) {
        f.Optional("datas", datas);
        f.Optional("groups", groups);
    }

    // Drops what has left the catalogue and creates what is new in it. The owner calls this once it is loaded.
    void OnLoad() {
        DropOrphans();
        // Emptied first: a second call would otherwise list every object twice.
        groupDataMap.clear();
        for (const auto& [detailId, data] : datas) groupDataMap[FindGroupDetail(*data->Detail())->id].push_back(data);
        for (const GroupDetail* groupDetail : GroupDetails()) {
            if (AutoCreateNewGroup(*groupDetail)) CreateMissingDatas(*GetOrCreateGroup(*groupDetail));
        }
    }

    bool Contains(int detailId) const { return datas.Contains(detailId); }
    std::shared_ptr<Data> Find(int detailId) const { return datas.GetOr(detailId); }
    std::shared_ptr<Group> FindGroup(int groupId) const { return groups.GetOr(groupId); }

    std::vector<std::shared_ptr<Group>> FindAllGroups() const {
        std::vector<std::shared_ptr<Group>> all;
        for (const auto& [groupId, group] : groups) all.push_back(group);
        return all;
    }

    // The group's own list. Throws when there is no such group.
    DataList& FindByGroup(int groupId) {
        if (!groups.Contains(groupId)) throw std::invalid_argument("Group id does not exists");
        return groupDataMap[groupId];
    }

    DataList FindByGroup(int groupId, const std::function<bool(Data&)>& predicate) {
        DataList matching = FindByGroup(groupId);
        if (predicate) std::erase_if(matching, [&](const auto& data) { return !predicate(*data); });
        return matching;
    }

    // Empties the group, which stays.
    void RemoveByGroup(int groupId) {
        for (const auto& data : std::exchange(groupDataMap[groupId], {})) datas.Remove(data->DetailId());
    }

    void RemoveGroup(int groupId) {
        if (!groups.Contains(groupId)) return;
        RemoveByGroup(groupId);
        groups.Remove(groupId);
        groupDataMap.erase(groupId);
    }

protected:
    virtual bool AutoCreateNewGroup(const GroupDetail& groupDetail) const { return true; }
    virtual bool ShouldUpdateGroup(const Group& group) const { return true; }
    virtual bool CanCreateData(const DataDetail& detail, const Group& group) const { return true; }

    virtual std::shared_ptr<Data> CreateNew(const DataDetail& detail) = 0;
    virtual std::shared_ptr<Group> CreateNewGroup(const GroupDetail& groupDetail) = 0;

    virtual const DataDetail* FindDetail(int detailId) const = 0;
    virtual std::vector<const DataDetail*> FindDetailsByGroup(int groupId) const = 0;
    virtual const GroupDetail* FindGroupDetail(int groupId) const = 0;
    virtual const GroupDetail* FindGroupDetail(const DataDetail& detail) const = 0;
    virtual std::vector<const GroupDetail*> GroupDetails() const = 0;

    std::shared_ptr<Group> GetOrCreateGroup(const GroupDetail& groupDetail) {
        if (!groups.Contains(groupDetail.id)) groups.TryAdd(groupDetail.id, CreateNewGroup(groupDetail));
        return FindGroup(groupDetail.id);
    }

    // Replaces the object of the same detail, in its group's list too, where a stale copy would be counted and shown
    // beside the new one. Its group must exist, and is asked for first, so that a failure changes nothing.
    void Add(std::shared_ptr<Data> data) {
        DataList& list = ListOf(*data);
        std::erase(list, std::exchange(datas[data->DetailId()], data));
        list.push_back(std::move(data));
    }

    // Its group must exist.
    void Remove(std::shared_ptr<Data> data) {
        std::erase(ListOf(*data), data);
        datas.Remove(data->DetailId());
    }

    OrderedMap<int, std::shared_ptr<Data>> datas;
    OrderedMap<int, std::shared_ptr<Group>> groups;

private:
    const GroupDetail* GroupDetailOf(const Data& data) const {
        return data.Detail() ? FindGroupDetail(*data.Detail()) : nullptr;
    }

    DataList& ListOf(const Data& data) {
        const GroupDetail* groupDetail = GroupDetailOf(data);
        if (!groupDetail || !groups.Contains(groupDetail->id)) throw std::invalid_argument("GroupDetail is null");
        return groupDataMap[groupDetail->id];
    }

    void DropOrphans() {
        for (auto& [detailId, data] : std::exchange(datas, {})) {
            if (data && FindDetail(detailId) && GroupDetailOf(*data)) datas.AddNew(detailId, std::move(data));
        }
        for (auto& [groupId, group] : std::exchange(groups, {})) {
            if (group && FindGroupDetail(groupId)) groups.AddNew(groupId, std::move(group));
        }
    }

    void CreateMissingDatas(const Group& group) {
        if (!ShouldUpdateGroup(group)) return;
        for (const DataDetail* detail : FindDetailsByGroup(group.Id())) {
            if (!Contains(detail->id) && CanCreateData(*detail, group)) Add(CreateNew(*detail));
        }
    }

    std::map<int, DataList> groupDataMap;
};

} // namespace zelto
