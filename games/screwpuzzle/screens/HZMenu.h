// The mode's menu: one button a play mode (free, after a rewarded ad, bought), the match count, the settings and the
// way home. Its first load after the mode's start-up goes straight back into a run that was saved in progress.
#pragma once

#include "framework/ui/popups/BaseView.h"
#include "games/screwpuzzle/shell/HZManager.h"

inline namespace engine {
class Label;
}

namespace HZ {

struct PlayModeConfig;
class HZBroker;

// A play mode's button: the free, ad or store form as its requirement asks.
class PlayModeMenuBtn : public Component {
public:
    void Describe(Fields& f) override;
    void Init(const PlayModeConfig& config);
    void OnClick();
    // The store's button was pressed: the run starts when its purchase completes.
    void OnIAPClick();
    // Heard on the mode's notice board: only the button whose purchase ran, while it shows, starts its run.
    void PurchaseCompleted(HZManager& manager);
    void PurchaseFailed(HZManager& manager);
    // Starts the run of a ladder bought and not yet played, when this is the bought ladder's button and it shows.
    bool StartOwedRun();
    int PlayModeId() const { return playModeId; }

private:
    void OnEnable() override;
    void OnDisable() override;
    // A bought play mode's button listens to the purchase notices while it is enabled.
    void ListenToPurchases(bool listen);

    Ref<Node> freeBtn;
    Ref<Node> adsBtn;
    Ref<Node> iapBtn;
    Ref<Label> cashText;
    Ref<HZBroker> broker;
    PlayModeRequirement requirement = PlayModeRequirement::FREE;
    int playModeId = 0;
    int iapPackageId = -1;
    std::string playModeName;
    bool isIAPPurchasing = false;
};

class HZMenu : public zelto::BaseView {
public:
    void Describe(Fields& f) override;
    void Load(const LoadMenuContext& context);
    void GoToHome();
    void OnSettingBtnClicked();
    // The cash leaderboard, over a hidden menu.
    void OnLeaderboardBtnClicked();
    // One start a showing.
    bool Starting() { return !std::exchange(started, true); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void FirstLoadFinish();
    void LaterLoadFinish();
    void ShowButtons();

    Ref<Node> container;
    Ref<Node> topbar;
    Ref<Node> title;
    Ref<Label> matchCountText;
    Ref<Node> playModeBtnContainer;
    std::vector<Ref<PlayModeMenuBtn>> playModeBtns;
    bool isFirstUpdate = true;
    bool started = false;
    bool leaving = false;
};

} // namespace HZ
