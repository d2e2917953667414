/*
 * Each late update asks whether the bank's offer is revealed, then either lays out and shows the
 * row or hides it and resets what belongs to a single offer. The row is sized from the last
 * geometry of CaseScreenLayout, and its own top edge lifts the answer panel here and limits the
 * money board there. Both rewards check the offer again when the ad pays out, as it may have gone
 * by then. The panic flag lives in GameManager and outlasts the offer, while the tip flag is kept
 * here.
 */
#include "games/deal/boosters/BankOfferBoosters.h"

#include "app/shell/common/MoneyText.h"
#include "app/shell/common/RemoteConfigDefine.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/boosters/CaseScreenLayout.h"
#include "games/deal/phases/BankOfferPhase.h"
#include "games/deal/screens/InGameView.h"

using zelto::TrackingManager;

namespace {

constexpr auto AdSlot = ImmersiveAdsPlacementName::BankOffer;
constexpr float SpentAlpha = 0.45f;
// The boosters are a little smaller and higher than the toggle, as shares of its side.
constexpr float BoosterSide = 0.92f;
constexpr float BoosterLift = 0.058f;
// In canvas units, like toastHeight; PlaceToast multiplies both by the canvas scale to get screen
// pixels.
constexpr float WidestToast = 760;

bool IsOfferRevealed() {
    return GameManager::Ins()->BankOffer()->OfferRevealed();
}

} // namespace

REGISTER_CLASS(BankOfferBoosters);

void BankOfferBoosters::Describe(Fields& f) {
    BoosterRow::Describe(f);
    f.Required("panicButton", panicButton);
    f.Required("tipButton", tipButton);
    f.Required("panicReward", panicReward);
    f.Required("tipReward", tipReward);
    f.Required("tipToast", tipToast);
    f.Required("tipToastText", tipToastText);
    f.Optional("tipToastSeconds", tipToastSeconds);
    f.Optional("toastHeight", toastHeight);
    f.Required("buttonDeal", buttonDeal);
    f.Required("buttonNoDeal", buttonNoDeal);
    f.Required("bankStand", bankStand);
    f.Required("bankFrame", bankFrame);
    f.Optional("standScaleA", standScaleA);
}

void BankOfferBoosters::OnCreate() {
    BoosterRow::OnCreate();
    instance = this;
    panicReward->action = panicReward->adsPlacementName = "banker_panic";
    panicReward->onAdsRewarded.Add(this, &BankOfferBoosters::OnPanicRewarded);
    tipReward->action = tipReward->adsPlacementName = "inside_tip";
    tipReward->onAdsRewarded.Add(this, &BankOfferBoosters::OnTipRewarded);
}

void BankOfferBoosters::OnLateUpdate() {
    bankStand->SetLocalScale(AdsRowLayout::BigScreen(AdSlot) ? standScaleA : 1);
    SetRowShown(IsOfferRevealed());
    if (IsOfferRevealed()) {
        ShowRow();
    } else {
        HideRow();
    }
}

void BankOfferBoosters::OnPanicRewarded() {
    GameManager& game = *GameManager::Ins();
    // The order matters: with no revealed offer the test ends at its left side and the flag is not
    // spent. Otherwise the exchange marks panic as used and hands back the old value, which turns
    // a second reward away.
    if (!IsOfferRevealed() || std::exchange(game.bankerPanicUsed, true)) return;
    const double multiplier = zelto::RemoteConfig::GetDouble(RemoteConfigDefine::BankerPanicMultiplier, 1.2);
    // The multiplier passed on is at least 1: a configured 0.8 becomes 1, while the default 1.2
    // stays.
    game.BankOffer()->ApplyBankerPanic(std::max(static_cast<float>(multiplier), 1.0f));
    TrackingManager::SendEvent("banker_panic", {{"round", game.gameRound}});
}

void BankOfferBoosters::OnTipRewarded() {
    if (tipUsedThisOffer || !IsOfferRevealed()) return;
    const GameManager& game = *GameManager::Ins();
    const Ref<CaseInGame> tipped = game.TakeInsideTip();
    // When there is no case to tell of, the tip is not marked as used and no toast appears.
    if (!tipped) return;
    tipUsedThisOffer = true;
    tipToastText->SetParameter("case", tipped->caseIndex);
    tipToastText->SetParameter("amount", MoneyText(tipped->money));
    ShowToast();
    TrackingManager::SendEvent("inside_tip", {{"round", game.gameRound}, {"case", tipped->caseIndex}});
}

void BankOfferBoosters::ShowToast() {
    // The last step of an older chain would otherwise switch off the toast that is starting now.
    toastMotion.Kill();
    tipToast->SetActive(true);
    tipToast->SetAlpha(1);
    tipToast->GetNode().SetLocalScale(0.6f);
    // With the default wait of 4 seconds the whole chain lasts 0.3 + 4 + 0.4 = 4.7 seconds.
    toastMotion = Tween::Scale(tipToast, 1.0f, 0.3f)
                      .Ease(Ease::OutBack)
                      .ThenWait(tipToastSeconds)
                      .Then(Tween::Fade(tipToast, 0, 0.4f))
                      .ThenCall(this, [this] { tipToast->SetActive(false); });
}

void BankOfferBoosters::ShowRow() {
    TakePeek();
    peek->SetActive(true);
    // The toggle stays visible and takes taps even while the bank screen is hidden; the two
    // boosters do not.
    SetLook(*peek, 1, true);

    const bool visible = !GameBroker::IngameView()->BankScreenHidden();
    const auto showBooster = [visible](Node& button, bool spent) {
        // A spent booster stays in view, dimmed, but no longer takes taps.
        const float alpha = spent ? SpentAlpha : 1;
        SetLook(button, visible ? alpha : 0, visible && !spent);
    };
    showBooster(*panicButton, GameManager::Ins()->bankerPanicUsed);
    showBooster(*tipButton, tipUsedThisOffer);

    RowRoom room = PlainRoom();
    const std::optional<float> largeAdTop = LargeAdTop(AdSlot);
    room.floor = largeAdTop.value_or(room.floor);
    room.square = SquareAd(AdSlot);
    LayOut(room, largeAdTop.has_value());
    if (visible) HoldAnswersAboveRow(room.k);
    PlaceToast(room);
}

void BankOfferBoosters::HideRow() {
    // In the offer phase the row can be hidden because the offer is not revealed yet. The toggle
    // then stays with the row, and goes home only when the phase is another one.
    if (GameManager::Ins()->currentPhase != Phase::BankOfferPhase) ReturnPeek();
    toastMotion.Kill();
    tipToast->SetActive(false);
    tipUsedThisOffer = false;
    // CaseScreenLayout reads 0 as no offer row, and then fits the money board to its own row.
    rowTop = 0;
}

void BankOfferBoosters::LayOut(const RowRoom& room, bool onLargeAd) {
    const RowGeometry row = FitOfferRow(measures, room, CaseScreenLayout::LastRow(), onLargeAd);
    // For a toggle of side 100 the boosters get a side of 92 and a centre 5.8 higher, so their
    // feet stand 9.8 above the toggle's.
    const float boosterMid = row.mid + BoosterLift * row.button;
    const Vec2 boosterSize(BoosterSide * row.button);
    Place(*peek, Rect::FromCentre({row.centre - row.pitch, row.mid}, Vec2(row.button)));
    Place(*panicButton, Rect::FromCentre({row.centre, boosterMid}, boosterSize));
    Place(*tipButton, Rect::FromCentre({row.centre + row.pitch, boosterMid}, boosterSize));
    rowTop = row.Top();
}

void BankOfferBoosters::HoldAnswersAboveRow(float k) const {
    // Measured at rest, or the panel would hop whenever a button bounces.
    const auto foot = [](const Ref<Node>& button) { return button->LocalPosition().y + button->LocalRect().min.y; };
    Node& answers = *buttonDeal->Parent();
    const Vec3 lowest = answers.LocalToWorld({0, std::min(foot(buttonDeal), foot(buttonNoDeal)), 0});
    // Screen pixels that the panel has to move; a negative value brings it down, so it also
    // follows a row that sinks.
    const float rise = rowTop + measures.gap * k - Canvas::WorldToScreen(answers, lowest).y;
    // Differences under half a pixel are left alone. Dividing by k turns pixels into canvas units:
    // with k at 2, a rise of 30 pixels is 15 units.
    if (std::abs(rise) >= 0.5f) answers.SetAnchoredPosition(answers.AnchoredPosition() + Vec2(0, rise / k));
}

void BankOfferBoosters::PlaceToast(const RowRoom& room) const {
    const float gap = measures.gap * room.k;
    // On a screen 720 wide, with k at 1 and a gap of 20, the toast is 680 wide; from 800 upwards
    // it stays at 760.
    const Vec2 size(std::min(room.screen.x - 2 * gap, WidestToast * room.k), toastHeight * room.k);
    // The phase's deal button is the stand, which has no picture of its own to hang the toast on: it goes under
    // the marquee, or a little above the middle of the screen while there is none.
    const float mid =
        bankFrame->IsActive() ? Canvas::ScreenRect(*bankFrame).min.y - 2 * gap - size.y / 2 : 0.55f * room.screen.y;
    Place(tipToast->GetNode(), Rect::FromCentre({room.screen.x / 2, mid}, size));
}
