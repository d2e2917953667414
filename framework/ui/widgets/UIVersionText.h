// Shows the app's version, as "v1.0.0".
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {

class UIVersionText : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    Ref<Label> versionTxt;
};

} // namespace zelto
