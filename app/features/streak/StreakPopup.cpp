/*
 * Opens the streak ladder and plays one of its sequences: the plain show with its intro, the climb
 * after a won rung, or the settling of a lost run. The static openers go through Open, which
 * clears the state of an earlier showing, and then set the flags that PlayShowSequence reads once
 * the popup has finished appearing. The sequence fills tierViews, lowest rung first, and the later
 * steps index it by the session's currentStreak. It ends by offering a button, calling the
 * automatic claim or continuing by itself. The presses share `answered`, so one showing gives one
 * answer.
 */
#include "app/features/streak/StreakPopup.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/modes/StreakDefine.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/core/playerdata/widgets/UICurrency.h"

namespace Feature::Streak {

namespace {

constexpr float ButtonPopSeconds = 0.3f;

constexpr float StackedAlpha = 0.25f;
constexpr float StackedSeconds = 1;
constexpr float LandingPunch = 0.08f;
constexpr float SettleSeconds = 0.05f;
// A dropping row begins to brighten this far into its drop.
constexpr float BrightenAt = 0.7f;
constexpr float BrightenSeconds = 0.25f;

constexpr float CelebrationDelay = 0.5f;
constexpr int RunningLightPasses = 3;
constexpr float FailPause = 1;

} // namespace

REGISTER_CLASS(StreakPopup);

Ref<StreakPopup> StreakPopup::Show(Callback<> onActionClick) {
    const Ref<StreakPopup> popup = Open(nullptr, std::move(onActionClick));
    popup->showIntroSequence = true;
    return popup;
}

Ref<StreakPopup> StreakPopup::ShowCompleteStreak(Callback<> onAutoClaimThreshold, Callback<> onActionClick,
                                                 Tween tween) {
    const Ref<StreakPopup> popup = Open(std::move(onAutoClaimThreshold), std::move(onActionClick));
    popup->isCompleteTier = true;
    popup->completeTween = tween;
    return popup;
}

Ref<StreakPopup> StreakPopup::ShowFailStreak(Callback<> onAutoClaimThreshold, Callback<> onActionClick) {
    const Ref<StreakPopup> popup = Open(std::move(onAutoClaimThreshold), std::move(onActionClick));
    popup->isFailTier = true;
    return popup;
}

Ref<StreakPopup> StreakPopup::Open(Callback<> onAutoClaimThreshold, Callback<> onActionClick) {
    const std::string_view name = StreakDefine::GetStreakPopupName(GameModeController::CurrentMode());
    const Ref<StreakPopup> popup = BasePopup::Show<StreakPopup>(name, zelto::PopupShowMethod::NO_QUEUE);
    // Cleared on each opening, so that a popup shown again carries over neither its last mode nor
    // its last answer. The callers set their own flag after this.
    popup->showIntroSequence = popup->isCompleteTier = popup->isFailTier = popup->answered = false;
    popup->completeTween = {};
    popup->onAutoClaimThreshold = std::move(onAutoClaimThreshold);
    popup->onActionClick = std::move(onActionClick);
    return popup;
}

void StreakPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("tierContainer", tierContainer);
    f.Optional("introTierContainer", introTierContainer);
    f.Optional("tierPrefab", tierPrefab);
    f.Optional("tierVerticalLayoutGroup", tierVerticalLayoutGroup);
    f.Optional("introSpawnScale", introSpawnScale);
    f.Optional("introLiftDuration", introLiftDuration);
    f.Optional("introCascadeDuration", introCascadeDuration);
    f.Optional("introCascadeDelay", introCascadeDelay);
    f.Optional("introPadding", introPadding);
    f.Optional("tierHeight", tierHeight);
    f.Optional("tierSpacing", tierSpacing);
    f.Optional("placeholderPrefab", placeholderPrefab);
    f.Optional("fillPlaceholder", fillPlaceholder);
    f.Optional("placeholderContainer", placeholderContainer);
    f.Optional("totalTierCount", totalTierCount);
    f.Optional("playButton", playButton);
    f.Required("claimButton", claimButton);
    f.Optional("continueButton", continueButton);
    f.Optional("uiCash", uiCash);
    f.Optional("placeholderShowInterval", placeholderShowInterval);
    f.Optional("tierShowInterval", tierShowInterval);
    f.Optional("autoProgressDelay", autoProgressDelay);
    f.Optional("resultShowDelay", resultShowDelay);
    f.Optional("tierSfxInterval", tierSfxInterval);
    f.Action("OnContinueClick", &StreakPopup::PressContinue);
    f.Action("OnCloseClick", &StreakPopup::PressClose);
}

void StreakPopup::OnCreate() {
    BasePopup::OnCreate();
    // The buttons start at scale 0, and PopIn brings in the one that is wanted.
    for (const Ref<Button>& button : {playButton, claimButton, continueButton}) {
        if (button) button->GetNode().SetLocalScale(0);
    }
    claimButton->onClick.Add(this, &StreakPopup::PressClaim);
    if (continueButton) continueButton->onClick.Add(this, &StreakPopup::PressContinue);
    if (tierPrefab && tierVerticalLayoutGroup) MeasureRows();
    // The frame's corner button, which the back key presses while it is shown.
    closeButton = GetNode().FindDescendant("Close");
}

void StreakPopup::OnShow() {
    BasePopup::OnShow();
    if (closeButton) closeButton->SetActive(showIntroSequence);
}

void StreakPopup::MeasureRows() {
    const Padding& padding = tierVerticalLayoutGroup->GetPadding();
    // The difference of the two paddings replaces the scene's value: 60 at the bottom and 20 at
    // the top give 40. The scene's spacing and row height are replaced in the same way.
    introPadding = padding.bottom - padding.top;
    tierSpacing = tierVerticalLayoutGroup->Spacing();

    // The prefab's height is read from a throwaway copy, made inactive so that it is never shown.
    Node& sample = tierPrefab.Instantiate(this, Activation::Inactive)->GetNode();
    tierHeight = sample.Size().y;
    sample.Destroy();
}

void StreakPopup::OnShowDone() {
    BasePopup::OnShowDone();
    StartRoutine(this, PlayShowSequence());
}

void StreakPopup::OnWillHide() {
    BasePopup::OnWillHide();
    // The callbacks are dropped as hiding begins, so nothing that still runs in the popup can
    // reach the caller through them.
    onActionClick = nullptr;
    onAutoClaimThreshold = nullptr;
}

Routine StreakPopup::PlayShowSequence() {
    const bool isPlainShow = !isCompleteTier && !isFailTier;
    if (uiCash) uiCash->SetActive(false);
    if (showIntroSequence) co_await PlayShowFlow();
    // The ladder first appears with its rows all idle, whatever the state; the branches below then
    // bring out the claimed, current and lost rows. With `showAllIdle` set, the first argument
    // changes nothing in this class's RefreshTiers.
    RefreshTiers(isPlainShow, true);
    if (fillPlaceholder) co_await PlayShowPlaceholder();

    if (isCompleteTier) {
        // A tween that has already ended is skipped instead of awaited.
        if (completeTween.IsActive()) co_await completeTween;
        co_await PlayShowCompleteTier();
    }
    if (isFailTier) co_await PlayShowFailTier();
    if (isPlainShow) {
        RefreshTiers(true, false);
        if (playButton) PopIn(*playButton);
    }
}

void StreakPopup::RefreshTiers(bool showCurrent, bool showAllIdle) {
    const std::span prizes = StreakGameSession::Prizes();
    SetContainerActive(introTierContainer, false);
    SetContainerActive(tierContainer, true);
    // Rows are remade only when the number of prizes has changed; otherwise the old ones are
    // refilled.
    if (prizes.size() != tierViews.size()) RebuildTierViews(static_cast<int>(prizes.size()), tierContainer);

    const auto playing = static_cast<size_t>(StreakGameSession::currentStreak);
    for (size_t rung = 0; rung < tierViews.size(); ++rung) {
        const Ref<StreakMoneyTierView>& row = tierViews[rung];
        row->SetMoney(prizes[rung].money, prizes[rung].isHighlighted);
        // With currentStreak at 2 on a ladder of five, rows 0 and 1 are claimed, row 2 is current,
        // and rows 3 and 4 are idle. With `showAllIdle` this branch takes them all and currentTier
        // keeps its old value.
        if (showAllIdle || rung > playing) {
            row->SetIdle(true);
        } else if (rung < playing) {
            row->SetClaimed(true);
        } else {
            currentTier = row;
            if (showCurrent) row->SetCurrent(false, true);
        }
    }
}

void StreakPopup::RebuildTierViews(int count, const Ref<Node>& parent) {
    if (!parent || !tierPrefab) {
        Log::Error("StreakPopup: tierContainer or tierPrefab is missing.");
        return;
    }
    ClearContainer(parent);
    tierViews.clear();
    // Made in prize order, so tierViews[i] stands for prize i; the climb and the refresh both rely
    // on that.
    for (int rung = 0; rung < count; ++rung) tierViews.push_back(tierPrefab.Instantiate(parent));
}

Routine StreakPopup::PlayTierIntroOnce() {
    // With nothing to show, or nothing to show it with, the intro ends before it touches either
    // container.
    if (StreakGameSession::Prizes().empty() || !introTierContainer || !tierPrefab) co_return;
    SetContainerActive(tierContainer, false);
    SetContainerActive(introTierContainer, true);
    ClearContainer(introTierContainer);

    const std::vector rows = StackIntroRows();
    co_await Seconds(StackedSeconds);

    const float topY = TopRowY(rows.size());
    const Tween lift = Tween::Sequence(this);
    for (const Ref<StreakMoneyTierView>& row : rows) {
        // The whole pile rises to the place of the top row while growing to full size, so the
        // cascade can deal the rows downwards from there.
        lift.With(Tween::AnchorMoveY(row, topY, introLiftDuration).Ease(Ease::OutCubic))
            .With(Tween::Scale(row, 1, introLiftDuration).Ease(Ease::OutCubic));
    }
    co_await lift;

    for (int fromTop = 0; const Ref<StreakMoneyTierView>& row : rows) DropIntroRow(row, fromTop++, topY);
    // DropIntroRow starts tweens and returns at once, so the wait is worked out instead. With the
    // default timings six rows take 0.28 + 6 x 0.06 + 0.05 = 0.69 s; the last one starts at 0.30 s
    // and has settled by 0.63 s.
    co_await Seconds(introCascadeDuration + introCascadeDelay * static_cast<float>(rows.size()) + SettleSeconds);
    SetContainerActive(introTierContainer, false);
}

// One pile in the middle, with the top prize first and in front.
std::vector<Ref<StreakMoneyTierView>> StreakPopup::StackIntroRows() const {
    const std::span prizes = StreakGameSession::Prizes();
    std::vector<Ref<StreakMoneyTierView>> rows;
    // Runs from the highest prize down, so a row's index in the result is the number of places it
    // later drops.
    for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
        const Ref<StreakMoneyTierView> row = tierPrefab.Instantiate(introTierContainer);
        row->SetMoney(prize->money, prize->isHighlighted);
        row->SetAlpha(rows.empty() ? 1 : StackedAlpha);

        Node& node = row->GetNode();
        // Each new row goes behind those before it, which keeps the top prize, the only opaque
        // one, in front.
        node.SetSiblingIndex(0);
        node.SetPlacement({.scale = Vec3(introSpawnScale), .sizeDelta = node.SizeDelta()});
        rows.push_back(row);
    }
    return rows;
}

void StreakPopup::DropIntroRow(const Ref<StreakMoneyTierView>& row, int fromTop, float topY) {
    const float delay = introCascadeDelay * static_cast<float>(fromTop);
    // Row 0 already stands at topY and only gets the punch; row 2 goes down two pitches and sets
    // off two delays later.
    Tween::AnchorMoveY(row, topY - RowPitch() * static_cast<float>(fromTop), introCascadeDuration)
        .Delay(delay)
        .OnComplete(this, [this] { TryPlayTierSfx(); });
    Tween::PunchScale(row, Vec3(LandingPunch), introCascadeDuration + SettleSeconds, {.vibrato = 1, .elasticity = 0.5f})
        .Delay(delay);
    // The top row was opaque from the start and has nothing to brighten.
    if (fromTop == 0) return;
    Tween::Delay(row, delay + introCascadeDuration * BrightenAt, [row] { row->FadeToFull(BrightenSeconds); });
}

float StreakPopup::TopRowY(size_t rowCount) const {
    const float bottomEdge = introTierContainer ? -introTierContainer->Size().y / 2 : 0;
    // Counts up from the bottom edge. In a container 1000 high, with padding 40, rows of 100 and
    // spacing 20, five rows give -500 + 40 + 600 - 50 - 20 = 70. Five pitches hold one spacing too
    // many, and half a height leads back from the row's top to its centre.
    return bottomEdge + introPadding + RowPitch() * static_cast<float>(rowCount) - tierHeight / 2 - tierSpacing;
}

Routine StreakPopup::PlayShowPlaceholder() {
    // An empty ladder has no front row to measure from, so it gets no placeholders.
    if (!fillPlaceholder || tierViews.empty()) co_return;

    // The rows may have been made in this very frame.
    Layout::RebuildNow(*tierContainer);
    const Vec3 start = tierViews.front()->GetNode().Position();
    const float topY = TopRowY(tierViews.size());
    // A ladder of five with a total of eight gets three; at or above the total the count is zero
    // or negative and the loop doesn't run.
    const int count = totalTierCount - static_cast<int>(tierViews.size());

    for (int number = 1; number <= count; ++number) {
        const Ref<Node> placeholder = placeholderPrefab.Instantiate(placeholderContainer);
        placeholder->SetName(fmt::format("Placeholder_{}", number));
        const Vec2 place{0, topY + RowPitch() * static_cast<float>(number)};
        // After the intro the places fly out of the lowest row one by one; in the other states
        // they are set down at once, with no wait.
        if (showIntroSequence) {
            placeholder->SetPosition(start);
            Tween::AnchorMove(placeholder, place, introCascadeDuration);
            co_await Seconds(placeholderShowInterval);
        } else {
            placeholder->SetAnchoredPosition(place);
        }
    }
}

Routine StreakPopup::PlayCompleteTier() {
    const auto rung = static_cast<size_t>(StreakGameSession::currentStreak);
    // A streak past the last row has nothing left to climb, so it goes straight to the claim.
    if (rung >= tierViews.size()) {
        Claim();
        co_return;
    }

    currentTier = tierViews[rung];
    if (rung + 1 < tierViews.size()) {
        co_await ClimbFrom(rung);
        // The popup continues by itself, through the same guard as the button: if the player has
        // already pressed, this does nothing.
        PressContinue();
    } else {
        co_await CelebrateTop();
        Claim();
    }
}

Routine StreakPopup::ClimbFrom(size_t rung) {
    co_await Seconds(resultShowDelay);
    for (size_t below = 0; below < rung; ++below) {
        tierViews[below]->SetClaimed(false);
        co_await Seconds(tierShowInterval);
    }
    currentTier->SetCurrent(false, false);
    co_await Seconds(tierShowInterval);

    // Up, down and back to full size take half an interval each, 0.3 s in all at the default of
    // 0.2.
    const float beat = tierShowInterval / 2;
    co_await Tween::Scale(currentTier, 1.1f, beat)
        .Then(Tween::Scale(currentTier, 0.9f, beat))
        .Then(Tween::Scale(currentTier, 1, beat));

    // PlayCompleteTier comes here only when a row exists above `rung`, so this index is in range.
    tierViews[rung + 1]->SetCurrent(false, false);
    co_await Seconds(autoProgressDelay);
}

Routine StreakPopup::CelebrateTop() {
    co_await Seconds(CelebrationDelay);
    for (int pass = 0; pass < RunningLightPasses; ++pass) {
        for (const Ref<StreakMoneyTierView>& row : tierViews) {
            // A light that runs up the ladder: each row is lit for one interval and then sent back
            // to idle, even if its fade hasn't finished. At the default intervals five rows take
            // 1.2 s a pass, and the whole celebration lasts 0.5 + 3.6 + 1 + 1 = 6.1 s.
            row->SetClaimed(false);
            co_await Seconds(tierShowInterval);
            row->SetIdle(false);
        }
        co_await Seconds(tierShowInterval);
    }
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        row->SetClaimed(false);
        co_await Seconds(tierShowInterval);
    }
    co_await Seconds(autoProgressDelay);
}

Routine StreakPopup::PlayFailTier() {
    Ref<StreakMoneyTierView> paidRow;
    if (const StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold()) {
        // The row is found by its amount, so the rows must already carry their prizes, as
        // RefreshTiers leaves them. Of two equal amounts the lower row is taken.
        const auto found = std::ranges::find(tierViews, threshold->money, [](const auto& row) { return row->Money(); });
        if (found != tierViews.end()) paidRow = *found;
        currentTier = paidRow;
    }

    // Without a paying row the run is lost from the first rung up. If the third of five pays, the
    // two below it are claimed, it becomes current and is held for an extra interval, and the two
    // above it fail.
    bool isLost = !paidRow;
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        if (isLost) {
            row->SetFail(false);
        } else if (row == paidRow) {
            row->SetCurrent(false, false);
            isLost = true;
            co_await Seconds(tierShowInterval);
        } else {
            row->SetClaimed(false);
        }
        co_await Seconds(tierShowInterval);
    }
    co_await Seconds(FailPause);
    Claim();
}

void StreakPopup::Claim() {
    // Whoever passed this callback takes over from here: the cash display stays hidden and no
    // claim button appears.
    if (onAutoClaimThreshold) {
        onAutoClaimThreshold();
        return;
    }
    if (uiCash) uiCash->SetActive(true);
    PopIn(*claimButton);
}

bool StreakPopup::TryPlayTierSfx() {
    // A refusal doesn't move the last time, so a steady run of calls still gets through once per
    // interval. Rows that land 0.06 s apart, against the default interval of 0.75 s, count as one.
    if (Time::UnscaledNow() - lastTierSfxTime < tierSfxInterval) return false;
    lastTierSfxTime = Time::UnscaledNow();
    return true;
}

void StreakPopup::PressClaim() {
    // The flag is set before the handler runs, so a second press, or a press on another of these
    // buttons, finds the showing already answered.
    if (!std::exchange(answered, true)) OnClaimClick();
}

void StreakPopup::PressContinue() {
    if (!std::exchange(answered, true)) OnContinueClick();
}

void StreakPopup::PressClose() {
    if (!std::exchange(answered, true)) OnCloseClick();
}

void StreakPopup::OnCloseClick() {
    GameModeNavigator::GoHomeFrom(GameModeController::CurrentMode());
}

void StreakPopup::OnClaimClick() {
    // Called before Hide, because OnWillHide empties the callback. Without a current tier there is
    // nothing to claim, and the popup just closes.
    if (currentTier) onActionClick();
    Hide();
}

void StreakPopup::OnContinueClick() {
    onActionClick();
    Hide();
}

void StreakPopup::PopIn(const Button& button) {
    Node& node = button.GetNode();
    node.SetActive(true);
    // A pop still running would go on writing the scale, so it is killed before the button is set
    // back to 0.
    Tween::Kill(node);
    node.SetLocalScale(0);
    Tween::Scale(node, 1, ButtonPopSeconds).Ease(Ease::OutBack);
}

// Expects the lowest rung first: CascadeIntroPile raises each row by its index, and the first row
// is the one left opaque in front.
std::vector<Ref<StreakMoneyTierView>> StreakPopup::PileIntroRowsAtBottom(const std::vector<IntroRung>& rungs) {
    const float bottomY = BottomRowY();
    std::vector<Ref<StreakMoneyTierView>> rows;
    for (const IntroRung& rung : rungs) {
        const Ref<StreakMoneyTierView> row = tierPrefab.Instantiate(introTierContainer);
        row->SetMoney(rung.money, rung.special);
        Node& node = row->GetNode();
        // Each new row draws behind the earlier ones.
        node.SetSiblingIndex(0);
        node.SetAnchoredPosition({0, bottomY});
        node.SetLocalScale(introSpawnScale);
        row->SetAlpha(rows.empty() ? 1 : 0.25f);
        rows.push_back(row);
    }
    return rows;
}

float StreakPopup::BottomRowY() const {
    // With the numbers given for TopRowY this is 40 + 50 - 500 = -410, four pitches of 120 below
    // its 70. Unlike TopRowY it needs the intro container to exist.
    return introPadding + tierHeight / 2 - introTierContainer->Size().y / 2;
}

Tween StreakPopup::LiftIntroPile(const std::vector<Ref<StreakMoneyTierView>>& rows, float bottomY) {
    Tween lift = Tween::Sequence(this);
    for (const Ref<StreakMoneyTierView>& row : rows) {
        // Rows piled at this same bottomY only grow; one that stands elsewhere is brought to it as
        // well.
        lift.With(Tween::AnchorMoveY(row, bottomY, introLiftDuration).Ease(Ease::InOutQuint))
            .With(Tween::Scale(row, 1, introLiftDuration).Ease(Ease::OutCubic));
    }
    return lift;
}

// Starts the tweens and returns without waiting; the caller has to wait the returned seconds
// before it hides or replaces the rows. Five rows at the default timings give 0.28 + 0.30 + 0.05 =
// 0.63 s.
float StreakPopup::CascadeIntroPile(const std::vector<Ref<StreakMoneyTierView>>& rows, float bottomY,
                                    bool unscaledFade) {
    const float pitch = RowPitch();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Ref<StreakMoneyTierView>& row = rows[i];
        const float delay = introCascadeDelay * static_cast<float>(i);
        // With a bottomY of -410 and a pitch of 120, row 2 sets off after 0.12 s and stops at
        // -170.
        Tween::AnchorMoveY(row, bottomY + pitch * static_cast<float>(i), introCascadeDuration)
            .Ease(Ease::InOutQuint)
            .Delay(delay)
            .OnComplete(this, [this] { TryPlayTierSfx(); });
        Tween::PunchScale(row, Vec3(0.08f), introCascadeDuration + 0.05f, {.vibrato = 1, .elasticity = 0.5f})
            .Delay(delay);
        if (i == 0) continue;
        // `unscaledFade` governs only this delay, since FadeToFull runs on unscaled time in either
        // case.
        Tween::Delay(row, delay + 0.7f * introCascadeDuration, [row] {
            row->FadeToFull(0.25f);
        }).Unscaled(unscaledFade);
    }
    return introCascadeDuration + introCascadeDelay * static_cast<float>(rows.size()) + 0.05f;
}

void StreakPopup::ClearContainer(const Ref<Node>& parent) {
    if (!parent) return;
    // Goes backwards, so that a child leaving the list can't shift the ones still to be visited.
    for (int index = parent->ChildCount() - 1; index >= 0; --index) {
        Node& child = parent->Child(index);
        child.SetActive(false); // or the layout keeps its place until the frame ends
        child.Destroy();
    }
}

void StreakPopup::SetContainerActive(const Ref<Node>& rect, bool active) {
    if (rect) rect->SetActive(active);
}

} // namespace Feature::Streak
