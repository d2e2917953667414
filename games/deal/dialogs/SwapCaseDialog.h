// Offers to exchange the player's case for the last closed one.
#pragma once

#include "framework/ui/popups/BasePopup.h"

class CaseInGame;
class SwapCaseUI;

class SwapCaseDialog : public zelto::BasePopup {
public:
    static void Show();
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;

    void OnClickYesButton() { Answer(true); }
    void OnClickNoButton() { Answer(false); }
    void Answer(bool swap);

    Ref<SwapCaseUI> swapCaseUI;
    Ref<CaseInGame> finalCase;
    // The game that asked.
    Owner game;
    bool answered = false;
};
