// A message with an OK button, shown over whatever is on screen.
#pragma once

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {

class InfoPopup : public BasePopup {
public:
    // The content is shown as it stands: pass `Terms::Get(key)`.
    static Ref<InfoPopup> Show(std::string_view content);

    void SetParams(std::string_view content);
    void Describe(Fields& f) override;

private:
    Ref<Label> infoText;
};

} // namespace zelto
