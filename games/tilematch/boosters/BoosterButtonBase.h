// What every booster button of both matching modes shares: its looks (locked below its unlock level with "LV " and
// the level, or the unlocked group), its stock's badge, and the rewarded ad that refills an empty stock under the
// placement "<mode>_booster_<word>". Each mode's buttons add how a tap uses the booster.
#pragma once

#include <span>
#include <string>

#include "app/shell/modes/GameModeEnum.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class CanvasGroup;
class Label;
} // namespace engine
namespace zelto {
class Currency;
}
namespace zelto::ads {
class UIRewardAdsButton;
}

namespace tilematch {

// Switches off the rewards' collect animation for its currencies while a booster shop is open, on the mode's notices
// "AddIngoredCurrency" and "RemoveIngoredCurrency".
class IgnoredCollect : public Component {
protected:
    explicit IgnoredCollect(std::span<const char* const> names) : names(names) {}
    void AddIgnored() { SetIgnored(true); }
    void RemoveIgnored() { SetIgnored(false); }

private:
    void SetIgnored(bool ignored);

    std::span<const char* const> names;
};

// The switch on the bus of its mode.
template <class Broker>
class IgnoredCollectOn : public IgnoredCollect {
protected:
    using IgnoredCollect::IgnoredCollect;

private:
    void OnEnable() override {
        Broker::Subscribe("AddIngoredCurrency", this, &IgnoredCollectOn::AddIgnored);
        Broker::Subscribe("RemoveIngoredCurrency", this, &IgnoredCollectOn::RemoveIgnored);
    }
    void OnDisable() override {
        Broker::Unsubscribe("AddIngoredCurrency", this);
        Broker::Unsubscribe("RemoveIngoredCurrency", this);
    }
};

class BoosterButtonBase : public Component {
public:
    void Describe(Fields& f) override;

    // The badge shows while there is stock; the ad in its place at 0.
    void UpdateInfoUI();
    void OnAdsRewarded();

    Ref<Button> button;
    Ref<Node> groupUnlock;
    Ref<Node> groupLock;
    Ref<Label> txtLevel;
    Ref<zelto::ads::UIRewardAdsButton> adsNode;
    Ref<CanvasGroup> availableNode;

protected:
    // The badge, and the ad under the mode's placement.
    void OnStart() override;
    // A stock that changed while the button was away shows at once, and later changes as they come.
    void OnEnable() override;
    void OnDisable() override;

    // The stock's currency, the word of its ad and reports, the level it opens at and the player's level.
    virtual std::string CurrencyName() const = 0;
    virtual std::string Word() const = 0;
    virtual int UnlockLevel() const = 0;
    virtual int PlayerLevel() const = 0;
    virtual GameModeEnum Mode() const = 0;
    // What the ad's refill reports beside its source.
    virtual std::string RefillContent() const { return {}; }

    // Locked below the unlock level; gives whether it is.
    bool ShowLock();
    Ref<zelto::Currency> Stock() const;
    void OnCurrencyChanged() { UpdateInfoUI(); }
};

} // namespace tilematch
