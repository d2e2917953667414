// A small icon of a recently unlocked item, or an empty place for one.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Image;
} // namespace engine

namespace Feature::Collection {

struct CollectionItem;

class UIRecentItem : public Component {
public:
    void SetData(const CollectionItem* item);
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    Ref<Image> itemImage;
    Ref<Node> sparkParticle;
};

} // namespace Feature::Collection
