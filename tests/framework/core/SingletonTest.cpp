/*
 * Covers how long shared objects live: services that sit on scene nodes, and a catalogue loaded
 * from content. Ins finds or makes the object. Loading a scene decides whether a service survives,
 * and Reload starts the catalogue afresh. The static records in the test classes outlive the
 * objects, so they can tell what happened across loads.
 */
#include "engine/scene/Scenes.h"
#include "framework/core/singletons/SingletonMono.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "tests/support/Harness.h"

namespace zelto {

class TestService : public SingletonMono<TestService> {};
REGISTER_CLASS(TestService);

// Asks for the service as soon as it is made, before the service has started.
class TestServiceUser : public Component {
public:
    static inline std::vector<bool> found;

private:
    void OnCreate() override { found.push_back(static_cast<bool>(TestService::Ins())); }
};
REGISTER_CLASS(TestServiceUser);

class TestCatalogue : public SingletonScriptObject<TestCatalogue> {
public:
    static inline int inits = 0;

private:
    void Init() override { ++inits; }
};
REGISTER_CLASS(TestCatalogue);

namespace {

void LoadEmptyScene() {
    Finish(Scenes::Load("Empty"));
}

TEST(Singleton, AServiceIsMadeOnFirstUseAndOutlivesScenes) {
    LoadEmptyScene();
    // Ins passes over a service on an inactive node and makes its own, as the generated node name
    // shows.
    const Ref<Node> inactive = Node::Create("Inactive");
    inactive->SetActive(false);
    inactive->Add<TestService>();

    const Ref<TestService> service = TestService::Ins();
    EXPECT_EQ(service->GetNode().Name(), "(Singleton) zelto.TestService");
    LoadEmptyScene();
    ASSERT_TRUE(service);
    EXPECT_EQ(TestService::Ins(), service);
}

TEST(Singleton, AServiceOnAChildEndsWithItsSceneAndIsNotMadeAgain) {
    LoadEmptyScene();
    // Sitting below a root ties the service to its scene. After the next load Ins gives null
    // instead of making a replacement.
    const Ref<TestService> placed = Node::Create("Child", Node::Create("Root"))->Add<TestService>();
    EXPECT_EQ(TestService::Ins(), placed);
    LoadEmptyScene();
    EXPECT_FALSE(TestService::Ins());
}

TEST(Singleton, ASceneLoadedAgainBringsItsServiceBack) {
    AddContent("test/Served.scene.yaml", R"(
children: [{name: Root, children: [{name: Service, zelto.TestService: {}}, {name: User, zelto.TestServiceUser: {}}]}])");
    // Several rounds are needed because each ends with Ins giving null. That answer must not
    // stick: the next load has to find the placed service again, even from the OnCreate of its
    // neighbour.
    for (int load = 0; load < 3; ++load) {
        Finish(Scenes::Load("Served"));
        const Ref<TestService> service = TestService::Ins();
        ASSERT_TRUE(service) << load;
        EXPECT_EQ(service->GetNode().Name(), "Service");
        LoadEmptyScene();
        EXPECT_FALSE(TestService::Ins()) << "a service was made while none should be";
    }
    EXPECT_THAT(TestServiceUser::found, testing::ElementsAre(true, true, true));
}

TEST(Singleton, AnAssetIsInitialisedOncePerLoad) {
    // Asking before the content exists gives null, and the miss isn't remembered: once the asset
    // is added, the next call finds it.
    EXPECT_EQ(TestCatalogue::Ins(), nullptr);

    AddContent("test/TestCatalogue.asset.yaml", "class: zelto.TestCatalogue");
    EXPECT_NE(TestCatalogue::Ins(), nullptr);
    TestCatalogue::Ins();
    EXPECT_EQ(TestCatalogue::inits, 1);

    TestCatalogue::Reload();
    EXPECT_EQ(TestCatalogue::inits, 2);
}

} // namespace
} // namespace zelto
