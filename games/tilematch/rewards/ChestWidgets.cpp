/*
 * Runs the star-chest and level-chest widgets of two game modes. The shared base draws the bar,
 * text, note and wobble and handles the tap, while each subclass supplies its progress and the way
 * its chest opens. Progress is read afresh from the save on enabling, on a tap and after opening,
 * so the widgets keep no count of their own. Opening hands the popup a callback that resets or
 * moves on the counter that paid for the chest.
 */
#include "games/tilematch/rewards/ChestWidgets.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/PairChestPopup.h"
#include "games/tilematch/rewards/RewardRules.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

namespace Match3 {
REGISTER_CLASS(UIStarChest);
REGISTER_CLASS(UILevelChest);

using namespace tilematch::rewards;

void UIChestWidget::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("button", button);
    f.Optional("barMask", barMask);
    f.Optional("progressText", progressText);
    f.Optional("claimNote", claimNote);
    f.Optional("chest", chest);
    f.Action("OpenChest", &UIChestWidget::OpenChest);
}

void UIChestWidget::OnEnable() {
    UpdateUI();
}

void UIChestWidget::OnDisable() {
    // Paused instead of killed, so that Wobble can resume the same tween when the widget is
    // enabled again.
    if (chestTween) chestTween.Pause();
}

void UIChestWidget::UpdateUI() {
    const Fill fill = Progress();
    if (progressText) progressText->SetText(ChestText(fill.done, fill.needed));
    if (barMask) {
        // The mask slides sideways to show the fill: x comes from its width and the progress, and
        // y is kept as laid out.
        const float width = barMask->Size().x;
        barMask->SetAnchoredPosition({MaskX(width, fill), barMask->AnchoredPosition().y});
    }
    if (const Ref<Button> control = button->Get<Button>()) control->SetInteractable(fill.ready);
    if (claimNote) claimNote->SetActive(fill.ready);
    Wobble(fill.ready);
}

float UIChestWidget::MaskX(float width, const Fill& fill) const {
    return ChestMaskX(width, static_cast<float>(fill.done), static_cast<float>(fill.needed));
}

void UIChestWidget::Wobble(bool on) {
    if (!chest) return;
    if (on) {
        // The endless tween is created once; later calls with the chest still ready just play it.
        if (!chestTween) {
            chestTween = Tween::PunchRotation(chest, Vec3(0, 0, 20), 1, {.vibrato = 5, .elasticity = 1})
                             .Loops(Tween::Forever)
                             .Kept();
        }
        chestTween.Play();
        return;
    }
    if (chestTween) chestTween.Kill();
    chestTween = {};
    // Killing the tween can stop the chest in mid-swing, for example tilted by 12 degrees. Setting
    // x and z to 0 stands it upright, while y is kept.
    const Vec3 angles = chest->LocalEulerAngles();
    chest->SetLocalEulerAngles({0, angles.y, 0});
}

void UIChestWidget::OpenChest() {
    // Progress is checked again because the button's state dates from the last UpdateUI. The
    // refresh after Open then draws the counter as the opening left it.
    if (!Progress().ready) return;
    Open();
    UpdateUI();
}

UIChestWidget::Fill UIStarChest::Progress() const {
    const int threshold = RemoteConfigManager::GetInt("star_chest_threshold", Match3GameConfig::Ins()->starChestAmount);
    const int stars = Match3SaveData::Ins()->star;
    return {.done = stars, .needed = threshold, .ready = StarChestReady(stars, threshold)};
}

void UIStarChest::Open() {
    // The stars go back to 0 in the same save as the chest's rewards.
    ChestPopup::Open(ChestRewardType::STAR, 0, 0, [] {
        // The count is cleared, not reduced by the threshold: 23 stars against a threshold of 20
        // leave 0, not 3.
        Match3SaveData::Ins()->star = 0;
        Match3SaveData::Ins()->Save();
    });
}

UIChestWidget::Fill UILevelChest::Progress() const {
    const int level = UserProperty::Match3Level();
    const int chestLevel = Match3SaveData::Ins()->nextLevelChest;
    // `done` is one less than the level number: level 8 with the next chest at 10 gives 7 of 10.
    return {.done = level - 1, .needed = chestLevel, .ready = LevelChestReady(level, chestLevel)};
}

void UILevelChest::Open() {
    // The level itself is not reset. The callback moves the saved target on, using
    // `levelChestStamp`, and that makes the chest not ready until the new target is met.
    ChestPopup::Open(ChestRewardType::LEVEL, 0, 0,
                     [] { Match3SaveData::Ins()->UpdateNextLevelChest(Match3GameConfig::Ins()->levelChestStamp); });
}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(UIStarChest);
REGISTER_CLASS(UILevelChest);

using namespace tilematch::rewards;

UIStarChest::Fill UIStarChest::Progress() const {
    // The key is spelled as in the other mode, but the configured amount and the star count come
    // from this mode's own config and save.
    const int threshold = RemoteConfigManager::GetInt("star_chest_threshold", MatchGameConfig::Ins()->starChestAmount);
    const int stars = MatchSaveData::Ins()->star;
    return {.done = stars, .needed = threshold, .ready = StarChestReady(stars, threshold)};
}

void UIStarChest::Open() {
    // The stars go back to 0 in the same save as the chest's rewards.
    ChestPopup::Open(ChestRewardType::STAR, 0, [] { MatchSaveData::Ins()->UpdateNextStarChest(); });
}

// This bar has its own mapping from progress to mask position; the level chest below does not
// override MaskX.
float UIStarChest::MaskX(float width, const Fill& fill) const {
    return PairStarMaskX(width, static_cast<float>(fill.done), static_cast<float>(fill.needed));
}

UILevelChest::Fill UILevelChest::Progress() const {
    const int level = UserProperty::MatchLevel();
    const int chestLevel = MatchSaveData::Ins()->nextLevelChest;
    return {.done = level - 1, .needed = chestLevel, .ready = LevelChestReady(level, chestLevel)};
}

void UILevelChest::Open() {
    ChestPopup::Open(ChestRewardType::LEVEL, 0,
                     [] { MatchSaveData::Ins()->UpdateNextLevelChest(MatchGameConfig::Ins()->levelChestStamp); });
}

} // namespace Ziriz2
