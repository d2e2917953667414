// Feeds a renderer's tilt to its material each frame: the liquid's "_AngleTube", from 0 to 180 degrees either way.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths/Color.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Component.h"

namespace CoreKavo {

class ShaderTubeControl : public Component {
public:
    void Describe(Fields& f) override;

    // A label of which material is written.
    std::string mode() const;
    // The renderer of this node when none is given, and its own material.
    void UpdateMaterialReference();
    void PingMaterial() {}
    // The angle, the top's tint and whether the top is drawn; warns without a material.
    void ApplySettings();
    // Each writes only a property that the held material has.
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const Color& value);
    void SetBool(std::string_view property, bool value);

    Material* GetMaterial() const { return material; }

    Ref<Graphic> targetRenderer;
    float angleTube = 0;
    bool useElip = false;
    Color elipColor = Color::White();

private:
    void OnUpdate() override;

    Material* material = nullptr;
};

} // namespace CoreKavo
