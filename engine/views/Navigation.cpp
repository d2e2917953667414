#include "engine/views/Navigation.h"

#include <set>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/motion/tweens/AuthoredValue.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/views/View.h"

inline namespace engine {
namespace {

constexpr std::string_view Kind = "navigation";

struct Table {
    void Describe(Fields& f) {
        f.Optional("mode", mode);
        f.Required("routes", routes);
        f.Optional("replay", replay);
    }

    std::string mode;
    // From an event to the views that it leaves on screen.
    OrderedMap<std::string, std::vector<std::string>> routes;
    // The events that run the show of a view again when it is already on screen.
    std::set<std::string> replay;
};

std::vector<std::string> current;

// The current mode's table, else one without a mode, else the only one that names the event. Where several modes'
// tables name it and none is current, the event is another mode's, and leads nowhere here.
std::optional<Table> TableFor(std::string_view event) {
    const std::string mode = Navigation::currentMode ? Navigation::currentMode() : "";
    const auto fit = [&](const Document* table) {
        const std::string& tableMode = table->Root()["mode"].AsText();
        return std::pair(tableMode == mode, tableMode.empty());
    };
    std::vector<const Document*> tables = Content::OfKind(Kind);
    std::erase_if(tables, [event](const Document* table) { return !table->Root()["routes"].Find(event); });
    if (tables.empty()) return {};
    const Document* best = std::ranges::max(tables, {}, fit);
    if (fit(best) == std::pair(false, false) && tables.size() > 1) {
        Log::Warning("No table of the mode \"{}\" routes {}", mode, event);
        return {};
    }
    return ReadAuthored<Table>(best->Root());
}

// The views of each id in turn, from one look through the scene: a look visits every component, and a change of
// scene shows the views of several ids.
template <class Act>
void ForEachView(const std::vector<std::string>& ids, Act act) {
    if (ids.empty()) return;
    const std::vector<Ref<View>> views = World::FindAll<View>(Search::IncludeInactive);
    for (const std::string& id : ids) {
        for (const Ref<View>& view : views) {
            if (view && view->Id() == id) act(*view);
        }
    }
}

// A view that is authored inactive has no create hook in which to ask whether it is current.
void ShowCurrentAfterLoads() {
    static bool listening = false;
    if (std::exchange(listening, true)) return;
    Scenes::onLoaded.Add(App, [] { ForEachView(std::vector(current), [](View& view) { view.Show(); }); });
}

void CollectViewIds(const Value& node, std::set<std::string>& ids) {
    if (const Value* view = node.Find("View"))
        ids.insert((*view)["category"].AsText() + "/" + (*view)["name"].AsText());
    for (const Value& child : node["children"].Items()) CollectViewIds(child, ids);
}

const ContentCheck checkTables([] {
    std::set<std::string> viewIds;
    for (const std::string_view kind : Blueprint::Kinds) {
        for (const Document* document : Content::OfKind(kind)) {
            if (!document->Root()["partial"].AsBool()) CollectViewIds(Blueprint::Of(*document), viewIds);
        }
    }
    std::set<std::pair<std::string, std::string>> routed;
    for (const Document* document : Content::OfKind(Kind)) {
        const Table table = ReadAuthored<Table>(document->Root());
        for (const auto& [event, views] : table.routes) {
            const Problems problems(document->Root()["routes"][event]);
            if (!routed.emplace(table.mode, event).second) problems.Add("another table of this mode routes " + event);
            for (const std::string& id : views) {
                if (!viewIds.contains(id)) problems.Add("there is no view '" + id + "'");
            }
        }
    }
});

} // namespace

void Navigation::Follow(std::string_view event) {
    const std::optional<Table> table = TableFor(event);
    if (!table) return;
    ShowCurrentAfterLoads();

    const std::vector<std::string>& arriving = *table->routes.Find(event);
    const bool replays = table->replay.contains(std::string(event));
    // A hook may navigate again on the way, so each step asks what is current by then.
    ForEachView(std::exchange(current, arriving), [](View& view) {
        if (!IsCurrent(view.Id())) view.Hide();
    });
    ForEachView(arriving, [replays](View& view) {
        if (IsCurrent(view.Id())) replays ? view.ShowAgain() : view.Show();
    });
}

const std::vector<std::string>& Navigation::Current() {
    return current;
}

bool Navigation::IsCurrent(std::string_view viewId) {
    return std::ranges::find(current, viewId) != current.end();
}

} // namespace engine
