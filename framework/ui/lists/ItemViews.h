// The passes that both list containers make over the item views under one node.
#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/definitions/records/BaseUIData.h"

namespace zelto {

// UI is a BaseUIData<T>. It may be incomplete where the container is declared.
template <class T, class UI>
class ItemViews {
public:
    using OnUpdated = std::function<void(UI& view)>;
    using OnUpdate = std::function<void(const T& element, UI& view, int index)>;

    // As of the last pass that called SetData.
    const std::vector<T>& List() const { return list; }
    // In list order; any beyond the list's length are hidden.
    const std::vector<Ref<UI>>& UIList() const { return uiList; }

    // Surplus views are destroyed, not just hidden.
    bool destroyRedundant = false;
    // Every pass makes new views.
    bool replacePrefab = false;

protected:
    ~ItemViews() = default;

    // The view to copy for an element.
    virtual Ref<UI> GetPrefab(const T& element, int index) { return DefaultPrefab(); }
    virtual Ref<UI> DefaultPrefab() const = 0;
    // How many of the first views are never destroyed for being surplus.
    virtual size_t KeptViews() const { return 0; }

    void ShowData(const NodeRef& parent, std::vector<T> elements, const OnUpdated& onUpdated) {
        uiList.clear();
        if (!parent) return;
        uiList = parent->template GetAllInChildren<UI>(Search::IncludeInactive);
        list = std::move(elements);

        std::vector<Ref<UI>> replaced;
        for (size_t index = 0; index < list.size(); ++index) {
            const T element = list[index];
            if (index >= uiList.size()) {
                uiList.push_back(Copy(GetPrefab(element, static_cast<int>(index)), parent));
            } else if (replacePrefab) {
                const Ref<UI> copy = Copy(GetPrefab(element, static_cast<int>(index)), parent);
                replaced.push_back(std::exchange(uiList[index], copy));
            }
            const Ref<UI> view = uiList[index];
            // Every view that shows an element is shown, a new copy too: one copied from a hidden template would
            // otherwise hold its element out of sight.
            view->SetActive(true);
            static_cast<BaseUIData<T>&>(*view).SetData(element);
            if (onUpdated) onUpdated(*view);
        }
        for (const Ref<UI>& view : replaced) Discard(*view);
        CheckRedundant(list.size());
    }

    void ShowWith(const NodeRef& parent, const std::vector<T>& elements, const OnUpdate& onUpdate) {
        std::erase_if(uiList, [](const Ref<UI>& view) { return !view; });
        if (uiList.empty()) uiList = parent->template GetAllInChildren<UI>();
        for (size_t index = 0; index < elements.size(); ++index) {
            if (index >= uiList.size()) uiList.push_back(Copy(DefaultPrefab(), parent));
            uiList[index]->SetActive(true);
            onUpdate(elements[index], *uiList[index], static_cast<int>(index));
        }
        CheckRedundant(elements.size());
    }

private:
    static Ref<UI> Copy(const Ref<UI>& prefab, const NodeRef& parent) {
        if (!prefab) throw std::runtime_error("The list under " + parent->Path() + " has no item to copy");
        return Clone(prefab, parent);
    }

    // It lives until the frame ends, so it leaves the parent now, where a second pass would find it.
    static void Discard(Component& view) {
        view.SetActive(false);
        view.GetNode().SetParent(nullptr, Keep::LocalPose);
        view.GetNode().Destroy();
    }

    void CheckRedundant(size_t shown) {
        for (size_t index = shown; index < uiList.size(); ++index) uiList[index]->SetActive(false);
        if (!destroyRedundant) return;
        while (uiList.size() > std::max(shown, KeptViews())) {
            Discard(*uiList.back());
            uiList.pop_back();
        }
    }

    std::vector<T> list;
    std::vector<Ref<UI>> uiList;
};

} // namespace zelto
