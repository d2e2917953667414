// Makes a button start a navigation route.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"

inline namespace engine {
class Button;
} // namespace engine

namespace zelto {

class UINavigationTrigger : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void Navigate();

    NavigationId navigationId;
    Ref<Button> navigationButton;
};

} // namespace zelto
