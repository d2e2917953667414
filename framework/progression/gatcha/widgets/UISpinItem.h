// One prize slot of the wheel. It wins when its own "up" is turned to the top.
#pragma once

#include "framework/core/definitions/records/BaseUIData.h"

namespace zelto {

class UIRewardDetail;
struct SpinItemConfig;

class UISpinItem : public BaseUIData<const SpinItemConfig*> {
public:
    const SpinItemConfig* Config() const { return config; }
    void SetData(const SpinItemConfig* const& shown) override;

    void Describe(Fields& f) override;

private:
    Ref<UIRewardDetail> reward;
    const SpinItemConfig* config = nullptr;
};

} // namespace zelto
