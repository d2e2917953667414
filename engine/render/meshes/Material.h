// A fragment shader from the content with the values of its uniforms; docs/rendering.md lists what a shader is given.
#pragma once

#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/render/Sprite.h"

inline namespace engine {

class Fields;
class Fingerprint;

enum class Blend { Alpha, Additive, Multiply, Opaque };

class Material {
public:
    using PropertyValue = std::variant<float, Vec4, Sprite>;
    using PropertyMap = std::map<std::string, PropertyValue, std::less<>>;

    // The shared material of a content file, such as "materials/additive"; null when there is none.
    static std::shared_ptr<Material> Find(std::string_view id);
    // The shader is a content path such as "shaders/shine.frag"; without one, the texture is drawn tinted.
    static std::shared_ptr<Material> Create(std::string shader = {}, Blend blend = Blend::Alpha);
    std::shared_ptr<Material> Clone() const;

    // The content file that it came from; empty for one made or cloned in code.
    const std::string& Id() const { return id; }
    const std::string& Shader() const { return shader; }
    Blend BlendMode() const { return blend; }

    bool Has(std::string_view name) const;
    // A missing property reads as zero or as no texture.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Sprite GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, const Color& value);
    // Fills the sampler of that name, and the vec4 `<name>Rect` with the uv of the sprite's bottom left and its extent.
    void SetTexture(std::string_view name, Sprite value);
    const PropertyMap& Properties() const { return properties; }

    // A keyword that is on is #defined in the shader.
    void SetKeyword(std::string_view name, bool on);
    bool HasKeyword(std::string_view name) const;
    const std::vector<std::string>& Keywords() const { return keywords; }

    void Describe(Fields& f);
    // All that it draws with: its shader, blend, keywords and values, and its pictures' pixels as they stand.
    void AddTo(Fingerprint& fingerprint) const;
    static void AddTo(Fingerprint& fingerprint, const PropertyMap& properties);

private:
    template <class T>
    T Get(std::string_view name) const;

    std::string id;
    std::string shader;
    Blend blend = Blend::Alpha;
    PropertyMap properties;
    std::vector<std::string> keywords;
};

// A field names a material by its id.
DECLARE_CODEC(std::shared_ptr<Material>);

} // namespace engine
