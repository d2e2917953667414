// The base of a component that shows a short list under its `container`, copying its `prefab` as needed.
#pragma once

#include "engine/scene/SceneFields.h"
#include "framework/ui/lists/ItemViews.h"

namespace zelto {

template <class T, class UI>
class UIBaseListContainer : public Component, public ItemViews<T, UI> {
    using Base = ItemViews<T, UI>;

public:
    // Gives each view its element with SetData, and then to `onUpdated`.
    void SetList(std::vector<T> elements, const typename Base::OnUpdated& onUpdated = {}) {
        this->ShowData(container, std::move(elements), onUpdated);
    }

    // The callback takes the place of SetData.
    void SetList(const NodeRef& parent, const std::vector<T>& elements, const typename Base::OnUpdate& onUpdate) {
        this->ShowWith(parent, elements, onUpdate);
    }

    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Optional("container", container);
        f.Optional("prefab", prefab);
        f.Optional("destroyRedundant", this->destroyRedundant);
        f.Optional("replacePrefab", this->replacePrefab);
    }

protected:
    Ref<UI> DefaultPrefab() const override { return prefab; }

    Ref<Node> container;
    Ref<UI> prefab;
};

} // namespace zelto
