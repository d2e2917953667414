// The season pass: the season and its countdown, the level, the free and the gold rewards of every level, and the
// premium pass for sale until it is bought.
#pragma once

#include "framework/core/observers/IObserver.h"
#include "framework/ui/popups/BasePopup.h"

namespace Feature::Pass {

class SeasonPassPopup : public zelto::BasePopup, public zelto::IObserver {
public:
    static Ref<SeasonPassPopup> Show();
    void OnNotify(zelto::IObservable&, const zelto::Scopes&) override { ShowPremium(); }
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void ShowPremium();

    // The pass's offer while it is for sale, and what stands in its place once it is bought.
    Ref<Node> premiumOffer;
    Ref<Node> premiumOwned;
};

// The menu's way into the season pass; the level, its bar and the highlight are the UIBattlePassButton's.
class UISeasonPassButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnClick() { SeasonPassPopup::Show(); }
};

} // namespace Feature::Pass
