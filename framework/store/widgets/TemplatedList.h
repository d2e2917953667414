// A list of widgets in which an element may name a template of its own.
#pragma once

#include <map>

#include "framework/ui/lists/UIListContainer.h"

namespace zelto {

// The other elements get the first widget as it was authored, not as an element has since left it.
template <class T, class UI>
class TemplatedList : public UIListContainer<T, UI> {
public:
    // When the list's owner is destroyed.
    void DestroyOriginals() {
        for (const auto& [id, original] : std::exchange(originals, {})) {
            if (original) original->Destroy();
        }
    }

    std::function<Template<>(const T&)> templateOf;

protected:
    Ref<UI> GetPrefab(const T& element, int) override {
        Ref<Node>& authored = originals[""];
        const Ref<UI> first = this->DefaultPrefab();
        if (!authored && first) authored = Clone(first->GetNode(), {}, Activation::Inactive);

        const Template<> own = templateOf(element);
        Ref<Node>& original = originals[own.id];
        if (!original && own) original = own.Instantiate({}, Activation::Inactive);
        return original ? original->template Get<UI>() : nullptr;
    }

private:
    // Inactive roots, by template id.
    std::map<std::string, Ref<Node>> originals;
};

} // namespace zelto
