// The deal game's home screen, where the player chooses a table.
#pragma once

#include <vector>

#include "framework/ui/popups/BaseView.h"
#include "games/deal/rules/DealTypes.h"

class UICustomCurrency;
class UIMainMenuCurrencyAnimationController;

class MainView : public zelto::BaseView {
public:
    static Ref<MainView> Ins() { return instance; }
    static void Show();

    // Ignored while another start is under way.
    void PlayMode(DealMode mode);
    // The table has been unlocked by watching ads.
    void PlayModeByAds(DealMode mode);
    bool IsInHome() const { return isInHome; }
    // The first free table of the run, or the remote's upsell switch.
    bool CheckOfferCondition() const;

    // Until the first free table starts.
    bool isFirstTimePlayFreeGame = true;

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { TryReleaseBlockScene(); }
    void OnFocus(bool focused) override;
    void OnShow() override;
    void OnHide() override { isInHome = false; }

    void StartGame(DealMode mode, bool unlockedByAds);
    void PurchaseCompleted();
    void FailRewardAds() { hasPressPlay = false; }
    void OnReturnMainMenu();
    void SetMenuShown(bool shown);

    void OpenSetting();
    void OpenLeaderboard();
    void OnFirstShow();
    void FirstSetupLeaderboard();
    void OnReturn();
    void ShowWinnings();
    static void CheckRandomIndex();

    // The cover that keeps taps off the menu.
    void SetBlockScene(bool active);
    void TryReleaseBlockScene();
    void ReleaseBlockScene(const std::string& reason);
    void OnGameManagerReady();

    static inline Ref<MainView> instance;

    // All that goes when a game starts: title, top bar, tables and the features' buttons.
    std::vector<Ref<Node>> menuParts;
    Ref<Node> blockScene;
    Ref<UIMainMenuCurrencyAnimationController> mmCurrencyAnimCtl;
    Ref<UICustomCurrency> customCurrency;

    bool hasPressPlay = false;
    bool hasBeenShown = false;
    bool isInHome = false;
    double blockSceneShownAt = 0;
    double blockSceneHoldUntil = 0;
};
