// The pre-level popup of a matching mode, "LevelPlay": the level's number and the play button, which starts the level
// while the player has a life or an infinite-life spell and sends them to the life shop otherwise; the back button
// returns home. The triple mode's also holds its pre-level boosters; the pair mode's keeps its skip offer, which the
// triple mode switches off. One implementation reads the mode's `LevelPlayForm`.
#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

namespace tilematch {
struct ShellMode;
namespace shell {
class MatchSaveRecord;
}
} // namespace tilematch

namespace tilematch::popups {

class RewardAdsSkipLevel;

// What sets the two modes' level play popups apart.
struct LevelPlayForm {
    const ShellMode& shell;
    // The mode's level stat and save record.
    int (*level)();
    shell::MatchSaveRecord* (*record)();
    // The skip offer stays (pair) or is switched off when the popup starts (triple).
    bool keepsSkipOffer;
    // The pair order: the start listener hears the play before the loading popup, and the back only away from home,
    // after its interstitial. The triple's hears the play after the in-level view, and the back first, always.
    bool listenerFirst;
    // The interstitial placements of a restart's play and back; the pair's wait for its ads level, the triple's
    // offer one at any level.
    std::string_view restartAd;
    std::string_view quitAd;
    bool adsFromLevel;
    void (*lifeShop)(bool isRestart);
    void (*showInGame)();
    void (*enterLevel)(bool isRestart);
    void (*clearPlaySpace)();
    // The home view, the currency bar's animation delayed by 0.2 seconds and the loading popup over the way.
    void (*goHome)();
    // The mode's `isShow`.
    bool* showing;
};

class LevelPlayPopupBase : public zelto::BasePopup {
public:
    void SetParams(bool home, bool restart);
    void PlayButtonClick();
    void BackButtonClick();

    void Describe(Fields& f) override;

protected:
    explicit LevelPlayPopupBase(const LevelPlayForm& form) : form(form) {}
    // The mode's start listener (`onStartLevel`, `onPlay`).
    virtual Callback<bool>& StartListener() = 0;

    Ref<Node> comingSoonText;

private:
    void OnStart() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;
    void HandleEnterLevel();
    void OfferInterstitial(std::string_view placement) const;
    void Listen(bool started);

    const LevelPlayForm& form;
    Ref<Node> bg;
    Ref<Node> contentRaycast;
    Ref<Node> animatorPlay;
    Ref<Label> levelText;
    Ref<RewardAdsSkipLevel> uIRewardAdsSkipLevel;
    bool inHome = true;
    bool isRestart = false;
};

} // namespace tilematch::popups

namespace Match3 {

class LevelPlayPopup : public tilematch::popups::LevelPlayPopupBase {
public:
    LevelPlayPopup();
    static Ref<LevelPlayPopup> Show(bool inHome, bool isRestart);
    static bool IsShow() { return isShow; }
    void ShowComingSoon();

    void Describe(Fields& f) override;

    Callback<bool> onStartLevel;
    static inline bool isShow = false;

protected:
    Callback<bool>& StartListener() override { return onStartLevel; }
};

} // namespace Match3

namespace Ziriz2 {

class LevelPlayPopup : public tilematch::popups::LevelPlayPopupBase {
public:
    LevelPlayPopup();
    static Ref<LevelPlayPopup> Show(bool inHome, bool isRestart);
    static bool IsShow() { return isShow; }

    Callback<bool> onPlay;
    static inline bool isShow = false;

protected:
    Callback<bool>& StartListener() override { return onPlay; }
};

} // namespace Ziriz2
