/*
 * Works out which tile pack lies ahead of a level and drives the popup about it, either as a bar
 * that fills toward the pack or as a view of its tiles. The pack lookups, cached by level, feed
 * both views, and both lead to `OpenLevelReward`, a full bar by way of the tile view. The static
 * `afterWin` steers that path: while it is set, levels count from `levelWon` and the exit runs the
 * callback; otherwise the level stat counts and the reward popup opens. It therefore has to be set
 * before the popup is shown, and is emptied on the way out.
 */
#include "games/tilematch/rewards/NewContent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/shell/player/UserProperty.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/rewards/LevelRewardPopup.h"
#include "games/tilematch/rewards/RewardRules.h"
#include "games/tilematch/widgets/UIKit.h"

namespace Ziriz2 {
REGISTER_CLASS(NewContentController);
REGISTER_CLASS(NewContentPopup);
REGISTER_CLASS(UINewTiles);

namespace {

constexpr std::string_view kTitle = "New Pack Opened";

int Level() {
    return NewContentPopup::Level();
}

void SetLabel(const Ref<Node>& button, std::string_view text) {
    if (!button) return;
    if (const Ref<Node> node = button->FindDescendant("Text")) {
        if (const Ref<Label> label = node->Get<Label>()) label->SetText(text);
    }
}

} // namespace

// Picks the lowest pack strictly above the level: with packs at 5, 10 and 20, level 9 gives 10 and
// level 10 gives 20. The result points into the config's own list, so it holds only while that
// list stays in place.
const UnlockTileConfig* NewContentController::GetUnlockTileConfig() {
    const int level = Level();
    if (level == lastLevelGetConfig) return lastTileUnlockConfig;
    lastLevelGetConfig = level;
    const UnlockTileConfig* next = nullptr;
    for (const UnlockTileConfig& pack : MatchGameConfig::Ins()->unlockTileConfigs) {
        if (pack.level > level && (!next || pack.level < next->level)) next = &pack;
    }
    // Past the last pack nothing is found and the earlier pointer stays, so a non-null result
    // alone does not mean that a pack lies ahead.
    if (next) lastTileUnlockConfig = next;
    return lastTileUnlockConfig;
}

// Measures from the next pack, not from the level: with packs at 5, 10 and 20, level 12 has 20
// ahead and so gets 10. If no pack lies below the next one, the pointer from an earlier lookup
// stays, null at first.
const UnlockTileConfig* NewContentController::GetPreUnlockTileConfig() {
    const int level = Level();
    if (level == lastLevelGetPreConfig) return lastPreTileUnlockConfig;
    const UnlockTileConfig* next = GetUnlockTileConfig();
    const UnlockTileConfig* previous = nullptr;
    if (next) {
        for (const UnlockTileConfig& pack : MatchGameConfig::Ins()->unlockTileConfigs) {
            if (pack.level < next->level && (!previous || pack.level > previous->level)) previous = &pack;
        }
    }
    if (previous) lastPreTileUnlockConfig = previous;
    lastLevelGetPreConfig = level;
    return lastPreTileUnlockConfig;
}

bool NewContentController::HaveTileUnlocked() {
    const UnlockTileConfig* next = GetUnlockTileConfig();
    // The level is compared again because the lookup goes on returning a pack that has already
    // been passed.
    return next && Level() < next->level;
}

int NewContentPopup::Level() {
    return afterWin ? levelWon : UserProperty::MatchLevel();
}

bool NewContentPopup::ShowPackOpened(Callback<> then) {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    const int next = UserProperty::MatchLevel();
    if (!config || !NewContentController::Ins() ||
        std::ranges::none_of(config->unlockTileConfigs,
                             [next](const UnlockTileConfig& pack) { return pack.level == next; })) {
        return false;
    }
    // Both statics are set before `Show`, as the claim view finds its pack through `Level()`. For
    // a pack at 10, the stat already reads 10 and `levelWon` is 9, so the lookup gives 10; counted
    // from the stat it would give the pack after it. `then` must not be empty, since its presence
    // marks the won level.
    afterWin = std::move(then);
    levelWon = next - 1;
    Show(NewContentType::NewTilesClaim);
    return true;
}

Ref<NewContentPopup> NewContentPopup::Show(NewContentType type) {
    return ShowWithParamsAndMethod<NewContentPopup>("NewContent", zelto::PopupShowMethod::NO_QUEUE, type);
}

void NewContentPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("titleText", titleText);
    f.Required("nextButton", nextButton);
    f.Required("uiNewTiles", uiNewTiles);
}

void NewContentPopup::OnShow() {
    BasePopup::OnShow();
    if (newContentType == NewContentType::NewTilesClaim) {
        uiNewTiles->ShowClaim(*this);
    } else {
        uiNewTiles->ShowProgress(*this);
    }
}

void UINewTiles::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("newTileProgressGroup", newTileProgressGroup);
    f.Required("progressFillMask", progressFillMask);
    f.Optional("progressFillText", progressFillText);
    f.Required("newTileClaimGroup", newTileClaimGroup);
}

// The search has to include inactive elements, because `ResetData` has just switched their group
// off. They start hidden so that the claim view turns on just as many as the pack has tiles.
void UINewTiles::OnCreate() {
    ResetData();
    uiElementLs = newTileClaimGroup->GetAllInChildren<UIElement>(Search::IncludeInactive);
    for (const Ref<UIElement>& element : uiElementLs) element->SetActive(false);
}

void UINewTiles::ResetData() {
    newTileProgressGroup->SetActive(false);
    newTileClaimGroup->SetActive(false);
}

// `newContentPopup` must be set first, or nothing is attached. Earlier handlers are cleared so
// that one press does not run two exits.
void UINewTiles::SetNextButtonEvent(std::function<void()> onClick) {
    const Ref<Button> button = newContentPopup ? newContentPopup->nextButton->Get<Button>() : Ref<Button>{};
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(this, [onClick = std::move(onClick)] { onClick(); });
}

void UINewTiles::SetFill(float value) {
    const float width = progressFillMask->Size().x;
    // The mask slides left by the share still missing: at a width of 400, a value of 0.25 puts it
    // at -300 and a value of 1 at 0.
    progressFillMask->SetAnchoredPosition({-width * (1 - value), 0});
    if (progressFillText) progressFillText->SetText(tilematch::rewards::PercentText(value));
}

void UINewTiles::OpenLevelReward() {
    // A won level's view goes on with the level's own completion.
    if (NewContentPopup::afterWin) {
        // Emptied before the call, so that `Level()` reads the stat again and a callback that
        // opens another pack view does not have its new `afterWin` wiped.
        const Callback<> then = std::exchange(NewContentPopup::afterWin, {});
        return then();
    }
    const Ref<GameBroker> broker = GameBroker::Ins();
    const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{};
    LevelRewardPopup::Show(manager ? manager->star : 0, false);
}

void UINewTiles::ShowProgress(NewContentPopup& popup) {
    newContentPopup = popup.Get<NewContentPopup>();
    popup.titleText->SetText(kTitle);
    SetLabel(popup.nextButton, "Next");
    // The button stays at zero scale until the bar has run: 0.5 s of delay, 1 s of filling, then
    // 0.5 s of growing.
    popup.nextButton->SetLocalScale(Vec3(0));
    newTileProgressGroup->SetActive(true);

    NewContentController& packs = *NewContentController::Ins();
    unlockTileConfig = packs.GetUnlockTileConfig();
    preUnlockTileConfig = packs.GetPreUnlockTileConfig();
    // Both views need a pack ahead; without one the bar stays as it is.
    if (!unlockTileConfig) return;
    // Before the first pack there is no previous one, so the stretch is counted from level 0.
    const int previous = preUnlockTileConfig ? preUnlockTileConfig->level : 0;
    const tilematch::rewards::PackProgress progress =
        tilematch::rewards::NewPackProgress(Level(), previous, unlockTileConfig->level);
    SetFill(progress.last);
    const Ref<Node> next = popup.nextButton;
    fill = Tween::Float(this, progress.last, progress.next, 1, [this](float value) { SetFill(value); })
               .Delay(0.5f)
               .OnComplete(this, [next] { Tween::Scale(next, 1, 0.5f); });
    // Settled here and copied into the handler, so the button's route does not depend on the
    // tween. The exact comparison relies on `NewPackProgress` giving precisely 1 for a full bar.
    const bool complete = progress.next == 1;
    SetNextButtonEvent([popup = newContentPopup, complete] {
        popup->Hide();
        if (complete) {
            NewContentPopup::Show(NewContentType::NewTilesClaim);
        } else {
            OpenLevelReward();
        }
    });
}

void UINewTiles::ShowClaim(NewContentPopup& popup) {
    newContentPopup = popup.Get<NewContentPopup>();
    popup.titleText->SetText(kTitle);
    SetLabel(popup.nextButton, "Claim");
    newTileClaimGroup->SetActive(true);
    // Attached before the pack is looked up, so the button still leads on when there is no pack to
    // show.
    SetNextButtonEvent([popup = newContentPopup] {
        popup->Hide();
        OpenLevelReward();
    });

    unlockTileConfig = NewContentController::Ins()->GetUnlockTileConfig();
    if (!unlockTileConfig) return;
    const MatchGameConfig& config = *MatchGameConfig::Ins();
    for (size_t i = 0; i < unlockTileConfig->tiles.size(); ++i) {
        // A pack of six tiles over four designed elements adds two copies of the first, which
        // needs the group to hold at least one. Copies join the list and are reused if the view is
        // filled again.
        if (uiElementLs.size() < i + 1) {
            const Ref<UIElement> copy = Clone(uiElementLs.front(), newTileClaimGroup);
            copy->GetNode().SetLocalScale(Vec3(1));
            uiElementLs.push_back(copy);
        }
        const Ref<UIElement>& element = uiElementLs[i];
        element->SetActive(true);
        const TileConfig* tile = config.Tile(unlockTileConfig->tiles[i].tileID);
        // A tile that is unknown or has no sprite leaves its element visible with the icon it
        // already had.
        if (tile && tile->sprite && element->elementIcon) element->elementIcon->SetSprite(tile->sprite);
    }
}

} // namespace Ziriz2
