// Small looping and one-off icon motions: `UIIconAnimation` keeps an icon alive while it shows (a pulse, a turn, or a
// pulse with a fading ring), and `LikeEffect` pops a tile colour's like icon once.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

struct TileColor;

enum class AnimType { None, Scale, Rotate, RingImage };

class UIIconAnimation : public Component {
public:
    void Describe(Fields& f) override;

    void PlayAnim();
    void ScaleAnim();
    void RotateAnim();
    void RingImageAnim();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    AnimType animType = AnimType::None;
    float duration = 0.5f;
    float scale = 1.2f;
    Ref<Image> ringImage;
    Vec3 initScale{1, 1, 1};
};

class LikeEffect : public Component {
public:
    void Describe(Fields& f) override;

    void Init(const Sprite& sprite, Vec3 scale);
    // At the world position, with the colour's like icon.
    void Init(const TileColor& tileColor, Vec3 scale, Vec3 position);

private:
    Ref<Image> icon;
    float duration = 0.4f;
};

} // namespace tevrinquass
