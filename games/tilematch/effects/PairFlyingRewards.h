// The pair mode's flying rewards and tile flashes on the screen: a batch of stars pops out at a point and flies to its
// icon, each adding its share to the level's stars as it lands; and a flat image of each matched pair's face flashes
// where the pair met.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Ziriz2 {

enum class AnimationType { Linear = 0, Explode = 1 };

class UIObjectFlyingAnimation : public Component {
public:
    void Describe(Fields& f) override;

    // A batch worth `amount` from `startPos` to `endPos`, world positions of UI points; batches may overlap.
    void AnimateStar(Vec3 startPos, Vec3 endPos, int amount);
    void AddObjectsToPool(int amountToCreate);
    // The first free object; a new one when every object flies.
    Ref<Node> GetPooledObject();

    AnimationType animationType = AnimationType::Linear;
    Ref<Node> objectTemplate;
    Ref<Node> container;
    Ref<Node> icon;
    Ref<Node> curvePoint;
    int amountToPool = 15;

private:
    void OnStart() override;
    void Launch(Vec3 startPos, Vec3 endPos, int share);

    std::vector<Ref<Node>> pooledObjects;
};

class UITileMatchSprite : public Component {
public:
    void Describe(Fields& f) override;

    // At a screen point in pixels; an empty face shows nothing but holds its image for the flash's time.
    void Match(Vec3 pos, Sprite sprite);
    Ref<Node> CreateNewImage();

    Ref<Node> imageTemplate;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Node>> imageList;
};

} // namespace Ziriz2
