// Asks before the player leaves a game, and offers the cash-out when there is one.
#pragma once

#include <string>

#include "app/shell/ads/AdsManager.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

class ConfirmDialog : public zelto::BasePopup {
public:
    // Empty unless one is showing.
    static Ref<ConfirmDialog> Ins() { return instance; }
    // The cash-out, paid for by a rewarded ad, shows when there is an amount and someone to pay it.
    static void Show(std::string content, Callback<> yes, Callback<> no, int cashOut = 0, Callback<int> onCashOut = {});
    void SetParams(const std::string& content, Callback<> yes, Callback<> no, int cashOut, Callback<int> onCashOut);

    // Hides it without an answer. False when it has been closed already.
    bool Close();

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnShowDone() override;

    void OnYesClick();
    void OnNoClick();
    void OnCashOutRewarded();

    static inline Ref<ConfirmDialog> instance;

    Ref<Label> contentText;
    Ref<Node> cashOutGroup;
    Ref<Label> cashOutText;
    Ref<Node> dialog;
    float cashOutExtraHeight = 290;

    Callback<> yesAction, noAction;
    Callback<int> cashOutAction;
    int cashOutAmount = 0;
    AdsManager::Showing adsBefore;
    bool answered = false;
};
