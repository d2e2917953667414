// Below a SafeArea, takes its insets back, so that a background reaches the screen's edges.
#pragma once

#include "framework/core/screen/SafeArea.h"

namespace zelto {

class InvertSafeArea : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void Apply();

    // Keeps the authored anchors, and widens the node by its height.
    bool squareRatio = false;
    // The nearest one above it unless given.
    Ref<SafeArea> parentSafeArea;
};

} // namespace zelto
