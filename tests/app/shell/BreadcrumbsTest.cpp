#include <gtest/gtest.h>

#include "app/shell/ads/policy/AnrBreadcrumbs.h"
#include "engine/scene/Scenes.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/CrashKeys.h"
#include "tests/support/Harness.h"

namespace {

namespace CrashKeys = platform::CrashKeys;

// A freeze's report shows where the app was: the keys follow the scene, and the log gains a line for each change only.
TEST(Breadcrumbs, TheCrashKeysFollowTheSceneOnceTheCloudIsUp) {
    AddContent("test/First.scene.yaml", "children: [{name: A}]");
    AddContent("test/Second.scene.yaml", "children: [{name: B}]");
    Finish(Scenes::Load("First"));
    AnrBreadcrumbs::Create();
    RunSeconds(1.5f);
    EXPECT_TRUE(CrashKeys::All().empty());

    zelto::FirebaseManager::OnInitialized(platform::DependencyStatus::Available);
    RunSeconds(1.5f);
    EXPECT_EQ(CrashKeys::All().GetOr("scene"), "First");
    EXPECT_EQ(CrashKeys::All().GetOr("popup"), "none");

    Finish(Scenes::Load("Second"));
    RunSeconds(3);
    EXPECT_EQ(CrashKeys::All().GetOr("scene"), "Second");
    EXPECT_EQ(std::ranges::count(CrashKeys::Lines(), "scene=First"), 1);
    EXPECT_EQ(std::ranges::count(CrashKeys::Lines(), "scene=Second"), 1);
    EXPECT_EQ(std::ranges::count(CrashKeys::Lines(), "popup=none"), 1);
}

} // namespace
