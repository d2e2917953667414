/*
 * Builds a small data group from the framework's base classes, with chores inside a single daily
 * group, and checks that saved entries are matched to the catalogue after a restart. The vector
 * choreDetails plays the catalogue: the test replaces its contents between the two runs, and the
 * overrides read it at each call. A fetched document is then opened to see that the group is told.
 */
#include "framework/core/definitions/groups/DataObject.h"
#include "framework/core/definitions/groups/GroupObject.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/RemotableUserDataGroup.h"
#include "tests/support/Harness.h"

namespace zelto::remotedata {
namespace {

const BaseData daily(1, "Daily");
std::vector<BaseData> choreDetails;

struct Chore : DataObject<BaseData> {
    using DataObject::DataObject;
    // The detail is looked up by id at each call instead of being kept as a pointer, because
    // assigning a new list to choreDetails invalidates pointers into the old one.
    const BaseData* GetDetail() const override { return FindById(choreDetails, detailId); }
};

struct ChoreGroup : GroupObject<BaseData> {
    using GroupObject::GroupObject;
    const BaseData* GetDetail() const override { return &daily; }
};

struct UserChores : RemotableUserDataGroup<FirestoreUserData, Chore, BaseData, ChoreGroup, BaseData> {
    using Details = std::vector<const BaseData*>;

    std::shared_ptr<Chore> CreateNew(const BaseData& detail) override { return std::make_shared<Chore>(detail); }
    std::shared_ptr<ChoreGroup> CreateNewGroup(const BaseData&) override { return std::make_shared<ChoreGroup>(daily); }
    const BaseData* FindDetail(int id) const override { return FindById(choreDetails, id); }
    // The group id is ignored here and in the lookups below, since every chore belongs to the
    // daily group.
    Details FindDetailsByGroup(int) const override { return PointersTo(choreDetails); }
    const BaseData* FindGroupDetail(int) const override { return &daily; }
    const BaseData* FindGroupDetail(const BaseData&) const override { return &daily; }
    Details GroupDetails() const override { return {&daily}; }
    // Set for a fetched document only. The created case does nothing, so the flag also tells the
    // two arrivals apart.
    void OnRemoteDataSync(FirestoreUserData&) override { hasSynced = true; }
    void OnRemoteDataCreated(FirestoreUserData&) override {}

    bool hasSynced = false;
};

TEST(GroupedData, FollowsTheCatalogueAcrossARestartAndHearsOfTheDocument) {
    EarlierRun([] {
        choreDetails = {{1, "Sweep"}, {2, "Dust"}};
        // Find goes by the detail's id, 2, while 77 becomes the entry's own id. Seeing 77 again
        // after the restart proves that the entry was loaded and not made afresh.
        LocalData::Get<UserChores>()->Find(2)->Init(77, 2);
        LocalData::Get<UserChores>()->Save();
    });
    // Sweep leaves the catalogue, Dust stays and Mop is new. Saved entry 1 must therefore vanish,
    // 2 keep its data and 3 be created, which makes two in the group.
    choreDetails = {{2, "Dust"}, {3, "Mop"}};
    const Ref<UserChores> chores = LocalData::Get<UserChores>();
    EXPECT_FALSE(chores->Contains(1));
    EXPECT_EQ(chores->Find(2)->Id(), 77);
    EXPECT_EQ(chores->FindByGroup(daily.id).size(), 2u);

    chores->saveLocally = false;
    // As with other remote data, the updater has to exist before the document opens, or the group
    // wouldn't hear of the arrival.
    chores->CreateRemoteUpdater();
    using Document = RemoteDocument<FirestoreUserData>;
    Document::Open(std::make_shared<FirestoreUserData>(), Document::Arrival::Fetched);
    EXPECT_TRUE(chores->hasSynced);
}

} // namespace
} // namespace zelto::remotedata
