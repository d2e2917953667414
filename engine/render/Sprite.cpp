/*
 * Turns picture names into sprites through the baked index, and cuts their pixels back out of the
 * page. Find builds a picture's data once and keeps it, so later calls return handles to the same
 * data, and pictures on one page share its texture. The accessors read through Get, which puts an
 * empty record in place of a null handle, so they also work on an empty sprite.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/content/Content.h"
#include "engine/render/Texture.h"

inline namespace engine {

struct Sprite::Data {
    std::string name;
    std::shared_ptr<const Texture> page;
    // The default corners cover a whole texture, which is why Create leaves them alone. The bottom
    // has v = 1 because rows count from the top.
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
    Vec2 size{0};
    Vec4 border{0};
    bool opaque = false;
    bool centreOpaque = false;
    bool white = false;
    Rect opaquePart;
    std::vector<Vec2> falloff;
};

namespace {

std::shared_ptr<const Texture> FindPage(const std::string& file, Int2 size) {
    static std::map<std::string, std::shared_ptr<const Texture>> pages;
    // The file alone is the key, so the size given by the first picture on a page holds for all
    // the later ones.
    std::shared_ptr<const Texture>& page = pages[file];
    if (!page) page = Texture::FromFile(Content::Directory() / file, size.x, size.y);
    return page;
}

// The index gives it as {left, top, width, height} in the picture's pixels, top row first.
Rect OpaquePartOf(const Value& rect, Vec2 pictureSize) {
    if (rect.IsNull()) return {};
    // Pixels count down from the top and the result counts up from the bottom, so the lower edge
    // comes from max.y. In a picture of 100 by 50, pixels (10, 5) to (50, 25) become (0.1, 0.5) to
    // (0.5, 0.9).
    const Rect pixels = FromValue<Rect>(rect);
    return {Vec2(pixels.min.x, pictureSize.y - pixels.max.y) / pictureSize,
            Vec2(pixels.max.x, pictureSize.y - pixels.min.y) / pictureSize};
}

std::vector<Vec2> FalloffOf(const Value& turns) {
    std::vector<Vec2> falloff;
    if (turns.IsList()) {
        for (const Value& turn : turns.Items()) falloff.push_back(FromValue<Vec2>(turn));
    }
    return falloff;
}

} // namespace

Sprite Sprite::Find(std::string_view name) {
    // The transparent comparison finds a string_view without making a string of it.
    static std::map<std::string, Sprite, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;

    const Document* index = Content::Find("sprites", "index");
    const Value* entry = index ? index->Root().Find(name) : nullptr;
    // A miss is not remembered, so the same name searches the index again next time.
    if (!entry) return {};

    const Vec2 pageSize = FromValue<Vec2>((*entry)["pageSize"]);
    // The rect counts from the page's top, so At({0, 1}) below is the picture's bottom left and
    // At({1, 0}) its top right.
    const Rect pixels = FromValue<Rect>((*entry)["rect"]);
    const Value& border = (*entry)["border"];
    const Sprite sprite(std::make_shared<Data>(Data{.name = std::string(name),
                                                    .page = FindPage((*entry)["page"].AsText(), pageSize),
                                                    .uvBottomLeft = pixels.At({0, 1}) / pageSize,
                                                    .uvTopRight = pixels.At({1, 0}) / pageSize,
                                                    .size = FromValue<Vec2>((*entry)["size"]),
                                                    .border = border.IsNull() ? Vec4(0) : FromValue<Vec4>(border),
                                                    .opaque = (*entry)["opaque"].AsBool(),
                                                    .centreOpaque = (*entry)["centreOpaque"].AsBool(),
                                                    .white = (*entry)["white"].AsBool(),
                                                    .opaquePart = OpaquePartOf((*entry)["opaqueRect"], pixels.Size()),
                                                    .falloff = FalloffOf((*entry)["falloff"])}));
    return known.emplace(name, sprite).first->second;
}

void Sprite::DecodePagesAhead(const Value& nodes) {
    if (nodes.IsText()) {
        // Many nodes may name pictures of one page; DecodeAhead returns at once while that page's
        // read is held, so repeats start nothing more.
        if (const Sprite sprite = Find(nodes.AsText()); sprite && sprite.Page()) sprite.Page()->DecodeAhead();
    } else if (nodes.IsList()) {
        for (const Value& item : nodes.Items()) DecodePagesAhead(item);
    } else if (nodes.IsMap()) {
        // Only the values are searched; a key that happens to match a picture's name starts no
        // read.
        for (const auto& [key, value] : nodes.Members()) DecodePagesAhead(value);
    }
}

Sprite Sprite::Create(std::shared_ptr<const Texture> texture, float pixelsPerUnit, Vec4 border) {
    if (!texture) return {};
    // The size must be taken before the texture is moved into the data, since the pointer is null
    // after that. At 2 pixels a unit, a texture 200 wide measures 100 and a border of 10 becomes
    // 5.
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / pixelsPerUnit;
    return Sprite(
        std::make_shared<Data>(Data{.page = std::move(texture), .size = size, .border = border / pixelsPerUnit}));
}

const std::string& Sprite::Name() const {
    return Get().name;
}
const std::shared_ptr<const Texture>& Sprite::Page() const {
    return Get().page;
}
Vec2 Sprite::Uv(Vec2 point) const {
    return glm::mix(Get().uvBottomLeft, Get().uvTopRight, point);
}
Vec2 Sprite::Size() const {
    return Get().size;
}
Vec4 Sprite::Border() const {
    return Get().border;
}
bool Sprite::Opaque() const {
    return Get().opaque;
}
bool Sprite::CentreOpaque() const {
    return Get().opaque || Get().centreOpaque;
}
bool Sprite::White() const {
    return Get().white;
}
Rect Sprite::OpaquePart() const {
    return Get().opaque ? Rect{Vec2(0), Vec2(1)} : Get().opaquePart;
}

std::span<const Vec2> Sprite::Falloff() const {
    return Get().falloff;
}

Bitmap Sprite::ToBitmap() const {
    if (!Page()) return {};
    return CutFrom(Page()->ToBitmap());
}

Bitmap Sprite::CutFrom(const Bitmap& page) const {
    const Vec2 pageSize(page.Width(), page.Height());
    // Uv({0, 1}) is the top left, where the copy starts. Rounding matters because a product such
    // as 127.9999 would otherwise be cut to 127 and shift the picture by a pixel.
    const Int2 corner(glm::round(Uv({0, 1}) * pageSize));
    const Int2 size = Int2(glm::round(Uv({1, 0}) * pageSize)) - corner;
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = page.At(corner.x + x, corner.y + y);
    }
    return bitmap;
}

const Sprite::Data& Sprite::Get() const {
    // Static, so the references that Name and Page return for an empty sprite stay valid.
    static const Data nothing;
    return data ? *data : nothing;
}

void Codec<Sprite>::Read(Sprite& field, const Value& value, Reader& reader) {
    const std::string name = value.ToString();
    field = Sprite::Find(name);
    // An empty name means no sprite and is accepted; an unknown one is reported and leaves the
    // field empty.
    if (!field && !name.empty()) reader.Problem(value, "no sprite is called '" + name + "'");
}

Value Codec<Sprite>::Write(const Sprite& field) {
    return field.Name();
}

} // namespace engine
