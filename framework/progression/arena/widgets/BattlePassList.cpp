/*
 * Shows the catalogue's levels as recycled rows, followed by one more row for the final reward. A
 * UserArena notification resets the rows, BindRow() fills each from ArenaAsset through its
 * IBattlePassCell, and FocusCurrent() scrolls to the player's level. The two concrete lists differ
 * in when they focus and in where they keep the set of levels already animated.
 */
#include "framework/progression/arena/widgets/BattlePassList.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/ArenaAsset.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/progression/arena/widgets/IBattlePassCell.h"

namespace zelto {
namespace {

constexpr RowAlignment FocusAlignment{.viewport = 0.5f, .row = 0};

int LevelCount() {
    return static_cast<int>(ArenaAsset::Ins()->levels.size());
}

} // namespace

void BattlePassList::OnCreate() {
    RecyclingList::OnCreate();
    // The node serves as the template of the last row, so it must not show by itself.
    finalItem->SetActive(false);
}

void BattlePassList::OnStart() {
    UserArena::Ins()->Subscribe(this);
}

void BattlePassList::OnNotify(IObservable&, const Scopes&) {
    ResetItems(LevelCount() + 1);
}

void BattlePassList::FocusCurrent(float duration) {
    // Level 1 is row 0. With 30 levels, level 31 and above land on row 30, the final reward, and
    // the -1 before the first season is clamped to row 0.
    const int index = std::clamp(UserArena::Ins()->Level() - 1, 0, LevelCount());
    if (duration <= 0) return ScrollTo(index, FocusAlignment);
    SmoothScrollTo(index, duration, FocusAlignment);
}

Ref<Node> BattlePassList::RowTemplate(int index) const {
    return index < LevelCount() ? RecyclingList::RowTemplate(index) : finalItem;
}

void BattlePassList::BindRow(Node& row, int index) {
    const ArenaAsset& season = *ArenaAsset::Ins();
    const BattlePassLevel& level = index < LevelCount() ? season.levels[static_cast<size_t>(index)] : season.finalLevel;
    const Ref<IBattlePassCell> cell = row.Get<IBattlePassCell>();
    cell->SetData(level);
    // Rows are recycled and bound again while scrolling; insert() reports true just the first
    // time, so a level doesn't animate whenever it comes back.
    if (Animateds().insert(level.level).second) cell->PlayShowAnimation();
}

REGISTER_CLASS(UIBattlePassOSA);

void UIBattlePassOSA::Describe(Fields& f) {
    BattlePassList::Describe(f);
    f.Required("finalReward", finalItem);
}

void UIBattlePassOSA::OnEnable() {
    // The list has no rows until its first notification; OnStart() does the focusing then.
    if (ItemCount() > 0) FocusCurrent(0);
}

void UIBattlePassOSA::OnStart() {
    BattlePassList::OnStart();
    FocusCurrent(0);
}

std::set<int>& UIBattlePassOSA::Animateds() {
    // One set for all lists of this class, so reopening the screen doesn't replay the animations.
    static std::set<int> animateds;
    return animateds;
}

} // namespace zelto

REGISTER_CLASS(UIBattlePassScroller);

void UIBattlePassScroller::Describe(Fields& f) {
    BattlePassList::Describe(f);
    f.Required("finalCell", finalItem);
}

void UIBattlePassScroller::OnNotify(zelto::IObservable& data, const zelto::Scopes& scopes) {
    BattlePassList::OnNotify(data, scopes);
    FocusCurrent(0);
}
