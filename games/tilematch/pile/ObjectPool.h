// The pile objects of both matching modes come from a pool: the first free one is taken again, and a copy of the
// template is made only when all are in use. The copies live, inactive while free, under the pool's node.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"

namespace tilematch {

template <class Item>
class ObjectPool : public Component {
public:
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Required("itemPrefab", itemPrefab);
    }

    // Comes active.
    Ref<Item> Take() {
        Ref<Item> item;
        for (const Ref<Item>& each : lsItem) {
            if (each && !each->GetNode().IsActiveSelf()) {
                item = each;
                break;
            }
        }
        if (!item) item = Make();
        item->GetNode().SetActive(true);
        return item;
    }
    // A new inactive copy, kept in the pool.
    Ref<Item> Make() {
        const Ref<Node> copy = Clone(*itemPrefab, &GetNode(), Activation::Inactive);
        const Ref<Item> item = copy->template GetOrAdd<Item>();
        lsItem.push_back(item);
        return item;
    }
    Vec3 TemplateScale() const { return itemPrefab ? itemPrefab->LocalScale() : Vec3(1); }

    Ref<Node> itemPrefab;

protected:
    std::vector<Ref<Item>> lsItem;
};

} // namespace tilematch
