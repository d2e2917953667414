// Shows two different promoted games, drawn afresh whenever it appears.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class UIGameSelectionInfo;

class UIGameSelection : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateUI();

    Ref<UIGameSelectionInfo> game1;
    Ref<UIGameSelectionInfo> game2;
};

} // namespace zelto
