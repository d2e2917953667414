// The matching modes' gem collection: a badge for each band of gem levels. The collection screen shows every badge
// with its band, and on the badge that holds the player's gem level a bar through the band's last hundred levels and
// the coins of the next board reward. The board rows look up another player's badge by its id. One implementation;
// each mode reads its own badges, record and level stat.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/leaderboard/BoardMode.h"
#include "games/tilematch/leaderboard/ProfilePopup.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace Ziriz2 {
class UICustomProgressbar;
}
namespace Match3 {
class UICustomProgressbar;
}

namespace tilematch::leaderboard {

struct Gems {
    // The badge of the player's gem level; null when no band or fallback answers.
    static const Match3::GemsCollectionElement* GetGemsColletion(const BoardMode& mode);
    // The badge with an id, else the player's own level's fallback; null when neither answers.
    static const Match3::GemsCollectionElement* GetGemsColletion(const BoardMode& mode, int collectionId);
};

class UIGemsCollecionElementBase;

// Builds the badge views under its node when it starts.
class GemsCollectionHandlerBase : public Component {
public:
    void InstAvatarElement();
    void Describe(Fields& f) override;

    std::vector<Ref<UIGemsCollecionElementBase>> avatarElements;

protected:
    explicit GemsCollectionHandlerBase(const BoardMode& mode) : mode(mode) {}

private:
    void OnStart() override;

    const BoardMode& mode;
    Ref<Node> avatarElementPrefab;
};

// One badge: its picture, title and band, and, on the player's band, the bar and the reward's coins.
class UIGemsCollecionElementBase : public Component {
public:
    void SetData(const Match3::GemsCollectionElement& badge, GemsCollectionHandlerBase* screen);
    void CheckLevel();
    void OnlevelChanged() { CheckLevel(); }
    void Describe(Fields& f) override;

    GemsCollectionHandlerBase* parent = nullptr;
    int gemsCollectionId = 0;
    int startLevel = 0;
    int endLevel = 0;

protected:
    explicit UIGemsCollecionElementBase(const BoardMode& mode) : mode(mode) {}

    // Shows the mode's bar exactly on the band that holds `level`, there filled through the band's last hundred
    // levels; false when the view has no bar.
    virtual bool ShowBar(bool inBand, int level) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    const BoardMode& mode;
    Ref<Image> frame;
    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<Label> coinRewardText;
};

// A mode's badge view, with that mode's custom bar.
template <const BoardMode& Mode, class Bar>
class UIGemsCollecionElementOf : public UIGemsCollecionElementBase {
public:
    UIGemsCollecionElementOf() : UIGemsCollecionElementBase(Mode) {}
    void Describe(Fields& f) override;

    Ref<Bar> uIProgressBar;

private:
    bool ShowBar(bool inBand, int level) override;
};

template <const BoardMode& Mode>
class GemsCollectionHandlerOf : public GemsCollectionHandlerBase {
public:
    GemsCollectionHandlerOf() : GemsCollectionHandlerBase(Mode) {}
    static const Match3::GemsCollectionElement* GetGemsColletion() { return Gems::GetGemsColletion(Mode); }
    static const Match3::GemsCollectionElement* GetGemsColletion(int collectionId) {
        return Gems::GetGemsColletion(Mode, collectionId);
    }
};

// "GemsCollection": the screen of badges, opened from the profile.
template <class Self>
class GemsCollectionPopupOf : public zelto::BasePopup {
public:
    static Ref<Self> Show() {
        return ShowWithParamsAndMethod<Self>("GemsCollection", zelto::PopupShowMethod::NO_QUEUE);
    }
    void SetParams() {}
};

} // namespace tilematch::leaderboard

namespace Match3::Feature::GemCollection {

class GemsCollectionHandler
    : public tilematch::leaderboard::GemsCollectionHandlerOf<tilematch::leaderboard::kTripleBoards> {};
class UIGemsCollecionElement
    : public tilematch::leaderboard::UIGemsCollecionElementOf<tilematch::leaderboard::kTripleBoards,
                                                              Match3::UICustomProgressbar> {};
class GemsCollectionPopup : public tilematch::leaderboard::GemsCollectionPopupOf<GemsCollectionPopup> {};
// The profile's button to the collection.
class UIGemsCollectionButton : public tilematch::leaderboard::OpenButton<GemsCollectionPopup> {};

} // namespace Match3::Feature::GemCollection

namespace Ziriz2::Feature::GemCollection {

class GemsCollectionHandler
    : public tilematch::leaderboard::GemsCollectionHandlerOf<tilematch::leaderboard::kPairBoards> {};
class UIGemsCollecionElement
    : public tilematch::leaderboard::UIGemsCollecionElementOf<tilematch::leaderboard::kPairBoards,
                                                              Ziriz2::UICustomProgressbar> {};
class GemsCollectionPopup : public tilematch::leaderboard::GemsCollectionPopupOf<GemsCollectionPopup> {};
class UIGemsCollectionButton : public tilematch::leaderboard::OpenButton<GemsCollectionPopup> {};

} // namespace Ziriz2::Feature::GemCollection
