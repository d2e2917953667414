// Shows the player's profile id.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {

class UIProfileID : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowId();

    Ref<Label> profileId;
};

} // namespace zelto
