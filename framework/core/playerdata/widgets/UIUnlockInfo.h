// Shows the name of an unlock condition.
#pragma once

#include "framework/core/playerdata/widgets/AffixedLabel.h"

namespace zelto {

class UIUnlockInfo : public AffixedLabel {
public:
    // An unknown id leaves the label as it is.
    void SetUnlockId(int unlockConditionId);

    void Describe(Fields& f) override;
};

} // namespace zelto
