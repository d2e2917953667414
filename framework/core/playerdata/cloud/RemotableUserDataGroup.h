// The base of a grouped player record that is mirrored to the cloud document T.
#pragma once

#include "framework/core/playerdata/BaseUserDataGroup.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"

namespace zelto::remotedata {

template <class T, class Data, class DataDetail, class Group, class GroupDetail>
class RemotableUserDataGroup : public RemotableUserData<T, BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>> {
public:
    // Links it whether or not it is saved.
    void CreateRemoteUpdater() override { this->Link(); }
};

} // namespace zelto::remotedata
