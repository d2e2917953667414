/*
 * Converts a layer mask to and from a list of layer numbers.
 */
#include "engine/render/LayerMask.h"

#include "engine/content/Fields.h"

inline namespace engine {

void Codec<LayerMask>::Read(LayerMask& field, const Value& value, Reader& reader) {
    std::vector<int> layers;
    Codec<std::vector<int>>::Read(layers, value, reader);
    // A mask starts with all bits set, so it is cleared first: [0, 3] gives bits 9, an empty list
    // none.
    field.bits = 0;
    for (const int layer : layers) {
        // Only shifts by this number, which is undefined outside 0 to 31.
        const bool exists = layer >= 0 && layer < LayerMask::LayerCount;
        if (reader.Expect(exists, value, "layers from 0 to 31")) field = field | LayerMask::Only(layer);
    }
}

Value Codec<LayerMask>::Write(const LayerMask& field) {
    Value::List layers;
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
        if (field.Contains(layer)) layers.emplace_back(layer);
    return layers;
}

} // namespace engine
