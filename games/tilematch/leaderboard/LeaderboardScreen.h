// The matching modes' weekly boards on screen: the board page behind its tab, which shows once the player has
// confirmed a profile; its world and country lists with their loading marker; one player's row; and the page's
// explanation. One implementation; each mode's classes name its boards, avatars and badges.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/store/leaderboards/views/UILeaderboardRecord.h"
#include "framework/store/leaderboards/views/UITopLeaderboardOSA.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/leaderboard/BoardMode.h"
#include "games/tilematch/leaderboard/ProfilePopup.h"

inline namespace engine {
class Button;
class Image;
} // namespace engine

namespace tilematch::leaderboard {

// Brings the lists back each time a profile is confirmed, by switching them off and on.
class CheckLeaderboardBase : public Component {
public:
    void ReloadLeaderboard();
    void Describe(Fields& f) override;

protected:
    explicit CheckLeaderboardBase(const BoardMode& mode) : mode(mode) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    const BoardMode& mode;
    Ref<Node> leaderboardNode;
};

// "LeaderboardInfo": what the boards count. Its close button waits until the text shows.
class LeaderboardInfoPopupBase : public zelto::BasePopup {
public:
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
class UICountryLeaderboardOSABase : public zelto::UITopLeaderboardOSA {
protected:
    explicit UICountryLeaderboardOSABase(const BoardMode& mode) : mode(mode) {}

private:
    void OnStart() override;

    const BoardMode& mode;
};

// One row: the base's labels, the player's avatar and badge, the frame and colour of a top rank, and the player's
// own highlight.
class UIPlayerRecordBase : public zelto::UILeaderboardRecord {
public:
    void SetData(const zelto::ScoreRow& row) override;
    void SetPlayerRank(int rank);
    void CheckMyRank(const std::string& playerId);
    void Describe(Fields& f) override;

    std::string playerMetadata;

protected:
    explicit UIPlayerRecordBase(const BoardMode& mode) : mode(mode) {}

private:
    const BoardMode& mode;
    Ref<Image> playerAvatar;
    Sprite defaultAvatar;
    Ref<Image> gemsCollectionIcon;
    Ref<Image> rankFrameImage;
    std::vector<Sprite> rankFrames;
    Color rankTextDefaultColor{1, 1, 1, 1};
    std::vector<Color> rankTextColors;
    Ref<Node> myFrame;
};

template <class Self>
class LeaderboardInfoPopupOf : public LeaderboardInfoPopupBase {
public:
    static Ref<Self> Show() {
        return ShowWithParamsAndMethod<Self>("LeaderboardInfo", zelto::PopupShowMethod::NO_QUEUE);
    }
};

// The board page itself; its bulb opens the explanation.
template <class Self, class Info, const BoardMode& Mode>
class LeaderboardPopupOf : public zelto::BasePopup {
public:
    static Ref<Self> Show() {
        return ShowWithParamsAndMethod<Self>(std::string(Mode.boardsPopup), zelto::PopupShowMethod::NO_QUEUE);
    }
    void SetParams() {}
    void OpenInfo() { Info::Show(); }
    void Describe(Fields& f) override {
        BasePopup::Describe(f);
        f.Action("OpenInfo", &LeaderboardPopupOf::OpenInfo);
    }
};

} // namespace tilematch::leaderboard

namespace Match3::Feature::FLeaderboard {

using tilematch::leaderboard::ForMode;
using tilematch::leaderboard::kTripleBoards;

class CheckLeaderboard : public ForMode<tilematch::leaderboard::CheckLeaderboardBase, kTripleBoards> {};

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

class LeaderboardInfoPopup : public tilematch::leaderboard::LeaderboardInfoPopupOf<LeaderboardInfoPopup> {};
class UICountryLeaderboardOSA : public ForMode<tilematch::leaderboard::UICountryLeaderboardOSABase, kTripleBoards> {};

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

class UIPlayerRecord : public ForMode<tilematch::leaderboard::UIPlayerRecordBase, kTripleBoards> {};
class LeaderboardPopup
    : public tilematch::leaderboard::LeaderboardPopupOf<LeaderboardPopup, LeaderboardInfoPopup, kTripleBoards> {};
class UILeaderboardButton : public tilematch::leaderboard::OpenButton<LeaderboardPopup> {};

} // namespace Match3::Feature::FLeaderboard

namespace Ziriz2::Feature::FLeaderboard {

using tilematch::leaderboard::ForMode;
using tilematch::leaderboard::kPairBoards;

class CheckLeaderboard : public ForMode<tilematch::leaderboard::CheckLeaderboardBase, kPairBoards> {};
class LeaderboardInfoPopup : public tilematch::leaderboard::LeaderboardInfoPopupOf<LeaderboardInfoPopup> {};
class UICountryLeaderboardOSA : public ForMode<tilematch::leaderboard::UICountryLeaderboardOSABase, kPairBoards> {};
class UIPlayerRecord : public ForMode<tilematch::leaderboard::UIPlayerRecordBase, kPairBoards> {};
class LeaderboardPopup
    : public tilematch::leaderboard::LeaderboardPopupOf<LeaderboardPopup, LeaderboardInfoPopup, kPairBoards> {};
class UILeaderboardButton : public tilematch::leaderboard::OpenButton<LeaderboardPopup> {};

} // namespace Ziriz2::Feature::FLeaderboard
