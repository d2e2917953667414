// The cash leaderboard's popup.
#pragma once

#include "framework/ui/popups/BasePopup.h"

// Remembers in isLoaded that the scores came, so that the timer from OnShow doesn't call them
// unavailable.
class LeaderboardDialog : public zelto::BasePopup {
public:
    static Ref<LeaderboardDialog> Show();

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnScoresLoaded();

    Ref<Node> spinner;
    Ref<Node> unavailableText;
    bool isLoaded = false;
};
