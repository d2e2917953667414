// The money ladder, and the base of every mini-game's own. It introduces a tier, climbs a rung, or settles a lost run.
#pragma once

#include <vector>

#include "app/features/streak/StreakMoneyTierView.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class VerticalLayout;
} // namespace engine

namespace zelto {
class UICurrency;
}

namespace Feature::Streak {

class StreakPopup : public zelto::BasePopup {
public:
    // These open the running mode's ladder. With `onAutoClaimThreshold` there is no claim button: it is called in the
    // button's place, and the popup stays until the caller hides it.
    static Ref<StreakPopup> Show(Callback<> onActionClick);
    // While the session still stands on the rung just won; the callbacks move it on. The climb waits for `tween` (the
    // mode's own animation of the rung won) when one is given and still running.
    static Ref<StreakPopup> ShowCompleteStreak(Callback<> onAutoClaimThreshold, Callback<> onActionClick,
                                               Tween tween = {});
    static Ref<StreakPopup> ShowFailStreak(Callback<> onAutoClaimThreshold, Callback<> onActionClick);

    void Describe(Fields& f) override;

    // Every child goes at once, last first, and no longer holds its place in a layout.
    static void ClearContainer(const Ref<Node>& parent);
    static void SetContainerActive(const Ref<Node>& rect, bool active);

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;

    // The steps that a mini-game may replace.
    virtual Routine PlayShowFlow() { return PlayTierIntroOnce(); }
    virtual Routine PlayShowCompleteTier() { return PlayCompleteTier(); }
    virtual Routine PlayShowFailTier() { return PlayFailTier(); }
    virtual void RefreshTiers(bool showCurrent, bool showAllIdle);
    virtual Routine PlayTierIntroOnce();
    virtual Routine PlayShowPlaceholder();
    virtual Routine PlayCompleteTier();
    virtual Routine PlayFailTier();
    // Whether a row's sound is due. It plays none itself.
    virtual bool TryPlayTierSfx();
    virtual void RebuildTierViews(int count, const Ref<Node>& parent);
    // Reached through the buttons, which answer the first press of a showing only.
    virtual void OnClaimClick();
    virtual void OnContinueClick();
    // The intro's close, which the back key presses too. An open run has no home but its ladder: the mode's ways into
    // a run start another over it. So the close leaves the mode, the run kept, and the way back in opens the ladder
    // again. A mode whose way out does more than the app's takes it here.
    virtual void OnCloseClick();

    // Claims by itself if it was told how, and otherwise offers the button.
    void Claim();
    // From one row's centre to the next.
    float RowPitch() const { return tierSpacing + tierHeight; }
    // Where the highest of so many rows stands, from the middle of the intro's container.
    float TopRowY(size_t rowCount) const;

    static void PopIn(const Button& button);

    // The intro that builds the ladder from its lowest rung, as the modes with a pile at the bottom play it. One row a
    // rung (amount, safe), piled where the lowest stands, each higher one behind and faint.
    struct IntroRung {
        int money = 0;
        bool special = false;
    };
    std::vector<Ref<StreakMoneyTierView>> PileIntroRowsAtBottom(const std::vector<IntroRung>& rungs);
    // Where the lowest row stands, from the middle of the intro's container.
    float BottomRowY() const;
    // The pile grows to full size where it stands.
    Tween LiftIntroPile(const std::vector<Ref<StreakMoneyTierView>>& rows, float bottomY);
    // Each row rises to its rung in turn, with a punch and a sound, the faint ones brightening as they land; the
    // seconds until the last has landed. `unscaledFade` keeps the brightening to the wall clock.
    float CascadeIntroPile(const std::vector<Ref<StreakMoneyTierView>>& rows, float bottomY, bool unscaledFade);

    Ref<Node> tierContainer;
    Ref<Node> introTierContainer;
    Template<StreakMoneyTierView> tierPrefab;
    // With it, the padding, height and spacing below are measured.
    Ref<VerticalLayout> tierVerticalLayoutGroup;
    float introSpawnScale = 0.8f;
    float introLiftDuration = 0.3f;
    float introCascadeDuration = 0.28f;
    float introCascadeDelay = 0.06f;
    float introPadding = 40;
    float tierHeight = 0;
    float tierSpacing = 92;

    // Empty places above a short ladder, up to `totalTierCount` rows in all.
    Template<> placeholderPrefab;
    bool fillPlaceholder = false;
    Ref<Node> placeholderContainer;
    int totalTierCount = 0;

    // Shown on the intro only: after a won level or a lost run the ladder settles the run, and only its buttons lead
    // on.
    Ref<Node> closeButton;
    // The layout or the subclass gives the play button its action.
    Ref<Button> playButton;
    Ref<Button> claimButton;
    Ref<Button> continueButton;
    Ref<zelto::UICurrency> uiCash;

    float placeholderShowInterval = 0.05f;
    float tierShowInterval = 0.2f;
    float autoProgressDelay = 1;
    float resultShowDelay = 0.5f;
    float tierSfxInterval = 0.75f;

    // The lowest first.
    std::vector<Ref<StreakMoneyTierView>> tierViews;
    Ref<StreakMoneyTierView> currentTier;
    bool showIntroSequence = false;
    bool isCompleteTier = false;
    bool isFailTier = false;
    Callback<> onActionClick;
    Callback<> onAutoClaimThreshold;
    // What the complete state waits for before it climbs.
    Tween completeTween;
    // The player has claimed or continued in this showing.
    bool answered = false;
    float lastTierSfxTime = -10;

private:
    static Ref<StreakPopup> Open(Callback<> onAutoClaimThreshold, Callback<> onActionClick);
    void PressClaim();
    void PressContinue();
    void PressClose();

    void MeasureRows();
    Routine PlayShowSequence();
    std::vector<Ref<StreakMoneyTierView>> StackIntroRows() const;
    void DropIntroRow(const Ref<StreakMoneyTierView>& row, int fromTop, float topY);
    Routine ClimbFrom(size_t rung);
    Routine CelebrateTop();
};

} // namespace Feature::Streak
