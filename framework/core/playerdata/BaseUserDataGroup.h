// The base of a player record made of one object for each record of a catalogue, in groups.
#pragma once

#include "framework/core/definitions/groups/BaseDataGroup.h"
#include "framework/core/playerdata/BaseUserData.h"

namespace zelto {

template <class Data, class DataDetail, class Group, class GroupDetail>
class BaseUserDataGroup : public BaseUserData, public BaseDataGroup<Data, DataDetail, Group, GroupDetail> {
    using Container = BaseDataGroup<Data, DataDetail, Group, GroupDetail>;

public:
    void Describe(Fields& f) override { Container::Describe(f); }

protected:
    void OnLoad() override { Container::OnLoad(); }
};

} // namespace zelto
