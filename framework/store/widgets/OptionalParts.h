// Sets the parts of a widget that a layout may have left out.
#pragma once

#include "engine/render/Image.h"
#include "engine/text/Label.h"

namespace zelto::OptionalParts {

inline void Show(const NodeRef& part, bool shown) {
    if (part) part->SetActive(shown);
}

inline void SetTerm(const Ref<Label>& label, std::string_view term) {
    if (label) label->SetTerm(term);
}

inline void SetText(const Ref<Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

// Without a sprite, the authored one stays.
inline void SetSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

} // namespace zelto::OptionalParts
