// The piggy bank's popup "Piggy": the coins in the bank between its level's start and cap, the mark from which the
// safe is on sale, and the purchase once it is. The home's piggy button opens it; buying closes it.
#pragma once

#include "games/tilematch/popups/BasePopupExt.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

inline namespace engine {
class Label;
class ProgressBar;
} // namespace engine
namespace Match3 {
class GameManager;
struct PiggyConfig;
class UICountDownTimeExt;
class UINode;
} // namespace Match3

namespace Match3::Feature::Piggy {

class PiggyPopup : public Match3::BasePopupExt {
public:
    // The open one, or a new one.
    static Ref<PiggyPopup> Show();
    static void Dismiss();

    void SetParams() {}
    void UpdateUI();
    // The bank's fill, value and range.
    void CheckPiggyProgress();
    // The mark from which the safe is on sale.
    void SetUnlockProgress();

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> piggyDescriptionText;
    Ref<Label> piggyValueText;
    Ref<ProgressBar> piggyProgressor;
    Ref<ProgressBar> unlockProgressor;
    // The limits and the unlock value, each written into its node's text.
    Ref<UINode> minNode;
    Ref<UINode> maxNode;
    Ref<UINode> unlockNode;
    // The purchase button, and what shows until the safe is on sale.
    Ref<Node> purchaseButton;
    Ref<Node> lockedNote;
    // Until the daily level change; at its end the popup shows the new level.
    Ref<UICountDownTimeExt> piggyTime;

    // The level shown.
    const PiggyConfig* piggyConfig = nullptr;

    static inline Ref<PiggyPopup> ins;
};

// The home's piggy button, with the time left to the bank's daily level change.
class UIPiggyButton : public UIBaseFeatureButton {
public:
    UIPiggyButton() : UIBaseFeatureButton(static_cast<int>(FeatureUnlock::Piggy)) {}
    void ButtonHandler() override;
    void OnUpdateUI(GameManager& manager);
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Restart();
    void OnCountdownEnd();

    Ref<UICountDownTimeExt> uiCountDownTimeExt;
};

} // namespace Match3::Feature::Piggy
