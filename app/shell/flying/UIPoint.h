// The picture of a flying icon, with the effects of its coming and going. Every part is optional.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Particles;
class Sprite;
} // namespace engine

class UIPoint : public Component {
public:
    virtual void SetData(const Sprite& icon);
    virtual void Disable();
    virtual void PlayAppearEffect();
    virtual void PlayDisappearEffect();
    bool IsEmpty() const { return isEmpty; }

    void Describe(Fields& f) override;

    Ref<Image> iconImage;

private:
    Ref<Particles> appearEffect;
    Ref<Particles> disappearEffect;
    bool isEmpty = false;
};
