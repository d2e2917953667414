/*
 * Switches between scenes that are stored as documents. Load only queues a request and returns its
 * task; RunPendingLoads later does the switches in the order of the requests and completes or
 * fails each task. A switch clears the old scene away before it builds the new one, so the two
 * don't stand side by side. Prepare may be called earlier to start a scene's unpacking and loading
 * ahead of its switch.
 */
#include "engine/scene/Scenes.h"

#include <set>
#include <utility>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/core/Memory.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/World.h"

inline namespace engine {
namespace {

constexpr std::string_view Kind = "scene";

struct PendingLoad {
    const Document* scene;
    CompletionSource<> done;
};

std::vector<PendingLoad> pending;
const Document* current = nullptr;
int loadCount = 0;

int IndexOf(const Document& scene) {
    return scene.Root()["index"].AsInt(-1);
}

Task<> Request(const Document* scene, const std::string& description) {
    const CompletionSource<> done;
    if (scene) {
        pending.push_back({scene, done});
    } else {
        // An unknown scene fails its task at once and never reaches the queue.
        done.Fail("There is no scene " + description);
    }
    return done.GetTask();
}

const Value::List& Unpacks(const Document& scene) {
    return scene.Root()["unpack"].Items();
}

void SwitchTo(const Document& scene) {
    const bool isFirst = !current;
    if (!isFirst) {
        World::DestroyScene();
        World::RunDestruction();
        Memory::GiveBackFree();
    } else {
        Scenes::onBeforeFirstScene();
    }
    // Set before the nodes are built, so hooks that run meanwhile already see the new name and
    // handle. Both stay set if the build throws.
    current = &scene;
    ++loadCount;
    // A scene that was not prepared begins its unpacking here, beside the building of its nodes.
    for (const Value& path : Unpacks(scene)) Resources::UnpackAhead(path.AsText());
    NodeBuilder::PlaceChildrenAsRoots(NodeBuilder::Build(Blueprint::Of(scene)));
    Scenes::onLoaded(scene.name);
    if (isFirst) Scenes::onAfterFirstScene();
}

const Value::List& Preloads(const Document& scene) {
    return scene.Root()["preload"].Items();
}

const ContentCheck checkScenes([] {
    std::set<int> indices;
    for (const Document* scene : Content::OfKind(Kind)) {
        const Problems problems(scene->Root());
        if (Content::FindByName(scene->name, Kind) != scene) problems.Add("another scene has this name");
        // Scenes without an index read as -1 and are left out, so any number of them may exist.
        if (IndexOf(*scene) >= 0 && !indices.insert(IndexOf(*scene)).second)
            problems.Add("another scene has this index");
        for (const Value::List* paths : {&Preloads(*scene), &Unpacks(*scene)}) {
            for (const Value& path : *paths) {
                if (!Resources::Exists(path.AsText())) Problems(path).Add("there is no asset " + path.ToJson());
            }
        }
    }
});

} // namespace

Task<> Scenes::Load(std::string_view name) {
    return Request(Content::FindByName(name, Kind), "'" + std::string(name) + "'");
}

Task<> Scenes::Load(int index) {
    const Document* found = nullptr;
    for (const Document* scene : Content::OfKind(Kind)) {
        // The check on `index` keeps -1 from matching the scenes that have none.
        if (index >= 0 && IndexOf(*scene) == index) found = scene;
    }
    return Request(found, "with the index " + std::to_string(index));
}

void Scenes::Prepare(std::string_view name) {
    const Document* scene = Content::FindByName(name, Kind);
    if (!scene) return;
    for (const Value& path : Unpacks(*scene)) Resources::UnpackAhead(path.AsText());
    Blueprint::Of(*scene);
    for (const Value& path : Preloads(*scene)) Resources::Load(path.AsText());
}

bool Scenes::Exists(std::string_view name) {
    return Content::FindByName(name, Kind) != nullptr;
}

const std::string& Scenes::CurrentName() {
    static const std::string none;
    return current ? current->name : none;
}

int Scenes::CurrentIndex() {
    return current ? IndexOf(*current) : -1;
}

int Scenes::CurrentHandle() {
    // Loading the same scene again gives a new handle; before the first load it is 0.
    return loadCount;
}

void Scenes::RunPendingLoads() {
    // The queue is emptied before the loop, so a load that a hook requests during a switch waits
    // for the next call and doesn't disturb this walk.
    for (const PendingLoad& load : std::exchange(pending, {})) {
        try {
            SwitchTo(*load.scene);
            load.done.Complete();
        } catch (...) {
            // An exception fails this load's task alone, and the loads after it still run.
            load.done.Fail(std::current_exception());
        }
    }
}

} // namespace engine
