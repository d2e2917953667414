/*
 * Loads materials from content documents, keeps one shared instance for each, and holds the named
 * values and keywords that a shader is drawn with. Find reads a document through the codecs on
 * first use, and a field that names a material goes through Find too, so its users share one
 * object. Code that wants values of its own takes a Clone or a Create before setting them. AddTo
 * sums up the present state for comparing.
 */
#include "engine/render/meshes/Material.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Fingerprint.h"
#include "engine/render/Texture.h"

inline namespace engine {

namespace {

constexpr std::string_view DocumentKind = "material";

const ContentCheck checkMaterials([] {
    for (const Document* document : Content::OfKind(DocumentKind)) {
        const std::string& shader = Material::Find(document->id)->Shader();
        // A material without a shader passes; a named shader must exist under the content
        // directory.
        if (!shader.empty() && !std::filesystem::exists(Content::Directory() / shader))
            Problems(document->Root()["shader"]).Add("no shader is called '" + shader + "'");
    }
});

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

template <class T>
T ReadAs(const Value& value, Reader& reader) {
    T result{};
    Codec<T>::Read(result, value, reader);
    return result;
}

} // namespace

// The way a value is written says what it is.
template <>
struct Codec<Material::PropertyValue> {
    static void Read(Material::PropertyValue& field, const Value& value, Reader& reader) {
        // The order matters: text is tried as a colour before it is taken for a sprite, so text
        // that parses as a colour never names one. The colour is stored as a Vec4, which GetVector
        // and GetColor both read.
        if (value.IsNumber())
            field = value.AsFloat();
        else if (value.IsList())
            field = ReadAs<Vec4>(value, reader);
        else if (const std::optional<Color> color = Color::Parse(value.AsText()))
            field = ToVector(*color);
        else
            field = ReadAs<Sprite>(value, reader);
    }
};

template <>
struct Codec<Material::PropertyMap> : detail::MapCodec<Material::PropertyMap, std::string, Material::PropertyValue> {};

std::shared_ptr<Material> Material::Find(std::string_view id) {
    // Keyed by the document, so ids that lead to the same document share a material. The map holds
    // a reference of its own, so a material stays loaded after its last user lets go.
    static std::map<const Document*, std::shared_ptr<Material>> loaded;
    const Document* document = Content::Find(id, DocumentKind);
    if (!document) return nullptr;
    std::shared_ptr<Material>& material = loaded[document];
    if (!material) {
        Reader reader(Reader::Source::Content);
        material = std::make_shared<Material>(ReadAs<Material>(document->Root(), reader));
        // Describe does not read the id, so it is set here. Writing a field gives it back.
        material->id = id;
    }
    return material;
}

std::shared_ptr<Material> Material::Create(std::string shader, Blend blend) {
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    material->blend = blend;
    return material;
}

// Copies the values and keywords, so that setters on the copy leave the shared material alone. The
// id is cleared, as the copy no longer stands for the content file.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->id.clear();
    return copy;
}

template <class T>
T Material::Get(std::string_view name) const {
    const auto property = properties.find(name);
    // A property of another kind reads as missing, without conversion: one set to the number 2
    // gives a zero vector from GetVector.
    const T* value = property == properties.end() ? nullptr : std::get_if<T>(&property->second);
    return value ? *value : T{};
}

bool Material::Has(std::string_view name) const {
    return properties.contains(name);
}
float Material::GetFloat(std::string_view name) const {
    return Get<float>(name);
}
Vec4 Material::GetVector(std::string_view name) const {
    return Get<Vec4>(name);
}
Sprite Material::GetTexture(std::string_view name) const {
    return Get<Sprite>(name);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 channels = GetVector(name);
    return {channels.r, channels.g, channels.b, channels.a};
}

void Material::SetFloat(std::string_view name, float value) {
    // Replaces the old value whatever its kind, so a name that held a sprite can come to hold a
    // number.
    properties[std::string(name)] = value;
}
void Material::SetVector(std::string_view name, Vec4 value) {
    properties[std::string(name)] = value;
}
void Material::SetColor(std::string_view name, const Color& value) {
    SetVector(name, ToVector(value));
}
void Material::SetTexture(std::string_view name, Sprite value) {
    properties[std::string(name)] = std::move(value);
}

// Adds a keyword only if it is not on yet, so that switching it on twice does not list it twice.
void Material::SetKeyword(std::string_view name, bool on) {
    if (!on)
        std::erase(keywords, name);
    else if (!HasKeyword(name))
        keywords.emplace_back(name);
}

bool Material::HasKeyword(std::string_view name) const {
    return std::ranges::find(keywords, name) != keywords.end();
}

void Material::Describe(Fields& f) {
    f.Optional("shader", shader);
    f.Optional("blend", blend);
    f.Optional("properties", properties);
    f.Optional("keywords", keywords);
}

// The field is overwritten even when the lookup fails, so an unknown id leaves it null and reports
// a problem. An empty id that finds nothing leaves it null without one.
void Codec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& field, const Value& value, Reader& reader) {
    const std::string id = value.ToString();
    field = Material::Find(id);
    if (!field && !id.empty()) reader.Problem(value, "no material is called '" + id + "'");
}

Value Codec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& field) {
    return field ? Value(field->Id()) : Value();
}

void Material::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(shader);
    fingerprint.Add(blend);
    // The count goes in ahead of the list, to mark where the keywords end and the properties
    // begin.
    fingerprint.Add(keywords.size());
    for (const std::string& keyword : keywords) fingerprint.Add(keyword);
    AddTo(fingerprint, properties);
}

void Material::AddTo(Fingerprint& fingerprint, const PropertyMap& properties) {
    fingerprint.Add(properties.size());
    for (const auto& [name, value] : properties) {
        fingerprint.Add(name);
        // The kind goes in before the value, so that values of different kinds are told apart. An
        // empty sprite adds nothing more than this.
        fingerprint.Add(value.index());
        if (const auto* number = std::get_if<float>(&value)) {
            fingerprint.Add(*number);
        } else if (const auto* vector = std::get_if<Vec4>(&value)) {
            fingerprint.Add(*vector);
        } else if (const Sprite& sprite = std::get<Sprite>(value)) {
            // Sprites on one page share its version, so the uv corners are needed to tell them
            // apart. The version follows changes to the pixels.
            fingerprint.Add(sprite.Page() ? sprite.Page()->Version() : 0);
            fingerprint.Add(sprite.Uv({0, 0}));
            fingerprint.Add(sprite.Uv({1, 1}));
        }
    }
}

} // namespace engine
