// Progress towards a goal, as "3 / 4" and as a bar. Both are optional.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
} // namespace engine

class UIProgressBar;

class UIProgress : public Component {
public:
    // A goal of 0 is reached.
    void SetProgress(int64_t progress, int64_t require, float duration = 0);
    void SetText(std::string_view content);

    void Describe(Fields& f) override;

protected:
    Ref<Label> progressText;
    Ref<UIProgressBar> progressBar;
};
