// The deal screen's two rows of in-layout ad slots, native and immersive, and its interstitials between rounds.
#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

// The first twelve are also the places of the deal screen's slots in both rows.
enum class ImmersiveAdsPlacementName {
    None = -1,
    CaseTransition,
    CaseAnim,
    FollowCase,
    PickACase,
    CaseSelection,
    ShowACase,
    ShowMoneyBar,
    PhoneCall,
    BankOffer,
    SwapCase,
    EndGame,
    ConfirmPopup,
    CpcLoading,
    CpcInGame,
    MatchLoading,
    MatchInGame,
    Match3Loading,
    Match3InGame,
};

class AdsManager : public Component {
public:
    using Placement = ImmersiveAdsPlacementName;

    struct Showing {
        Placement native = Placement::None;
        Placement immersive = Placement::None;
    };

    static constexpr float ShowDelay = 0.1f;

    // It lives with the deal scene, so each load has a new one. Empty elsewhere.
    static Ref<AdsManager> Ins();

    // These hide the row at once, and show the one slot after a delay in unscaled time. None only hides.
    void ShowNative(Placement slot, float delay = ShowDelay) { ShowOnly(nativeAds, slot, delay); }
    void ShowImmersive(Placement slot, float delay = ShowDelay) { ShowOnly(immersiveAds, slot, delay); }
    void ShowSlots(Placement slot) { Restore({slot, slot}); }
    void HideAllNatives() { ShowNative(Placement::None); }
    void HideAllImmersives() { ShowImmersive(Placement::None); }
    void HideAll() { Restore({}); }

    // For a dialog that covers the screen and puts the slots back when it closes. A row that showed nothing before is
    // hidden again too: the dialog's own slot would otherwise stay on the screen that it leaves.
    Showing GetShowing() const;
    void Restore(Showing showing);

    // Empty for a placement without a slot.
    Ref<Node> NativeSlot(Placement slot) const { return SlotOf(nativeAds, slot); }
    Ref<Node> ImmersiveSlot(Placement slot) const { return SlotOf(immersiveAds, slot); }
    size_t RowCount() const { return std::max(nativeAds.size(), immersiveAds.size()); }

    // Whether the placement may have an immersive square.
    bool GetStatusShowImmersiveAds(Placement placement) const;
    bool CheckReduceImmersiveAds(Placement placement) const;

    // Shows an interstitial if the remote list of that deal table names the round.
    static void CheckShowSpecificInterstitial(int mode, int gameRound, Callback<bool> onShowDone = {});

    void Describe(Fields& f) override;

private:
    using Row = std::vector<Ref<Node>>;

    static Ref<Node> SlotOf(const Row& row, Placement slot);

    void OnCreate() override;
    void OnStart() override;
    Routine SetInterstitialGap();
    void ShowOnly(const Row& row, Placement slot, float delay);

    Row nativeAds;
    Row immersiveAds;
    std::vector<Placement> lstReducingImmersiveAds;
    std::vector<Placement> lstImmersiveAdsAlwaysTurnOff;
    Ref<Node> immersiveAdsGroup;
};
