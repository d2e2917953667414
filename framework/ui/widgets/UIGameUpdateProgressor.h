// A bar that shows only while an update of the app is downloading.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class ProgressBar;
} // namespace engine

namespace zelto {

class UIGameUpdateProgressor : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void ShowTargets(bool show);

    Ref<ProgressBar> progressor;
};

} // namespace zelto
