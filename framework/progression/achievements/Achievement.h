// The player's state of one stat goal, and of a group of them.
#pragma once

#include "framework/core/definitions/groups/DataObject.h"
#include "framework/core/definitions/groups/GroupObject.h"
#include "framework/core/definitions/progress/AchievementAsset.h"
#include "framework/core/observers/IObserver.h"

namespace zelto {

class Achievement : public DataObject<AchievementDetail> {
public:
    using DataObject::DataObject;

    static bool Satify(const StatRequireDetail& require);
    // The goal is reached, claimed or not.
    bool CanClaim() const { return Satify(Require()); }
    bool AwaitsClaim() const { return !claimed && CanClaim(); }
    const StatRequireDetail& Require() const { return Detail()->require; }
    int GroupId() const { return Detail()->groupId; }
    int64_t Progress() const;

    bool Hide() const { return hide; }
    bool Active() const { return active; }
    void SetActive(bool value);
    bool Claimed() const { return claimed; }
    void SetClaimed(bool value);

    // Its observers are kept by UserQuest, under its detail id.
    void Notify() const;
    void Subscibe(IObserver* observer) const;
    void Unsubcribe(const IObserver* observer) const;

    void Describe(Fields& f) override;

protected:
    const AchievementDetail* GetDetail() const override { return AchievementAsset::Ins()->Find(detailId); }

private:
    bool active = true;
    bool hide = false;
    bool claimed = false;
};

class AchievementGroup : public GroupObject<AchievementGroupDetail> {
public:
    using GroupObject::GroupObject;

protected:
    const AchievementGroupDetail* GetDetail() const override { return AchievementAsset::Ins()->FindGroup(Id()); }
};

} // namespace zelto
