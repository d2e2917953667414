// A field of a screen that shows a short list under a node. The node's first item view is the template of the others.
#pragma once

#include "engine/content/Fields.h"
#include "framework/ui/lists/ItemViews.h"

namespace zelto {

template <class T, class UI>
class UIListContainer : public ItemViews<T, UI> {
    using Base = ItemViews<T, UI>;

public:
    virtual ~UIListContainer() = default;

    // Gives each view its element with SetData, and then to `onUpdated`.
    void SetList(const NodeRef& container, std::vector<T> elements, const typename Base::OnUpdated& onUpdated = {}) {
        this->ShowData(container, std::move(elements), onUpdated);
    }

    // The callback takes the place of SetData.
    void SetList(const NodeRef& container, const std::vector<T>& elements, const typename Base::OnUpdate& onUpdate) {
        this->ShowWith(container, elements, onUpdate);
    }

    void Describe(Fields& f) {
        f.Optional("destroyRedundant", this->destroyRedundant);
        f.Optional("replacePrefab", this->replacePrefab);
    }

protected:
    Ref<UI> DefaultPrefab() const override { return this->UIList().empty() ? Ref<UI>() : this->UIList().front(); }
    size_t KeptViews() const override { return 1; }
};

} // namespace zelto
