// Edits the name that the cash leaderboard shows.
#pragma once

#include "app/shell/ads/AdsManager.h"
#include "engine/core/async/Task.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class TextField;
}

class ChangeNamePopup : public zelto::BasePopup {
public:
    // At once, over whatever is open.
    static Ref<ChangeNamePopup> Show();
    // Empty unless it is on screen.
    static Ref<ChangeNamePopup> Ins() { return instance; }

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;
    Task<> CreateUserData();

    static inline Ref<ChangeNamePopup> instance;

    Ref<TextField> inputField;
    AdsManager::Showing coveredAds;
};
