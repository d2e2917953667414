// The mode's splash screen: as it shows, the host greets the player with the loading line.
#pragma once

#include "framework/ui/popups/BaseView.h"

namespace HZ {

class SplashView : public zelto::BaseView {
protected:
    void OnShow() override;
};

} // namespace HZ
