// The triple mode's weekly boards on screen: the board page behind its tab, which shows once the player has confirmed
// a profile; its world and country lists with their loading marker; one player's row; and the page's explanation.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/store/leaderboards/views/UILeaderboardRecord.h"
#include "framework/store/leaderboards/views/UITopLeaderboardOSA.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Image;
} // namespace engine

namespace Match3::Feature::FLeaderboard {

// Brings the lists back each time a profile is confirmed, by switching them off and on.
class CheckLeaderboard : public Component {
public:
    void ReloadLeaderboard();
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> leaderboardNode;
};

// The board tab: there only once the player has confirmed a profile.
class LeaderboardTabControl : public Component {
public:
    void ReloadLeaderboard();
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> leaderboardTabNode;
};

// "LeaderboardInfo": what the boards count. Its close button waits until the text shows.
class LeaderboardInfoPopup : public zelto::BasePopup {
public:
    static Ref<LeaderboardInfoPopup> Show();
    void SetParams() {}
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void OnUpdate() override;

    Ref<Button> button;
    Ref<Node> text;
};

// The board of the player's country, as looked up at boot.
class UICountryLeaderboardOSA : public zelto::UITopLeaderboardOSA {
private:
    void OnStart() override;
};

// A marker while a list loads; a list still loading after two seconds asks again for the current period.
class UILeaderboardLoading : public Component {
public:
    void OnScoresPreLoad();
    void OnScoresLoaded();
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Ref<Node> loadingNode;
    Ref<zelto::UITopLeaderboardOSA> uiTopLeaderboardOSA;
};

// One row: the base's labels, the player's avatar, the frame and colour of a top rank, and the player's own highlight.
class UIPlayerRecord : public zelto::UILeaderboardRecord {
public:
    void SetData(const zelto::ScoreRow& row) override;
    void SetPlayerRank(int rank);
    void CheckMyRank(const std::string& playerId);
    void Describe(Fields& f) override;

    std::string playerMetadata;

private:
    Ref<Image> playerAvatar;
    Sprite defaultAvatar;
    Ref<Image> gemsCollectionIcon;
    Ref<Image> rankFrameImage;
    std::vector<Sprite> rankFrames;
    Color rankTextDefaultColor{1, 1, 1, 1};
    std::vector<Color> rankTextColors;
    Ref<Node> myFrame;
};

// The home's button to the boards, and the board page itself.
class UILeaderboardButton : public Component {
public:
    void ButtonHandler();
    void Describe(Fields& f) override;
};

class LeaderboardPopup : public zelto::BasePopup {
public:
    static Ref<LeaderboardPopup> Show();
    void SetParams() {}
    void OpenInfo() { LeaderboardInfoPopup::Show(); }
    void Describe(Fields& f) override;
};

} // namespace Match3::Feature::FLeaderboard
