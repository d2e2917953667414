/*
 * Plays the multiplication: the bars first show the table's values divided by the multiplier, then
 * the values as the table holds them. ShowWithParams prepares the board and starts
 * DoPopupMoneyBar, which pops the bars in, sends off the comet with LightBars running beside it,
 * brings out the token, waits for ConvertBars and then runs the callback. Hide fades board and
 * effects together and hides the phase itself afterwards.
 */
#include "games/deal/topup/TopUpPhase.h"

#include <numeric>

#include "app/shell/common/MoneyText.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/feedback/SoundyPlayer.h"
#include "games/deal/GameManager.h"
#include "games/deal/topup/TopUpEffects.h"

namespace {

constexpr float LaunchSeconds = 0.27f;
constexpr float HideSeconds = 0.2f;

void Write(const Node& bar, const std::string& text) {
    bar.GetInChildren<Label>(Search::IncludeInactive)->SetText(text);
}

} // namespace

REGISTER_CLASS(TopUpPhase);

void TopUpPhase::ShowWithParams(const PhaseParams& params) {
    // A hide still waiting from the last show would clear the effects and hide the phase in the
    // middle of this one.
    deactivateTween.Kill();
    GamePhase::Show();
    effects->ClearRevealFx();
    board16.container->SetActive(Game().Is16Cases());
    board24.container->SetActive(!Game().Is16Cases());
    CurrentBoard().container->SetAlpha(1);

    const std::vector<int> values = Game().GetCurrentModeMoney();
    for (size_t i = 0; i < BarCount(); ++i) {
        Bar(i).SetLocalScale(0);
        // The table already includes the multiplier: with a multiplier of 5, a value of 5000
        // starts as 1000.
        Write(Bar(i), GroupThousands(values[i] / Game().topUpMultiplier));
    }
    entrySfx->Play();
    StartRoutine(this, DoPopupMoneyBar(std::get<Callback<>>(params)));
}

void TopUpPhase::Hide() {
    Tween::Fade(CurrentBoard().container, 0, HideSeconds);
    effects->FadeRevealFx(HideSeconds);
    deactivateTween = Tween::Delay(this, HideSeconds, [this] {
        effects->ClearRevealFx();
        GamePhase::Hide();
    });
}

void TopUpPhase::ResetPhase() {
    effects->ClearRevealFx();
    // A show that was interrupted may have left bars at 0 or between sizes.
    for (const Ref<Node>& bar : CurrentBoard().moneyBar) bar->SetLocalScale(1);
}

void TopUpPhase::InitMoneyBars() {
    const std::vector<int> values = Game().GetCurrentModeMoney();
    for (size_t i = 0; i < BarCount(); ++i) Write(Bar(i), MoneyText(values[i]));
}

void TopUpPhase::Describe(Fields& f) {
    GamePhase::Describe(f);
    f.Required("board16", board16);
    f.Required("board24", board24);
    f.Required("effects", effects);
    f.Required("entrySfx", entrySfx);
    f.Required("boomSfx", boomSfx);
    f.Required("prizeSfx", prizeSfx);
    f.Optional("waveFromBottom", waveFromBottom);
    f.Optional("lightInterval", lightInterval);
    f.Optional("convertDelay", convertDelay);
    f.Optional("rowInterval", rowInterval);
    f.Optional("holdAfterReveal", holdAfterReveal);
}

void TopUpPhase::Board::Describe(Fields& f) {
    f.Required("container", container);
    f.Required("moneyBar", moneyBar);
}

const TopUpPhase::Board& TopUpPhase::CurrentBoard() const {
    return Game().Is16Cases() ? board16 : board24;
}

size_t TopUpPhase::BarCount() const {
    return std::min(CurrentBoard().moneyBar.size(), Game().GetCurrentModeMoney().size());
}

Vec3 TopUpPhase::PlaceOf(size_t index) const {
    return GetNode().WorldToLocal(Bar(index).Position());
}

std::vector<TopUpPhase::Row> TopUpPhase::Rows() const {
    Row bars(BarCount());
    std::iota(bars.begin(), bars.end(), 0);
    // Top to bottom; bars at the same height keep the table's order.
    std::ranges::stable_sort(bars, std::greater{}, [this](size_t bar) { return PlaceOf(bar).y; });

    const float halfHeight = Bar(0).Size().y / 2;
    std::vector<Row> rows;
    for (const size_t bar : bars) {
        // A row opens once a bar lies at least half a bar height below the first bar of the last
        // row. With bars 40 high, heights of 100, 99 and 50 give two rows, since a drop of 1 is
        // less than 20 and one of 50 is not.
        if (rows.empty() || PlaceOf(rows.back().front()).y - PlaceOf(bar).y >= halfHeight) rows.emplace_back();
        rows.back().push_back(bar);
    }
    if (waveFromBottom) std::ranges::reverse(rows);
    return rows;
}

float TopUpPhase::RowPitch(const std::vector<Row>& rows) const {
    if (rows.size() < 2) return 1.2f * Bar(0).Size().y;
    return std::abs(PlaceOf(rows[0].front()).y - PlaceOf(rows[1].front()).y);
}

Vec3 TopUpPhase::BoardCentre() const {
    // Bars without a value count too, so the centre is that of the whole board. There has to be at
    // least one bar, which DoPopupMoneyBar has checked before it calls this.
    const size_t count = CurrentBoard().moneyBar.size();
    Vec3 sum{0};
    for (size_t i = 0; i < count; ++i) sum += PlaceOf(i);
    return sum / static_cast<float>(count);
}

Routine TopUpPhase::DoPopupMoneyBar(Callback<> onDone) {
    co_await EndOfFrame();
    for (const Ref<Node>& bar : CurrentBoard().moneyBar) {
        Tween::Scale(bar, 1.2f, 0.1f).Ease(Ease::OutBack).Then(Tween::Scale(bar, 1.0f, 0.1f));
        co_await Seconds(0.1f);
    }
    // Without values there is no row or first bar to build on, but the caller still gets its
    // callback.
    if (BarCount() == 0) {
        onDone();
        co_return;
    }
    co_await Seconds(0.12f);

    const int multiplier = Game().topUpMultiplier;
    const std::vector<Row> rows = Rows();
    const Vec3 centre = BoardCentre();
    const Vec2 barSize = Bar(0).Size();
    // The comet starts one bar height outside the row that lights first.
    const float launchHeight = PlaceOf(rows.front().front()).y + (waveFromBottom ? -barSize.y : barSize.y);
    effects->Launch({centre.x, launchHeight, centre.z}, centre, LaunchSeconds, barSize);
    // Not awaited, so the rows light up while the comet flies: at 0.02 s apart, the eighth row
    // lights at 0.14 s of the flight's 0.27 s.
    StartRoutine(this, LightBars(rows, multiplier));
    co_await Seconds(LaunchSeconds);

    effects->BirthToken(multiplier, centre, RowPitch(rows), barSize);
    boomSfx->Play();
    ShakeBoard();
    co_await Seconds(convertDelay);

    prizeSfx->Play();
    co_await ConvertBars(rows);
    co_await Seconds(holdAfterReveal + effects->UnlightSeconds());
    onDone();
}

// The rows come by value because a routine keeps its parameters in its own frame, and so does not
// depend on the caller's list.
Routine TopUpPhase::LightBars(std::vector<Row> rows, int multiplier) {
    for (const Row& row : rows) {
        for (const size_t bar : row) effects->LightBar(Bar(bar), multiplier);
        // At an interval of 0 all rows light up in one go.
        if (lightInterval > 0) co_await Seconds(lightInterval);
    }
}

Routine TopUpPhase::ConvertBars(std::vector<Row> rows) {
    const std::vector<int> values = Game().GetCurrentModeMoney();
    for (const Row& row : rows) {
        for (const size_t index : row) {
            Node& bar = Bar(index);
            Write(bar, GroupThousands(values[index]));
            Tween::Kill(bar, true);
            Tween::Scale(bar, 1.08f, 0.07f).Yoyo(2);
            effects->UnlightBar(bar);
        }
        co_await Seconds(rowInterval);
    }
}

void TopUpPhase::ShakeBoard() const {
    const float strength = 0.15f * Bar(0).Size().y;
    Tween::ShakePosition(CurrentBoard().container, {strength, strength, 0}, 0.25f, {.vibrato = 18});
}
