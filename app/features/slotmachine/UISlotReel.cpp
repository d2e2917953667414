/*
 * Scrolls an endless-looking tape through a fixed ring of cells. Spin stores the plan, builds a
 * motion and a tape to match, and rewinds; a tween then feeds elapsed time to the motion, whose
 * position and blur go to Layout. At the end Land fixes the bottom row, from which WinItems and
 * LandedItems find their cells. Rewind is the common reset for a new spin and for idling, and it
 * kills a running spin without calling back.
 */
#include "app/features/slotmachine/UISlotReel.h"

#include "app/features/slotmachine/BonusPlate.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/SoundyPlayer.h"

namespace Feature::SlotMachine {
namespace {

constexpr float GlowFade = 0.15f;
constexpr float BlurFade = 0.3f;

} // namespace

REGISTER_CLASS(UISlotReel);

void UISlotReel::Spin(const ReelTiming& timing, ReelPlan newPlan, Ref<zelto::SoundyPlayer> winSfx,
                      Callback<> onLanded) {
    plan = std::move(newPlan);
    for (Win& win : plan.wins) win.row = Clamp(win.row, 0, StripCount() - 1);
    // Ascending order lets WinRow take the first win as the lowest, and WinItems turn the list
    // over to get the top one first.
    std::ranges::stable_sort(plan.wins, {}, &Win::row);

    const ReelMotion motion(tuning, RowHeight(), timing, plan.nearMiss);
    Rewind(tape.ForSpin(tuning, motion, plan, Random::Effects()));
    // One whirr does for all the reels.
    if (timing.startDelay <= 0) spinSfx->Play();

    // The motion is captured by value because the tween goes on using it after Spin has returned.
    const auto tick = [this, motion](float time) {
        const ReelMotion::State now = motion.Evaluate(time);
        Layout(now.position, motion.BlurAt(now.speed));
    };
    // The value runs linearly from 0 to LandEnd in that many seconds, so it is simply the time
    // elapsed; speeding up and slowing down are left to the motion.
    spin =
        Tween::Sequence(this).Then(Tween::Float(this, 0, motion.LandEnd(), motion.LandEnd(), tick).Ease(Ease::Linear));
    if (const auto time = motion.AnticipationTime()) spin.InsertCall(*time, this, [this] { ShowAnticipation(); });
    spin.OnComplete(this, [=, this, row = motion.TargetPos()] {
        // Cleared before onLanded, since the machine asks IsSpinning in that callback to learn
        // whether this was the last reel.
        spin = {};
        Land(row, winSfx ? winSfx : bigWinSfx);
        onLanded();
    });
}

void UISlotReel::PrepareIdle() {
    // The plan is kept, so HasWin still answers for the last spin, while WinItems is empty because
    // the landed row is gone.
    Rewind(ReelTape::Idle(tuning, Random::Effects()));
}

void UISlotReel::PulseBorder(int pulses) {
    borderTween.Kill();
    // From dark, or a glow that is still fading would be left on at the end.
    borderGlow->SetAlpha(0);
    // A pulse is one run up and one down, so three pulses take six runs and the even count ends
    // dark.
    borderTween = Tween::Fade(borderGlow, 1, 0.18f).Yoyo(2 * pulses);
}

// A reel laid out with no height yet takes its rows from an item's own height.
float UISlotReel::RowHeight() const {
    if (content->Size().y > 0) return content->Size().y / static_cast<float>(StripCount());
    if (cells.empty() || !cells.front().view) return 100;
    return std::max(cells.front().view->GetNode().Size().y, 1.0f);
}

UISlotReel::Items UISlotReel::WinItems() const {
    if (!landedRow) return {};
    Items items;
    for (const Win& win : plan.wins) items.insert(items.begin(), cells[CellOf(*landedRow + win.row)].view);
    return items;
}

UISlotReel::Items UISlotReel::LandedItems() const {
    if (!landedRow) return {};
    Items items;
    for (int row = StripCount() - 1; row >= 0; --row) items.push_back(cells[CellOf(*landedRow + row)].view);
    return items;
}

void UISlotReel::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("content", content);
    f.Required("itemTemplate", itemTemplate);
    f.Required("borderGlow", borderGlow);
    f.Required("spinGlow", spinGlow);
    tuning.Describe(f);
    f.Optional("blurStretch", blurStretch);
    f.Required("spinSfx", spinSfx);
    f.Required("bigWinSfx", bigWinSfx);
    f.Required("normalSfx", normalSfx);
}

void UISlotReel::OnCreate() {
    // At least one row, because RowHeight divides by the count and Spin clamps win rows to between
    // 0 and the count less one.
    tuning.stripCount = std::max(tuning.stripCount, 1);
    // One more at either end, for the rows that are half in view.
    for (int i = 0; i < StripCount() + 2; ++i) cells.push_back({itemTemplate.Instantiate(content)});
    PrepareIdle();
}

void UISlotReel::Rewind(ReelTape newTape) {
    for (const Tween& tween : {spin, borderTween, spinGlowTween}) tween.Kill();
    spinSfx->Stop();
    borderGlow->SetAlpha(0);
    spinGlow->SetAlpha(0);
    landedRow.reset();
    tape = std::move(newTape);
    for (Cell& cell : cells) {
        cell.view->Plate().ClearBonus();
        // Forgetting the rows makes Layout fetch every symbol again; a cell that kept the same row
        // number would go on showing the old tape.
        cell.row.reset();
    }
    Layout(0, 0);
}

void UISlotReel::Layout(float position, float blur) {
    // With three rows in view there are five cells. At position 4.5 they take rows 3 to 7 and the
    // middle is 5.5, so rows 4 and 7 sit 1.5 row heights below and above the centre, each half in
    // view.
    const int first = FloorToInt(position) - 1;
    const float middle = position + static_cast<float>(StripCount() - 1) / 2;
    for (int row = first; row < first + Count(cells); ++row) {
        Cell& cell = cells[CellOf(row)];
        if (std::exchange(cell.row, row) != row) cell.view->SetState(tape.SymbolAt(row));
        cell.view->GetNode().SetAnchoredPosition({0, RowHeight() * (static_cast<float>(row) - middle)});
        cell.view->SetStretch(1 + blurStretch * blur, 1 - BlurFade * blur);
    }
}

void UISlotReel::ShowAnticipation() {
    spinSfx->Play();
    FadeGlows(Tween::Fade(borderGlow, 1, GlowFade), 1);
}

void UISlotReel::Land(int row, const Ref<zelto::SoundyPlayer>& winSfx) {
    // Set before the bounce below, as LandedItems is empty without it.
    landedRow = row;
    Layout(static_cast<float>(row), 0);
    spinSfx->Stop();
    (HasWin() ? winSfx : normalSfx)->Play();
    for (const Ref<UIReelItem>& item : LandedItems()) item->DOBounce();
    // The glow is lit here only if the anticipation was shown; other reels land without the flash.
    if (borderGlow->GetColor().a > 0) {
        FadeGlows(Tween::Fade(borderGlow, 1, 0.06f).ThenWait(0.13f).Then(Tween::Fade(borderGlow, 0, 0.1f)), 0);
    }
}

void UISlotReel::FadeGlows(const Tween& border, float spinGlowAlpha) {
    std::exchange(borderTween, border).Kill();
    std::exchange(spinGlowTween, Tween::Fade(spinGlow, spinGlowAlpha, GlowFade)).Kill();
}

size_t UISlotReel::CellOf(int row) const {
    // The remainder of a negative row is negative in C++, and Layout starts at row -1 for position
    // 0. With five cells, -1 becomes -1 + 5 = 4, the last cell.
    return static_cast<size_t>((row % Count(cells) + Count(cells)) % Count(cells));
}

} // namespace Feature::SlotMachine
