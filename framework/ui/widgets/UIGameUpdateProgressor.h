// A bar that shows only while an update of the app is downloading.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class ProgressBar;
} // namespace engine

namespace platform {
struct AppUpdateRequest;
}

namespace zelto {

class UIGameUpdateProgressor : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void Show(const platform::AppUpdateRequest& request);
    void ShowTargets(bool show);

    Ref<ProgressBar> progressor;
};

} // namespace zelto
