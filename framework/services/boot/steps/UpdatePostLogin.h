// The boot step for the set-up that needs a logged-in player: sound, purchases, updates, ads and analytics.
#pragma once

#include "framework/services/boot/BootStep.h"

namespace zelto {

class UpdatePostLogin : public BootStep {
public:
    std::string ToString() const override { return "Update Post Login"; }

protected:
    void OnStep() override;

private:
    void TrackButtons();
    void UpdateLevelTrackingParam();
};

} // namespace zelto
