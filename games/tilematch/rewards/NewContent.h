// The pair mode's new tile packs: the next and the previous pack for the player's level, and the "NewContent" popup
// that shows the way to the next pack or presents its tiles, then leads on to the level reward.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Tween.h"
#include "framework/core/singletons/SingletonMono.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

namespace Ziriz2 {

struct UnlockTileConfig;

// Looks each pack up once per value of the level; a level past every pack keeps the last pack found.
class NewContentController : public zelto::SingletonMono<NewContentController> {
public:
    // Null until a pack above the level has been found.
    const UnlockTileConfig* GetUnlockTileConfig();
    const UnlockTileConfig* GetPreUnlockTileConfig();
    // A pack still lies ahead.
    bool HaveTileUnlocked();

private:
    int lastLevelGetConfig = 0;
    const UnlockTileConfig* lastTileUnlockConfig = nullptr;
    int lastLevelGetPreConfig = 0;
    const UnlockTileConfig* lastPreTileUnlockConfig = nullptr;
};

class UIElement;

enum class NewContentType { NewTilesProgress = 0, NewTilesClaim = 1 };

class UINewTiles;

class NewContentPopup : public zelto::BasePopup {
public:
    static Ref<NewContentPopup> Show(NewContentType type);
    // After a won level whose next one brings a pack into play: the claim view of that pack, which hands over to
    // `then` rather than to the level reward, the run's ladder paying the level. False, and nothing shown, when the
    // next level brings no pack. The level stat is raised as the level is won, so the view reads the one before it.
    static bool ShowPackOpened(Callback<> then);
    // The level the views count from: the level stat, or the level just won while a won level's view shows.
    static int Level();
    void SetParams(NewContentType type) { SetData(type); }
    void SetData(NewContentType type) { newContentType = type; }

    Ref<Label> titleText;
    Ref<Node> nextButton;

    void Describe(Fields& f) override;

private:
    void OnShow() override;

    Ref<UINewTiles> uiNewTiles;
    NewContentType newContentType = NewContentType::NewTilesProgress;
    static inline Callback<> afterWin;
    static inline int levelWon = 0;
    friend class UINewTiles;
};

class UINewTiles : public Component {
public:
    void ShowProgress(NewContentPopup& popup);
    void ShowClaim(NewContentPopup& popup);
    void ResetData();
    void SetNextButtonEvent(std::function<void()> onClick);

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void SetFill(float value);
    // The level reward of the game just won, not at home.
    static void OpenLevelReward();

    Ref<Node> newTileProgressGroup;
    Ref<Node> progressFillMask;
    Ref<Label> progressFillText;
    Ref<Node> newTileClaimGroup;
    // One per tile shown; the first is copied for larger packs.
    std::vector<Ref<UIElement>> uiElementLs;
    Ref<NewContentPopup> newContentPopup;
    const UnlockTileConfig* unlockTileConfig = nullptr;
    const UnlockTileConfig* preUnlockTileConfig = nullptr;
    Tween fill;
};

} // namespace Ziriz2
