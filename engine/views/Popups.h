// The popups of the run: their templates, their queue, those on screen, and the canvas that outlives scenes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/views/Presentable.h"

inline namespace engine {

class Document;
class Popup;

class Popups {
public:
    struct Link {
        std::string name;
        // Null for a template that is loaded on demand.
        const Document* document;
    };

    // A created and enabled popup, unseen until its Show. Of the templates of that name, it is made from the one with
    // a T on its root. Empty when there is none.
    template <class T = Component>
    static Ref<Popup> Create(std::string_view name) {
        return Create(name, [](const Record& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    }

    // From the moment that its turn comes until it has hidden; the topmost is last.
    static const std::vector<Ref<Popup>>& Visible();
    static int VisibleCount() { return static_cast<int>(Visible().size()); }
    static bool AnyVisible() { return !Visible().empty(); }
    // The topmost that is not hiding.
    static Ref<Popup> Top();
    // The name of the popup that was shown last; empty before the first.
    static const std::string& LastShownName();
    // Those still waiting in the queue take their turns afterwards.
    static void HideAll(Pace pace = Pace::Animated);

    // Counts the queued popup that is on screen too.
    static int QueueCount();
    static inline Event<> onQueueUpdated;

    // "Canvas - PopupCanvas", made on first use.
    static Node& PopupCanvas();

    // Every popup template.
    static std::vector<Link> Database();
    // What an on-demand loader loads. Null when there is no template of that name.
    static const Document* LoadTemplate(std::string_view name);
    // Asked for each template that says `onDemand: true`; null means "not now". While unset, they are loaded directly.
    static inline std::function<const Document*(const std::string& name)> resolver;

private:
    friend class Popup;

    using ClassTest = bool (*)(const Record&);

    static Ref<Popup> Create(std::string_view name, ClassTest isWanted);
    static Ref<Popup> CopyOf(const Document& document);
    static void Enqueue(Popup& popup);
    static void AddVisible(Popup& popup);
    // Listeners hear of it with the next AdvanceQueue.
    static void Remove(Popup& popup);
    static void AdvanceQueue();
};

} // namespace engine
