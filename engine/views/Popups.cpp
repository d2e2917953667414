/*
 * Makes popups from templates and brings queued ones on screen one after another. Create reuses a
 * kept copy or instantiates a new one, and hands it out veiled and marked as in use. A queued
 * popup stays at the front of the queue until it has hidden; Remove then drops it, and
 * AdvanceQueue gives the next its turn. One shown at once skips the queue and joins only the
 * visible list, so it can appear above a queued one.
 */
#include "engine/views/Popups.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Template.h"
#include "engine/views/Popup.h"

inline namespace engine {
namespace {

constexpr std::string_view Kind = "popup";
constexpr std::string_view CanvasTemplate = "views/popup-canvas";

std::vector<Ref<Popup>> queue;
bool queueChanged = false;
std::vector<Ref<Popup>> visible;
std::vector<Ref<Popup>> kept;
std::string lastShownName;

bool IsOnDemand(const Document& document) {
    return document.Root()["Popup"]["onDemand"].AsBool();
}

// Tests a template without building the popup: each member name on the root is made into a
// throwaway object that isWanted can cast.
bool RootHas(const Document& document, bool (*isWanted)(const Record&)) {
    return std::ranges::any_of(Blueprint::Of(document).Members(), [&](const auto& member) {
        const std::unique_ptr<Record> sample = Classes::Create(member.first);
        return sample && isWanted(*sample);
    });
}

const ContentCheck checkPopups([] {
    for (const Document* document : Content::OfKind(Kind)) {
        const Problems problems(document->Root());
        if (!Blueprint::Of(*document).Find("Popup")) problems.Add("the root of a popup needs a Popup");
        const auto named = [&](const Document* other) { return other->name == document->name; };
        // The resolver is given only a name, so it could not tell two such templates apart.
        if (IsOnDemand(*document) && std::ranges::count_if(Content::OfKind(Kind), named) > 1) {
            problems.Add("a popup that is loaded on demand needs a name of its own");
        }
    }
});

} // namespace

Ref<Popup> Popups::Create(std::string_view name, ClassTest isWanted) {
    for (const Document* document : Content::OfKind(Kind)) {
        if (document->name != name || !RootHas(*document, isWanted)) continue;
        if (resolver && IsOnDemand(*document)) document = resolver(document->name);
        // A null from the resolver ends the search; other templates of that name are not tried.
        if (!document) break;

        const Ref<Popup> popup = CopyOf(*document);
        popup->name = name;
        // Set before any Show, so that a second Create in between gets a copy of its own.
        popup->inUse = true;
        popup->Veil();
        popup->SetActive(true);
        return popup;
    }
    return nullptr;
}

Ref<Popup> Popups::CopyOf(const Document& document) {
    for (const Ref<Popup>& popup : kept) {
        // Two overlapping requests for one kept template therefore make two copies, and both are
        // reused later.
        if (popup && popup->origin == &document && !popup->inUse) return popup;
    }
    // Stays inactive until Create has named and veiled it.
    const Ref<Popup> popup = Instantiate(document, PopupCanvas(), Activation::Inactive)->Get<Popup>();
    popup->origin = &document;
    if (popup->keep) kept.push_back(popup);
    return popup;
}

Node& Popups::PopupCanvas() {
    static Ref<Node> canvas;
    if (!canvas) {
        canvas = Instantiate(CanvasTemplate);
        canvas->KeepAcrossScenes();
    }
    return *canvas;
}

std::vector<Popups::Link> Popups::Database() {
    std::vector<Link> links;
    for (const Document* document : Content::OfKind(Kind)) {
        links.push_back({document->name, IsOnDemand(*document) ? nullptr : document});
    }
    return links;
}

const Document* Popups::LoadTemplate(std::string_view name) {
    return Content::FindByName(name, Kind);
}

const std::vector<Ref<Popup>>& Popups::Visible() {
    return visible;
}

Ref<Popup> Popups::Top() {
    const auto top =
        std::find_if(visible.rbegin(), visible.rend(), [](const auto& popup) { return !popup->IsHiding(); });
    return top == visible.rend() ? nullptr : *top;
}

const std::string& Popups::LastShownName() {
    return lastShownName;
}

void Popups::HideAll(Pace pace) {
    // Loops over a copy, because an instant hide removes the popup from `visible` on the way.
    for (const Ref<Popup>& popup : std::vector(visible)) {
        if (popup && !popup->IsHidden()) popup->Hide(pace);
    }
}

int Popups::QueueCount() {
    return static_cast<int>(queue.size());
}

void Popups::Enqueue(Popup& popup) {
    // A waiting popup still counts as hidden, so a second Show gets as far as this; it keeps its
    // place.
    if (std::ranges::count(queue, Ref<Popup>(&popup)) > 0) return;
    queue.emplace_back(&popup);
    queueChanged = true;
    AdvanceQueue();
}

void Popups::AddVisible(Popup& popup) {
    visible.emplace_back(&popup);
    lastShownName = popup.name;
}

void Popups::Remove(Popup& popup) {
    std::erase(visible, &popup);
    if (std::erase(queue, &popup) > 0) queueChanged = true;
}

void Popups::AdvanceQueue() {
    // The front one holds back the rest by not being hidden. With A on screen and B behind it,
    // nothing happens here until A is removed; then B is the front, hidden, and takes its turn.
    if (!queue.empty() && queue.front()->IsHidden()) queue.front()->TakeTurn();
    // Cleared before the listeners run, so that a change one of them makes to the queue is
    // announced too.
    if (std::exchange(queueChanged, false)) onQueueUpdated();
}

} // namespace engine
