/*
 * Follows pooled copies through their life: made in batches, lent out, given back or abandoned,
 * and finally released. Copies stay under a container node, whose child count tells how many
 * exist. A lent copy that its holder switches off counts as abandoned and is taken back at the
 * next request. Errors are read from the captured log, since the pool reports misuse there rather
 * than by throwing.
 */
#include "framework/core/pools/PoolSystem.h"
#include "framework/core/pools/Poolable.h"
#include "tests/support/Harness.h"

namespace zelto {
namespace {

struct Flash : Component, Poolable {
    // The hooks note the node's state at the moment of the call, so the log proves the order: a
    // copy is switched on before OnReuse and off before OnRelease.
    void OnReuse() override { hooks += IsActiveAndEnabled() ? "reuse " : "reuse-while-off "; }
    void OnRelease() override { hooks += GetNode().IsActiveSelf() ? "release-while-on " : "release "; }
    std::string hooks;
};
REGISTER_CLASS(Flash);

struct Pools : testing::Test {
    Pools() { AddContent("test/spark.yaml", "name: Spark"); }

    std::vector<Ref<Node>> Take(int count) const {
        std::vector<Ref<Node>> copies;
        for (int i = 0; i < count; ++i) copies.push_back(PoolSystem::RequireObject(spark));
        return copies;
    }
    static int CopyCount() { return World::FindNode("sparks")->ChildCount(); }

    const Template<> spark{"test/spark"};
    LogCapture log;
};

TEST_F(Pools, CopiesAreMadeFiveAtATimeAfterTheAbandonedAreReclaimed) {
    const std::vector<Ref<Node>> copies = Take(5);
    EXPECT_EQ(CopyCount(), 5);
    copies[1]->SetActive(false);
    copies[2]->Destroy();
    RunFrames();

    // Of the five copies one is switched off and one destroyed, which leaves four. The first
    // request gets the switched-off copy back. The next finds none free and makes five more: 4 + 5
    // = 9.
    EXPECT_EQ(Take(1)[0], copies[1]);
    EXPECT_TRUE(copies[1]->IsActive());
    Take(1);
    EXPECT_EQ(CopyCount(), 9);

    // Once none is free, a preload count below one still makes the copy that is asked for.
    Take(4);
    // Four of the nine were still free and have just been taken, so this request has to make the
    // tenth copy.
    EXPECT_TRUE(PoolSystem::RequireObject(spark, 0));
    EXPECT_EQ(CopyCount(), 10);
}

TEST_F(Pools, AReturnedCopyWaitsItsTurnAndOnlyLoansAreTakenBack) {
    const Ref<Node> copy = Take(1)[0];
    copy->SetParent(Node::Create("Board"));
    copy->SetPosition({3, 4, 0});
    PoolSystem::ReturnObject(copy);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(copy->Position(), Vec3(0));

    const Ref<Node> stranger = Node::Create("Stranger");
    PoolSystem::ReturnObject(stranger);
    // The second return of the same copy is refused like the stranger's, as it is no longer on
    // loan. These are the two log entries counted below.
    PoolSystem::ReturnObject(copy);
    EXPECT_EQ(log.Count("does not exist in Prefab Object Maps"), 2);
    EXPECT_TRUE(stranger->IsActive());
    // Four unused copies of the first batch are ahead of the returned one, so it comes out fifth.
    EXPECT_EQ(Take(5).back(), copy);
}

TEST_F(Pools, EveryHandOutAndEveryReturnRunsTheHooksOfTheCopyAndItsChildren) {
    AddContent("test/flash.yaml",
               "{name: Flash, zelto.Flash: {}, children: [{name: Glow, active: false, zelto.Flash: {}}]}");
    const Template<> flash{"test/flash"};
    // A preload of 1 keeps a single copy in the pool, so later requests must hand out the same one
    // and its hook log goes on growing.
    const Ref<Node> copy = PoolSystem::RequireObject(flash, 1);
    const Ref<Flash> own = copy->Get<Flash>();
    const Ref<Flash> glow = copy->FindChild("Glow")->Get<Flash>();
    PoolSystem::ReturnObject(copy);
    EXPECT_EQ(PoolSystem::RequireObject(flash, 1), copy);
    // Switched off by its holder, it is found and taken back when a copy is next wanted.
    copy->SetActive(false);
    EXPECT_EQ(PoolSystem::RequireObject(flash, 1), copy);
    // Three hand-outs and two returns. The second "release" comes from the last request, which
    // takes the switched-off copy back before lending it again. Glow, inactive itself, gets the
    // same calls.
    EXPECT_EQ(own->hooks, "reuse release reuse release reuse ");
    EXPECT_EQ(glow->hooks, "reuse-while-off release reuse-while-off release reuse-while-off ");
}

TEST_F(Pools, CleanupSparesLoansAndReleaseDoesNot) {
    const Ref<Node> held = Take(1)[0];
    PoolSystem::Cleanup();
    RunFrames();
    // Four of the batch of five were free and are gone; the one on loan stays.
    EXPECT_EQ(CopyCount(), 1);

    PoolSystem::ReleasePool(spark);
    Take(1);
    // The pool made by the Take above is a new one and doesn't know this copy, which belonged to
    // the released pool. The five counted at the end are all the new pool's.
    PoolSystem::ReturnObject(held);
    EXPECT_TRUE(log.Has("does not have pool"));
    RunFrames();
    EXPECT_FALSE(held);
    EXPECT_EQ(CopyCount(), 5);
}

// A pool made for a source of the moment, such as the pattern of a popup's flying coins, goes whole with its release.
TEST_F(Pools, AReleasedPoolTakesItsContainerWithIt) {
    std::vector<int> nodes;
    std::vector<std::size_t> heap;
    for (int popup = 0; popup < 12; ++popup) {
        const Ref<Node> pattern = Node::Create("Unit");
        pattern->SetActive(false);
        for (int coin = 0; coin < 10; ++coin) PoolSystem::RequireObject(pattern)->SetActive(false);
        PoolSystem::ReleasePool(pattern);
        pattern->Destroy();
        RunFrames();
        nodes.push_back(World::NodeCount());
        heap.push_back(HeapBytes());
    }
    EXPECT_EQ(nodes.back(), nodes.front());
    // The second popup is the baseline. The ten that follow may add less than 2048 bytes
    // altogether, so even a small record kept for each coin would show.
    EXPECT_LT(heap.back(), heap[1] + 2048) << "the loans of the copies are kept";
}

TEST_F(Pools, AKeyNamesASourceOrATemplateAndIsMissedOnce) {
    PoolSystem::SetObject("coin", Node::Create("Coin"));
    EXPECT_EQ(PoolSystem::RequireObject("coin")->Parent()->Name(), "Coins");
    EXPECT_TRUE(PoolSystem::RequireObject("test/spark"));

    EXPECT_FALSE(PoolSystem::RequireObject("nothing"));
    // The second request for the unknown key fails as quietly as the log counts below demand: both
    // messages appear once.
    EXPECT_FALSE(PoolSystem::RequireObject("nothing"));
    EXPECT_EQ(log.Count("DefaultPool failed to load"), 1);
    EXPECT_EQ(log.Count("Call SetObject first"), 1);
}

} // namespace
} // namespace zelto
