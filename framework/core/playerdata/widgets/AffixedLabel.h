// The base of a widget that shows one text between a prefix and a suffix, each a term or plain text.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {

class AffixedLabel : public Component {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

protected:
    void ShowBetweenAffixes(const std::string& text) const;

private:
    // The node's own label unless another is given.
    Ref<Label> Target() const;

    Ref<Label> target;
    std::string prefix;
    std::string suffix;
};

} // namespace zelto
