// Shows the boot's progress on a bar.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class ProgressBar;
}

namespace zelto {

class BootProgressNode : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    std::string progressEvent = "progressUpdate";
    Ref<ProgressBar> progressor;
};

} // namespace zelto
