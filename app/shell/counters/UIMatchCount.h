// Shows how many games have been played.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
} // namespace engine

class UIMatchCount : public Component {
public:
    void UpdateUI();

    void Describe(Fields& f) override;

private:
    void OnEnable() override { UpdateUI(); }

    // Its own node's unless given.
    Ref<Label> textMatchCount;
};
