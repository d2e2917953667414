// The pile objects of both matching modes come from a pool: the first free one is taken again, and a copy of the
// template is made only when all are in use. The copies live, inactive while free, under the pool's node. A pool told
// the most that a level takes at once makes them from the start, a few a frame, so that it doesn't grow level by level
// as the levels grow, and no one frame makes them all.
#pragma once

#include <cstddef>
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
    // The copies that the pool makes from the next frame on, kMadePerFrame at a time, until it holds `count`.
    void FillTo(std::size_t count) { fillTo = count; }
    std::size_t Size() const { return lsItem.size(); }

    static constexpr int kMadePerFrame = 8;
    Ref<Node> itemPrefab;

protected:
    void OnUpdate() override {
        for (int made = 0; made < kMadePerFrame && lsItem.size() < fillTo; ++made) Make();
    }

    std::vector<Ref<Item>> lsItem;
    std::size_t fillTo = 0;
};

} // namespace tilematch
