// Shows one item or feature that a progress step unlocks.
#pragma once

#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/ui/rewards/PreviewSlot.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {
struct UnlockContentDetail;
}

class UIUnlockContent : public zelto::BaseUIData<const zelto::UnlockContentDetail*> {
public:
    void SetData(const zelto::UnlockContentDetail* const& detail) override;
    void Describe(Fields& f) override;

private:
    Ref<Label> nameText;
    zelto::PreviewSlot preview;
};
