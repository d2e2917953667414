/*
 * Draws the play screen around the board: moves, goals, waves, chain gauge, key bar, money case
 * and advert slots. The game side pushes values in through setters, while flights of tokens, keys
 * and icons start here and report their landings through callbacks, some of which call back into
 * `GameController`. Tokens find their goal by piece type through `slots`, which `UpdateGoalUI`
 * fills. `OnLateUpdate` runs the gauge's drain and keeps the briefcase labels over their pieces.
 * `ResetTransient` drops labels, a waiting intro callback and pooled flights together.
 */
#include "games/colourchain/ui/IngameView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/shell/common/GameUIManager.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "games/colourchain/fx/AnimCongratulationsText.h"
#include "games/colourchain/fx/FxRules.h"
#include "games/colourchain/fx/ObjectPool.h"
#include "games/colourchain/fx/UIObjectFlyingAnimation.h"
#include "games/colourchain/fx/VFXController.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/ui/ChainLinkController.h"
#include "games/colourchain/ui/IntroAnimation.h"

namespace ZMR {

REGISTER_CLASS(IngameView);

namespace {

// The first view created holds this pointer until it is destroyed; a later one does not take it
// over while it is set.
IngameView* instance = nullptr;

// Widths of the goals' places: an object and a money goal side by side take 170 + 320 = 490.
constexpr float SlotPitch = 170;
constexpr float MoneySlotWidth = 320;
constexpr float WavePitch = 56;

// White stands in when there is no manager or no entry for the colour, so callers need no test.
Color ColourOf(ChessColorEnum color) {
    const GameManager* manager = GameManager::Ins();
    const ColorConfig* config = manager ? manager->GetColorConfig(color) : nullptr;
    return config ? config->color : Color(1, 1, 1, 1);
}

// A pawn's picture comes from its colour's entry, with a star when there is none; other types use
// the goal's own sprite id, so `chessColor` has no effect on them.
Sprite GoalSprite(const GameGoal& goal) {
    if (goal.chessType == ChessType::PAWN) {
        const GameManager* manager = GameManager::Ins();
        const ColorConfig* config = manager ? manager->GetColorConfig(goal.chessColor) : nullptr;
        if (config && config->spriteConfig.sprite) return config->spriteConfig.sprite;
        return Sprite::Find("kit/star");
    }
    return Sprite::Find(goal.objectSprite);
}

} // namespace

// Optional parts may be left out of a scene, so the methods test them before use; `goalPrefab` is
// required because `MakeGoalItems` instantiates it without a test.
void IngameView::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelText", levelText);
    f.Optional("moveAmountText", moveAmountText);
    f.Optional("movesNode", movesNode);
    f.Optional("moneyAmountText", moneyAmountText);
    f.Optional("moneyNode", moneyNode);
    f.Optional("waveNodeContainer", waveNodeContainer);
    f.Optional("waveNodePrefab", waveNodePrefab);
    f.Required("goalContainer", goalContainer);
    f.Required("goalPrefab", goalPrefab);
    f.Required("tokenRoot", tokenRoot);
    f.Required("objectPoolUI", objectPoolUI);
    f.Optional("keys", keys);
    f.Optional("keyBarCase", keyBarCase);
    f.Optional("keyCaseFrame", keyCaseFrame);
    f.Optional("keyIcons", keyIcons);
    f.Optional("keyBar", keyBar);
    f.Optional("keyBarText", keyBarText);
    f.Optional("keyChain", keyChain);
    f.Optional("totalKeysToCollect", totalKeysToCollect);
    f.Optional("moneyTierPos", moneyTierPos);
    f.Optional("adsNode", adsNode);
    f.Optional("ingameImmersiveAds", ingameImmersiveAds);
    f.Optional("delayAds", delayAds);
    f.Optional("canShowAd", canShowAd);
    f.Optional("chainText", chainText);
    f.Optional("chainLinkController", chainLinkController);
    f.Optional("animCongratGraphic", animCongratGraphic);
    f.Optional("animCongratText", animCongratText);
    f.Optional("caseNode", caseNode);
    f.Optional("caseValueText", caseValueText);
    f.Optional("objectFlyingAnimation", objectFlyingAnimation);
    f.Optional("starPoint", starPoint);
    f.Optional("casePoint", casePoint);
    f.Optional("caseContainer", caseContainer);
    f.Optional("startLevelOverlayAnimator", startLevelOverlayAnimator);
    f.Optional("gameplayAnimator", gameplayAnimator);
    f.Optional("caseAnimator", caseAnimator);
    f.Optional("introBanner", introBanner);
    f.Optional("moveExtraButton", moveExtraButton);
    f.Optional("caseValueTemplate", caseValueTemplate);
    f.Optional("introText", introText);
    f.Optional("chainImageLeft", chainImageLeft);
    f.Optional("chainImageRight", chainImageRight);
    f.Optional("maxChain", maxChain);
    f.Optional("drainDuration", drainDuration);
    f.Optional("lerpSpeed", lerpSpeed);
    f.Action("OnClickAddTurnAdButton", &IngameView::OnClickAddTurnAdButton);
    f.Action("OnSettingBtnClick", &IngameView::OnSettingBtnClick);
}

void IngameView::OnSettingBtnClick() {
    if (GameController* game = GameController::Ins()) game->OnSettingBtnClick();
}

// A tap outside play adds nothing. The label afterwards shows the controller's own total, not a
// sum made here.
void IngameView::OnClickAddTurnAdButton() {
    GameController* game = GameController::Ins();
    if (!game || !game->Gate().IsIngame) return;
    game->AddTurn(ZMRGameConfig::Ins() ? ZMRGameConfig::Ins()->extraMoveAmount : 5);
    SetMoveAmountText(game->TurnRemaining(), false);
}

IngameView* IngameView::Ins() {
    return instance;
}

void IngameView::OnCreate() {
    if (!instance) instance = this;
    // `keyProgress` gets copies, so a `keyChain` changed after this point moves the markers at
    // their next placing but does not reach the progress.
    keyProgress.keyChain = keyChain;
    keyProgress.totalKeysToCollect = totalKeysToCollect;
    // The screen's own clips, unless the scene names another animator.
    if (!gameplayAnimator) gameplayAnimator = GetNode().Get<SkeletonAnimation>();
    if (!chainLinkController) chainLinkController = GetNode().Get<ChainLinkController>();
    // The event is shared and can outlive this view, so `OnDestroy` has to take the handler off
    // again or it would be called on a dead object.
    IntroAnimationEventCallback::OnMoveUpAnimationComplete.Add(this, &IngameView::OnIntroRisen);
    // Items made ahead start hidden; `UpdateGoalUI` makes more when there are more than
    // `GoalSlots` goals.
    MakeGoalItems(GoalSlots);
}

void IngameView::OnEnable() {
    // Old rungs go first: clearing after the waiting one is parked would destroy that one too. The
    // exchange empties `pendingTier`, so the same rung is not parked twice.
    ClearMoneyTierClone();
    if (pendingTier && moneyTierPos) Park(std::exchange(pendingTier, nullptr));
    ResetChainGauge();
    ResetKeyProgress();
    showAdsTween.Kill();
    // The conditions are read when the delay ends, so a VIP status or `canShowAd` that changed in
    // the meantime counts.
    showAdsTween = Tween::Delay(this, delayAds, [this] {
        if (adsNode && AdsAvailable() && canShowAd) adsNode->SetActive(true);
    });
}

void IngameView::OnDisable() {
    showAdsTween.Kill();
    if (adsNode) adsNode->SetActive(false);
}

// `isAdsHiding` marks an advert that a popup covered, so that advert returns when the popups
// close, while one switched off by `ToggleShowImmersive` stays off.
void IngameView::OnUpdate() {
    if (!ingameImmersiveAds) return;
    const bool covered = Popups::VisibleCount() > 0;
    if (covered && ingameImmersiveAds->IsActiveSelf()) {
        ingameImmersiveAds->SetActive(false);
        isAdsHiding = true;
    } else if (!covered && isAdsHiding && !ingameImmersiveAds->IsActiveSelf()) {
        ingameImmersiveAds->SetActive(true);
        isAdsHiding = false;
    }
}

bool IngameView::AdsAvailable() {
    return UserProperty::Vip() == 0;
}

void IngameView::ToggleShowImmersive(bool value) {
    // A show still waiting would otherwise bring the advert back after a later call had hidden it.
    showImmersiveTween.Kill();
    if (!ingameImmersiveAds) return;
    if (!value) {
        // Without this, the next `OnUpdate` with no popup open would switch the advert on again.
        isAdsHiding = false;
        ingameImmersiveAds->SetActive(false);
        return;
    }
    showImmersiveTween = Tween::Delay(this, delayAds, [this] {
        if (ingameImmersiveAds) ingameImmersiveAds->SetActive(true);
    });
}

// Hands over the rung itself, not a copy. Null when either end is missing or the slot is empty, so
// the caller has to test the result.
Ref<Node> IngameView::LiftMoneyTier(const Ref<Node>& safeParent) {
    if (!moneyTierPos || !safeParent || moneyTierPos->Children().empty()) return nullptr;
    const Ref<Node> tier(moneyTierPos->Children()[0]);
    Canvas::HandTo(*tier, *safeParent);
    return tier;
}

// Works whether or not the play screen is up: an active view takes the row at once in place of the
// old one, otherwise `OnEnable` parks it later. One row waits at a time, a newer one destroying
// the older.
void IngameView::ParkMoneyTier(const Ref<Node>& row) {
    if (!row) return;
    IngameView* view = Ins();
    if (view && view->GetNode().IsActive() && view->moneyTierPos) {
        view->ClearMoneyTierClone();
        view->Park(row);
        return;
    }
    // The play screen is not up yet: the rung waits unseen on the popups until it is.
    if (pendingTier) pendingTier->Destroy();
    pendingTier = row;
    Canvas::HandTo(*row, Popups::PopupCanvas());
    row->SetActive(false);
}

void IngameView::Park(const Ref<Node>& row) {
    // A tween still running on the row would go on moving or scaling it after it is set in the
    // slot.
    Tween::Kill(row);
    row->SetParent(moneyTierPos);
    row->SetActive(true);
    row->SetLocalPosition(Vec3(0));
    row->SetLocalScale(1.0f);
    // The slot's size, a little narrower than the ladder's rows, so that the rung grown half as big again over the
    // win popup, and its punch, stay inside the popup's panel.
    row->SetSize(moneyTierPos->Size());
}

void IngameView::ClearMoneyTierClone() {
    if (!moneyTierPos) return;
    // The children are copied out first, since destroying one may change the list being walked.
    const auto span = moneyTierPos->Children();
    const std::vector<Node*> parked(span.begin(), span.end());
    for (auto it = parked.rbegin(); it != parked.rend(); ++it) (*it)->Destroy();
}

void IngameView::OnDestroy() {
    if (instance == this) instance = nullptr;
    IntroAnimationEventCallback::OnMoveUpAnimationComplete.Remove(this);
}

// Labels pass from `briefcaseValues` to `shown` as their pieces are found; what remains in the old
// map belongs to pieces that are gone or inactive, and is destroyed. The drain runs before the
// early return, so the gauge empties even with no game or camera.
void IngameView::OnLateUpdate() {
    UpdateDrain();
    GameController* game = GameController::Ins();
    const Ref<Camera> camera = Camera::Main();
    if (!game || !camera || !caseValueTemplate || !tokenRoot) return;
    std::map<int, Ref<Node>> shown;
    for (const Piece& piece : game->Pieces().Balls()) {
        if (piece.type != ChessType::BRIEFCASE) continue;
        const Ref<Node> node = game->Chess().NodeOf(piece.id);
        if (!node || !node->IsActive()) continue;
        Ref<Node> label;
        if (auto it = briefcaseValues.find(piece.id); it != briefcaseValues.end() && it->second) {
            label = it->second;
            // `label` already holds the node, so erasing the entry keeps it out of the sweep below
            // without losing it.
            briefcaseValues.erase(it);
        } else {
            // The money stays hidden in its case until the case opens.
            label = caseValueTemplate.Instantiate(tokenRoot);
            label->SetName(fmt::format("Value_{}", piece.id));
            if (const Ref<Label> text = label->Get<Label>()) {
                SetCaseLabel(*text, piece.moneyValue);
                text->SetAlpha(0);
            }
        }
        // The piece stands in the camera's world and the label on a canvas, so the position goes
        // through screen coordinates; this is redone on each pass to follow a moving piece.
        label->SetPosition(Canvas::ScreenToWorld(*tokenRoot, Vec2(camera->WorldToScreen(node->Position()))));
        label->SetLocalScale(node->LocalScale());
        shown[piece.id] = label;
    }
    for (auto& [id, label] : briefcaseValues) {
        if (label) label->Destroy();
    }
    briefcaseValues = std::move(shown);
}

void IngameView::SetLevel(int level, bool showMoves, bool drawLevel) {
    if (levelText) levelText->SetText(fmt::format("Level {}<color=#ffffff>", level));
    if (movesNode) movesNode->SetActive(showMoves);
    if (keyBar) keyBar->SetActive(!drawLevel);
    // The flag is stored because `SetMoveAmountText` needs it whenever the count changes. The
    // button shows with 0 to 5 moves left, and not at all on a level that does not sell them.
    movesForSale = !drawLevel && showMoves;
    if (moveExtraButton) moveExtraButton->SetActive(movesForSale && moves >= 0 && moves < 6);
}

void IngameView::SetMoveAmountText(int value, bool doPopAnim) {
    moves = value;
    if (moveExtraButton) moveExtraButton->SetActive(movesForSale && value >= 0 && value < 6);
    if (!moveAmountText) return;
    moveAmountText->SetText(fmt::format("{}", value));
    const Ref<Node> label(&moveAmountText->GetNode());
    // A killed pop may leave the label at any scale, so both branches below put it back to 1.
    Tween::Kill(label);
    if (!doPopAnim) {
        label->SetLocalScale(1.0f);
        return;
    }
    label->SetLocalScale(1.0f);
    // The last move swells slowly to 1.3; other counts hop to 1.2 and settle within a quarter of a
    // second.
    if (value == 1) {
        Tween::Scale(label, 1.3f, 0.4f).Ease(Ease::InOutSine).Yoyo();
    } else {
        Tween::Sequence(label)
            .Then(Tween::Scale(label, 1.2f, 0.1f).Ease(Ease::OutQuad))
            .Then(Tween::Scale(label, 1.0f, 0.15f).Ease(Ease::OutBack));
    }
}

// The list only grows: a call with a smaller count changes nothing, and surplus items stay for
// later use.
void IngameView::MakeGoalItems(size_t count) {
    while (activeGoalUIList.size() < count) {
        const Ref<GoalItemUI> made = goalPrefab.Instantiate(goalContainer);
        made->GetNode().SetName(fmt::format("Goal{}", activeGoalUIList.size()));
        made->GetNode().SetActive(false);
        activeGoalUIList.push_back(made);
    }
}

// Index `i` means the same goal in `goals`, `slots` and `activeGoalUIList`, and `GetGoalTransform`
// depends on that. Items are made before the loop because it holds references into the list, which
// growing could invalidate.
void IngameView::UpdateGoalUI(const std::vector<GameGoal>& goals) {
    for (const Ref<GoalItemUI>& item : activeGoalUIList) {
        if (item) item->GetNode().SetActive(false);
    }
    slots.clear();
    MakeGoalItems(goals.size());
    float width = 0;
    for (size_t i = 0; i < goals.size(); ++i) {
        const GameGoal& goal = goals[i];
        const Ref<GoalItemUI>& item = activeGoalUIList[i];
        item->GetNode().SetActive(true);
        const bool money = goal.goalType == GoalType::CollectMoney;
        item->Setup(goal.goalType, GoalSprite(goal), money ? goal.targetMoneyAmount : goal.count);
        // A money goal counts up: a target of 5000 with 3500 remaining shows 1500. An object goal
        // shows the remainder itself.
        item->UpdateGoalProgress(money ? goal.targetMoneyAmount - goal.countRemainingUI : goal.countRemainingUI, false);
        slots.push_back({goal.chessType, goal.chessColor, goal.objectSprite, goal.goalType});
        width += money ? MoneySlotWidth : SlotPitch;
    }
    // The items stand side by side, centred, a money goal wider than an object.
    float x = -width / 2;
    // An object followed by a money goal gives a width of 490: `x` starts at -245, so their
    // centres fall at -160 and 85.
    for (size_t i = 0; i < goals.size(); ++i) {
        const float w = goals[i].goalType == GoalType::CollectMoney ? MoneySlotWidth : SlotPitch;
        activeGoalUIList[i]->GetNode().SetLocalPosition(Vec3(x + w / 2, 0, 0));
        x += w;
    }
}

// The first slot that fits wins. A briefcase fits a money goal, a pawn fits a goal of its colour
// or a RAINBOW one, whichever stands first, and other pieces need the same type and sprite. Null
// means that no goal wants the piece, and the flight methods then launch nothing.
Ref<Node> IngameView::GetGoalTransform(ChessType type, const SpriteId& sprite, ChessColorEnum color) const {
    const auto target = [this](size_t i) { return activeGoalUIList[i]->Target(); };
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (slot.goalType == GoalType::CollectMoney) {
            if (type == ChessType::BRIEFCASE) return target(i);
            continue;
        }
        if (slot.type != type) continue;
        if (type == ChessType::PAWN ? (slot.color == color || slot.color == ChessColorEnum::RAINBOW)
                                    : slot.sprite == sprite) {
            return target(i);
        }
    }
    return nullptr;
}

// Rounds to whole dollars, halves away from zero, so 1234.5 counts as 1235.
void IngameView::SetMoney(float money) {
    if (moneyAmountText)
        moneyAmountText->SetText("$" + GameUIManager::CommaFormat(static_cast<long long>(std::llround(money))));
}

void IngameView::InitKeySystem() {
    PositionKeyMarkers();
    ResetKeyProgress();
}

// Turns the fill that `keyChain` pieces reach into a height, with -h/2 as the gauge's bottom and
// h/2 as its top. With `h` 400 and a key at three quarters of `maxChain`, the marker stands at
// -200 + 300 = 100. The ratio has to stay the same as in `UpdateChainGauge`, or the fill would
// miss the marker.
void IngameView::PositionKeyMarkers() {
    if (!chainImageLeft || keys.empty()) return;
    const float h = chainImageLeft->GetNode().Size().y;
    const float r = std::clamp(static_cast<float>(keyChain) / maxChain, 0.0f, 1.0f);
    for (const Ref<Node>& marker : keys) {
        if (marker) marker->SetAnchoredPosition(Vec2(marker->AnchoredPosition().x, -h / 2 + r * h));
    }
}

void IngameView::ResetKeyProgress() {
    // The count is cleared before it is drawn: `ShowKeys` copies it into `keysLit`, so the next
    // key collected pops in again.
    keyProgress.ResetKeyProgress();
    ShowKeys();
}

// `landed` has to run twice, once for each of the two keys. When `FlyKeys` declines to fly, both
// landings are counted here at once, so the award is not lost.
void IngameView::TryAwardKey(int currentChainCount) {
    if (!keyProgress.TryAwardKey(currentChainCount)) return;
    const Ref<Node> self(&GetNode());
    const auto landed = [this, self] {
        // A flight can outlast the view, so its node is tested before a member is touched.
        if (!self) return;
        const bool full = keyProgress.KeyLanded();
        // The key that fills the bar shows it full while the case opens; the bar then starts again.
        ShowKeys();
        if (!full) return;
        if (GameController* game = GameController::Ins()) game->OpenBonusBriefcase();
        ResetKeyProgress();
    };
    if (!FlyKeys(landed)) {
        landed();
        landed();
    }
}

// `keysLit` is what was last drawn: going from 2 to 4 pops icons 2 and 3 and leaves the earlier
// ones still. After a reset nothing pops, as `collected` is 0.
void IngameView::ShowKeys() {
    const int collected = keyProgress.collectedKeys;
    // A key that lights up now pops in.
    for (size_t i = static_cast<size_t>(std::max(0, keysLit)); i < keyIcons.size() && static_cast<int>(i) < collected;
         ++i) {
        if (!keyIcons[i]) continue;
        const Ref<Node> key(&keyIcons[i]->GetNode());
        Tween::Kill(key);
        key->SetLocalScale(Vec3(1));
        Tween::PunchScale(key, Vec3(0.4f), 0.35f);
    }
    keysLit = collected;
    if (keyBarText) keyBarText->SetText(keyProgress.Text());
    for (size_t i = 0; i < keyIcons.size(); ++i) {
        if (keyIcons[i])
            keyIcons[i]->SetColor(static_cast<int>(i) < collected ? Color(1, 1, 1, 1) : Color(1, 1, 1, 0.25f));
    }
}

// Markers are rebuilt when the number of waves changes; otherwise their states alone are
// refreshed. The rebuild empties the whole container, including children that the scene itself
// placed there.
void IngameView::UpdateWaveNodesUI(int currentWaveIndex, int numWaves) {
    if (!waveNodeContainer || !waveNodePrefab) return;
    if (static_cast<int>(spawnedNodes.size()) != numWaves) {
        for (Node* child :
             std::vector<Node*>(waveNodeContainer->Children().begin(), waveNodeContainer->Children().end()))
            child->Destroy();
        spawnedNodes.clear();
        for (int i = 0; i < numWaves; ++i) {
            const Ref<UIWaveNode> node = waveNodePrefab.Instantiate(waveNodeContainer);
            node->GetNode().SetName(fmt::format("Wave{}", i));
            // Centred on the container: three waves stand at -56, 0 and 56.
            node->GetNode().SetLocalPosition(
                Vec3(WavePitch * (static_cast<float>(i) - static_cast<float>(numWaves - 1) / 2), 0, 0));
            spawnedNodes.push_back(node);
        }
    }
    for (size_t i = 0; i < spawnedNodes.size(); ++i) {
        if (spawnedNodes[i]) spawnedNodes[i]->SetState(static_cast<int>(i), currentWaveIndex);
    }
}

// The text appears from x2 on. The gauge is emptied before the text is tested, so it works in a
// scene without one.
void IngameView::SetChain(int count, ChessColorEnum color) {
    // A dropped or cancelled chain empties the gauge.
    if (count == 0) ResetChainGauge();
    if (!chainText) return;
    chainText->GetNode().SetActive(count > 1);
    chainText->SetText(fmt::format("x{}", count));
    chainText->SetColor(ColourOf(color));
}

// Goes part of the way on each call, so it has to be called frame by frame to arrive. With a delta
// of 0.02 and a `lerpSpeed` of 10 it covers a fifth of the gap: 0 on the way to 0.5 becomes 0.1.
void IngameView::UpdateChainGauge(int currentCount, ChessColorEnum chainColor) {
    // A new chain stops a drain under way and goes on from the fill on show, so the bar does not
    // jump.
    if (draining) {
        draining = false;
        currentVisualFill = chainImageLeft ? chainImageLeft->FillAmount() : 0;
    }
    const float target = std::clamp(static_cast<float>(currentCount) / maxChain, 0.0f, 1.0f);
    // The clamp keeps a long frame from overshooting the target.
    currentVisualFill += (target - currentVisualFill) * std::clamp(Time::Delta() * lerpSpeed, 0.0f, 1.0f);
    ApplyGauge(currentVisualFill, currentCount > 0 ? ColourOf(chainColor) : Color(1, 1, 1, 1));
}

// Notes where the drain starts; `UpdateDrain` does the emptying. The colour is kept as it was, so
// the bar does not turn white while it still holds something. Called during a drain, this starts
// the full duration again from the fill reached.
void IngameView::ResetChainGauge() {
    draining = true;
    drainElapsed = 0;
    drainStart = currentVisualFill;
    drainColour = chainImageLeft ? chainImageLeft->GetColor() : Color(1, 1, 1, 1);
}

void IngameView::UpdateDrain() {
    if (!draining) return;
    drainElapsed += Time::Delta();
    // A `drainDuration` of 0 skips the division and empties the gauge at once.
    if (drainElapsed < drainDuration) {
        const float p = std::clamp(drainElapsed / drainDuration, 0.0f, 1.0f);
        // Smoothstep, slow at both ends. A quarter of the way through, `eased` is 0.15625, so a
        // drain from 0.8 stands at 0.675.
        const float eased = 3 * p * p - 2 * p * p * p;
        currentVisualFill = drainStart * (1 - eased);
        ApplyGauge(currentVisualFill, drainColour);
        return;
    }
    draining = false;
    currentVisualFill = 0;
    // The halves are cleared directly because `ApplyGauge` leaves the colour alone at a fill of 0.
    for (const Ref<Image>& half : {chainImageLeft, chainImageRight}) {
        if (!half) continue;
        half->SetFillAmount(0);
        half->SetColor(Color(1, 1, 1, 1));
    }
}

void IngameView::ApplyGauge(float fill, Color colour) {
    for (const Ref<Image>& half : {chainImageLeft, chainImageRight}) {
        if (!half) continue;
        half->SetFillAmount(fill);
        if (fill > 0) half->SetColor(colour);
    }
}

// Exactly `keyChain` pieces already count as reached. One of the two handlers runs at every check,
// not just when the limit is crossed.
void IngameView::CheckKeyPreview(int chainCount) {
    if (chainCount < keyChain) {
        OnKeyChainCancelled();
    } else {
        OnKeyChainReached();
    }
}

void IngameView::CancelKeyPreview() {
    OnKeyChainCancelled();
}

// Null when there is no pool of that name. A copy goes back through `Return` under the same name,
// or it would not reach the pool it came from.
Ref<Node> IngameView::Take(const std::string& name) {
    PooledObject* kind = objectPoolUI ? objectPoolUI->GetVFXPool(name) : nullptr;
    if (!kind) return nullptr;
    const Ref<Node> copy = kind->GetObject(true);
    copy->SetAsLastSibling();
    return copy;
}

void IngameView::Return(const std::string& name, const Ref<Node>& copy) {
    if (PooledObject* kind = objectPoolUI ? objectPoolUI->GetVFXPool(name) : nullptr) kind->ReturnObject(copy);
}

// Starting again from 1 gives tokens that land in quick succession the same punch each time.
void IngameView::PunchGoalSlot(const Ref<Node>& slot, float peak) {
    if (!slot) return;
    Tween::Kill(slot);
    slot->SetLocalScale(Vec3(1));
    Tween::Sequence(slot).Then(Tween::Scale(slot, peak, 0.1f)).Then(Tween::Scale(slot, 1.0f, 0.15f));
}

// With no goal for the piece or no pool, nothing flies and `OnGoalTokenArrived` is not called.
// `arrived` copies its values and looks the controller up on landing, since the call is over by
// then and the controller may be gone.
void IngameView::FlyToken(Vec3 world, ChessType type, ChessColorEnum color, const SpriteId& sprite, int worth) {
    const Ref<Node> slot = GetGoalTransform(type, sprite, color);
    if (!slot || !objectPoolUI) return;
    GameGoal look;
    look.chessType = type;
    look.chessColor = color;
    look.objectSprite = sprite;
    const Sprite picture = GoalSprite(look);
    const GameController* game = GameController::Ins();
    const float jump = game ? game->starJumpDuration : 0.6f;
    const float fly = game ? game->starFlyDuration : 1;
    auto arrived = [slot, type, color, sprite, worth] {
        PunchGoalSlot(slot, 1.25f);
        if (GameController* owner = GameController::Ins()) owner->OnGoalTokenArrived(type, color, sprite, worth);
    };
    if (type == ChessType::ICE) {
        // Broken ice hops out at half size, waits a moment at the top, then curves in.
        const float height = game ? game->starJumpYOffset : 120;
        // The wait covers the hop as well as the pause: without a controller, 0.6 + 0.8 = 1.4
        // seconds pass before the curve begins.
        const float wait = jump + (game ? game->delayBeforeFly : 0.8f);
        const Ref<Node> token =
            VFXController::SpawnObjectJump(objectPoolUI.Get(), "goal_drop", world, Vec3(0), 0.5f, jump, height);
        if (!token) return;
        if (const Ref<SpawnedObjectSetup> setup = token->Get<SpawnedObjectSetup>()) {
            setup->Setup(picture, Color(1, 1, 1, 1));
        } else if (const Ref<Image> image = token->Get<Image>()) {
            image->SetSprite(picture);
            image->SetColor(Color(1, 1, 1, 1));
        }
        ObjectPool* pool = objectPoolUI.Get();
        Tween::Delay(token, wait, [pool, token, slot, fly, arrived] {
            VFXController::MoveObjectJumpToTarget(pool, "goal_drop", token, slot, fly, arrived);
        }).Target(token);
        return;
    }
    VFXController::SpawnJumpAndFlyToTarget(objectPoolUI.Get(), "goal_drop", world, slot, picture, Color(1, 1, 1, 1),
                                           jump, fly, arrived);
}

// False means that nothing was launched and `onLanded` will not be called; true means that a
// landing is reported for each of the two keys. `TryAwardKey` counts on this to keep its tally.
bool IngameView::FlyKeys(const std::function<void()>& onLanded) {
    if (keys.size() < 2 || !keys[0] || !keys[1] || !keyBarCase || !objectPoolUI) return false;
    // The two keys share their landing points, so they land apart.
    auto taken = std::make_shared<std::vector<Vec2>>();
    const Ref<Node> frame = keyCaseFrame;
    for (int i = 0; i < 2; ++i) {
        // The callback holds `taken` as well, which keeps the shared list alive while the keys are
        // in the air.
        const Ref<Node> key =
            VFXController::PlayCanvasVFX(objectPoolUI.Get(), "key_drop", keys[static_cast<size_t>(i)], keyBarCase,
                                         *taken, 1, Vec3(0), 1, 1.5f, 0.7f, 2, 120, [frame, onLanded, taken] {
                                             if (frame) {
                                                 Tween::Kill(frame);
                                                 Tween::Sequence(frame)
                                                     .Then(Tween::Scale(frame, 1.08f, 0.07f))
                                                     .Then(Tween::Scale(frame, 1.0f, 0.12f).Ease(Ease::OutBack));
                                             }
                                             if (onLanded) onLanded();
                                         });
        // A key that could not be spawned counts as landed at once, so its landing is not missed.
        if (!key && onLanded) onLanded();
    }
    return true;
}

// Launches `tier.iconCount` icons, at least one, `spawnInterval` apart, and tells `onIcon` of each
// landing, with `last` marking the final one launched. False means no goal or no pool, and then
// `onIcon` is not called.
bool IngameView::FlyCollected(Vec3 world, ChessType type, ChessColorEnum color, const SpriteId& sprite, Color tint,
                              const MoneyFlyTier& tier, std::function<void(const Ref<Node>& slot, bool last)> onIcon) {
    const Ref<Node> slot = GetGoalTransform(type, sprite, color);
    if (!slot || !objectPoolUI) return false;
    GameGoal look;
    look.chessType = type;
    look.chessColor = color;
    look.objectSprite = sprite;
    const Sprite picture = GoalSprite(look);
    const int count = std::max(1, tier.iconCount);
    ObjectPool* pool = objectPoolUI.Get();
    const Ref<Node> self(&GetNode());
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // `[=]` copies `tier` and the other arguments, even those passed by reference, as the
        // icons start and land after this call has returned.
        Tween::Delay(self, static_cast<float>(i) * tier.spawnInterval, [=] {
            const Ref<Node> icon =
                VFXController::SpawnObjectJump(pool, "goal_drop", world, Vec3(0), 0.6f, CollectedJumpSeconds, 100);
            // An icon that cannot be spawned reports at once, so a caller waiting for `last` still
            // hears it.
            if (!icon) {
                if (onIcon) onIcon(slot, last);
                return;
            }
            if (const Ref<SpawnedObjectSetup> setup = icon->Get<SpawnedObjectSetup>()) {
                setup->Setup(picture, tint);
            } else if (const Ref<Image> image = icon->Get<Image>()) {
                image->SetSprite(picture);
                image->SetColor(tint);
            }
            // It hops out, then curves in.
            Tween::Delay(icon, CollectedJumpSeconds, [=] {
                VFXController::MoveObjectJumpToTarget(pool, "goal_drop", icon, slot, tier.flightDuration,
                                                      [slot, last, onIcon] {
                                                          if (onIcon) onIcon(slot, last);
                                                      });
            }).Target(icon);
        });
    }
    return true;
}

// The time from the launch to the last landing, so it has to change together with the steps of
// `FlyCollected`: 5 icons 0.1 apart with a flight of 0.5 take 0.4 + `CollectedJumpSeconds` + 0.5.
// An `iconCount` of 0 counts as one icon here too.
float IngameView::CollectedFlightSeconds(const MoneyFlyTier& tier) {
    return static_cast<float>(std::max(0, tier.iconCount - 1)) * tier.spawnInterval + CollectedJumpSeconds +
           tier.flightDuration;
}

void IngameView::FlyMoneyIcons(Vec3 startPos, int amount, const Ref<Node>& parentContainer, float targetScale,
                               float moneyValue, bool addToResult, std::function<void()> onComplete,
                               std::function<void(float)> onStarHit) {
    // With no flight to show, the money is still paid out: the shares go to `onStarHit` and then
    // `onComplete` runs, all before this returns. Callers therefore need their own state ready
    // beforehand.
    if (!objectFlyingAnimation) {
        const std::vector<float> shares = MoneyShares(moneyValue, FlightIconCount(amount));
        for (float share : shares) {
            if (onStarHit) onStarHit(share);
        }
        if (onComplete) onComplete();
        return;
    }
    // The icons land on `starPoint`, else on the money display, else where they started.
    const Vec3 to = starPoint ? starPoint->Position() : moneyNode ? moneyNode->Position() : startPos;
    objectFlyingAnimation->AnimateStar(startPos, to, addToResult, amount, parentContainer, targetScale, moneyValue,
                                       std::move(onComplete), std::move(onStarHit));
}

// A key awarded in this chain counts as money on its way, because its landing can open the bonus
// case; an open case counts until it is hidden.
bool IngameView::IsMoneyFlying() const {
    return keyProgress.keyAwardedThisChain || (objectFlyingAnimation && objectFlyingAnimation->IsAnimating()) ||
           (caseNode && caseNode->IsActiveSelf());
}

void IngameView::SpawnBoosterDrop(const Sprite& sprite, const Ref<Node>& fromButton, const Ref<Node>& toPiece,
                                  float popScale, float popDuration, float travelDuration, float curveHeight,
                                  float rotateDegrees, std::function<void()> onArrived) {
    // The arrival is reported even when nothing can fly, so whatever waits on `onArrived` goes
    // ahead.
    if (!objectPoolUI || !objectPoolUI->GetVFXPool("booster_drop") || !fromButton || !toPiece) {
        if (onArrived) onArrived();
        return;
    }
    VFXController::SpawnBoosterDrop_UIToTarget(objectPoolUI.Get(), "booster_drop", fromButton, toPiece, sprite,
                                               Color(1, 1, 1, 1), popScale, popDuration, travelDuration, curveHeight,
                                               rotateDegrees, -1, std::move(onArrived));
}

void IngameView::Shine() {
    if (!goalContainer) return;
    Tween::Kill(goalContainer);
    goalContainer->SetLocalScale(Vec3(1));
    Tween::PunchScale(goalContainer, Vec3(0.06f), 0.5f);
}

// Pays the value out through the case on the screen; the overload with a piece id unveils a label
// on the board instead. With no case, the value is paid at once as a single share.
void IngameView::OpenCase(float value, std::function<void(float)> onShare) {
    if (!caseNode) {
        if (onShare) onShare(value);
        return;
    }
    caseNode->SetActive(true);
    caseNode->SetLocalScale(Vec3(1));
    PlayOnce(caseAnimator, "Open", true);
    caseRemaining = value;
    ShowCaseRemaining();
    const Ref<Node> self = Ref<Node>(&GetNode());
    // After a second its money flies to the counter in twenty icons, the case counting down as each lands; the case
    // closes once the last is in.
    Tween::Delay(self, 1, [this, value, onShare] {
        SoundManager::PlayOneShot("sfx_moneyvalicount");
        const Ref<Node> from = casePoint ? casePoint : caseNode;
        FlyMoneyIcons(
            from->Position(), 20, caseContainer ? caseContainer : caseNode, 0.5f, value, false,
            [this] {
                PlayOnce(caseAnimator, "Close", true);
                // The node stays active for 0.3 seconds while the case closes, which also keeps
                // `IsMoneyFlying` true until then.
                Tween::Delay(Ref<Node>(&GetNode()), 0.3f, [this] {
                    if (caseNode) caseNode->SetActive(false);
                }).Unscaled();
            },
            [this, onShare](float share) {
                // The shares are floats, so the last subtraction may fall just below 0; the floor
                // keeps a negative sum off the label.
                caseRemaining = std::max(0.0f, caseRemaining - share);
                ShowCaseRemaining();
                if (onShare) onShare(share);
            });
    }).Unscaled();
}

// `llrint` rounds halves to even by default, unlike the `llround` of `SetMoney`: 2.5 shows as +2.
void IngameView::ShowCaseRemaining() {
    if (caseValueText) caseValueText->SetText(fmt::format("+{} <sprite index=0>", std::llrint(caseRemaining)));
}

// With `hold`, the clip's last pose stays on track 0. Otherwise the track is cleared just after
// the clip ends, so the pose does not linger. A missing animator or clip does nothing.
void IngameView::PlayOnce(const Ref<SkeletonAnimation>& animator, std::string_view clip, bool hold) {
    if (!animator || !animator->HasAnimation(clip)) return;
    const TrackEntry entry = animator->SetAnimation(0, clip, false);
    if (hold) return;
    const Ref<SkeletonAnimation> self = animator;
    Tween::Delay(Ref<Node>(&animator->GetNode()), entry.Duration() + 0.05f, [self, entry] {
        // Another clip may have taken the track in the meantime; testing this entry keeps the
        // newer one from being cleared.
        if (self && entry.IsValid() && entry.IsComplete()) self->ClearTrack(0);
    });
}

void IngameView::InitLevelOverlay() {
    PlayOnce(startLevelOverlayAnimator, "Overlay_Init", true);
}

void IngameView::InitIntroAnimators() {
    InitLevelOverlay();
    PlayOnce(gameplayAnimator, "Gameplay_Init");
    PlayOnce(caseAnimator, "CaseUI_Init", true);
    if (caseNode) caseNode->SetActive(false);
}

// Leaves the parked rung in its slot; `ResetAnimators` clears that too.
void IngameView::ResetParts() {
    InitLevelOverlay();
    PlayOnce(gameplayAnimator, "Reset");
}

void IngameView::ResetAnimators() {
    ResetParts();
    ClearMoneyTierClone();
}

void IngameView::QuitAnimators() {
    PlayOnce(gameplayAnimator, "Quit", true);
}

// `onDone` runs at once when there is no banner or no clip; otherwise it waits in `introDone`
// until `OnIntroRisen`. A second call before then replaces the first callback.
void IngameView::PlayIntro(int level, int wave, int waves, std::function<void()> onDone) {
    const Ref<SkeletonAnimation> clips = introBanner ? introBanner->Get<SkeletonAnimation>() : Ref<SkeletonAnimation>();
    if (!clips || !clips->HasAnimation("Intro")) {
        if (onDone) onDone();
        return;
    }
    introBanner->SetActive(true);
    if (introText) {
        introText->SetText(waves > 1 ? fmt::format("Level {} - Wave {} of {}", level, wave, waves)
                                     : fmt::format("Level {}", level));
    }
    // The overlay dims the board and the keys wait unseen; the clip's events lift them and, once the banner has gone
    // up, roll the board in.
    if (const Ref<StartOverlayBridge> overlay = introBanner->Get<StartOverlayBridge>()) overlay->PlayOverlayInit();
    if (const Ref<StartKeyBridge> keys = introBanner->Get<StartKeyBridge>()) keys->PlayKeyInit();
    // Stored before the clip starts, so the clip's event finds it.
    introDone = std::move(onDone);
    clips->SetAnimation(0, "Intro", false);
}

void IngameView::OnIntroRisen() {
    if (introBanner) introBanner->SetActive(false);
    // Emptied before the call, so `done` may start another intro without its callback being wiped,
    // and a repeated event calls nothing.
    if (const std::function<void()> done = std::exchange(introDone, nullptr)) done();
}

// These labels are placed once and do not follow their cases, unlike those of `OnLateUpdate`. The
// two lists pair up by index as far as the shorter one goes, and a missing case skips its value as
// well. The labels stay in `caseValues` until `HideCaseValues`.
void IngameView::ShowCaseValues(const std::vector<Ref<Node>>& cases, const std::vector<int>& values) {
    HideCaseValues();
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !caseValueTemplate) return;
    for (size_t i = 0; i < cases.size() && i < values.size(); ++i) {
        if (!cases[i]) continue;
        const Ref<Node> label = caseValueTemplate.Instantiate(tokenRoot);
        label->SetPosition(Canvas::ScreenToWorld(*tokenRoot, Vec2(camera->WorldToScreen(cases[i]->Position()))) +
                           Vec3(0, 0, 0));
        if (const Ref<Label> value = label->Get<Label>()) SetCaseLabel(*value, values[i]);
        label->SetLocalScale(Vec3(0));
        Tween::Scale(label, 1.0f, 0.2f).Ease(Ease::OutBack);
        caseValues.push_back(label);
    }
}

void IngameView::SetCaseLabel(Label& label, int value) {
    const BriefcaseLabel text = LabelOfBriefcase(value);
    label.SetText(text.text);
    // Plain white below half a million; gold from top left to red at the bottom right from there.
    label.SetGradient(text.gradient ? TextGradient{Color::Rgb(0xffe800), Color::Rgb(0xfeff00), Color::Rgb(0xffbb00),
                                                   Color::Rgb(0xff2700)}
                                    : TextGradient{});
}

// `OnLateUpdate` makes the label with an alpha of 0, so this fades in one that already stands over
// its piece. An id without a label is ignored.
void IngameView::OpenCase(int pieceId) {
    const auto it = briefcaseValues.find(pieceId);
    if (it == briefcaseValues.end() || !it->second) return;
    if (const Ref<Label> text = it->second->Get<Label>()) Tween::Fade(text, 1, 0.2f);
}

void IngameView::HideCaseValues() {
    for (const Ref<Node>& label : caseValues) {
        if (label) label->Destroy();
    }
    caseValues.clear();
}

// `introDone` is dropped without being called, so an intro cut short starts nothing later. The
// gauge is not emptied at once: `SetChain` with 0 begins its usual drain. The labels in
// `briefcaseValues` are left to `OnLateUpdate`, which destroys those whose pieces are gone.
void IngameView::ResetTransient() {
    HideCaseValues();
    if (introBanner) introBanner->SetActive(false);
    introDone = nullptr;
    SetChain(0, ChessColorEnum::NONE);
    ResetKeyProgress();
    CancelKeyPreview();
    // The praise stops where it stands and hides.
    if (animCongratGraphic) {
        const Ref<Node> banner(&animCongratGraphic->GetNode());
        Tween::Kill(banner);
        animCongratGraphic->ClearTracks();
        banner->SetActive(false);
    }
    if (caseNode) caseNode->SetActive(false);
    if (objectPoolUI) objectPoolUI->ReturnAll();
    if (objectFlyingAnimation) objectFlyingAnimation->StopAll();
    // A key stopped in its flight leaves its marker as it was before.
    for (const Ref<Node>& marker : keys) {
        if (!marker) continue;
        Tween::Kill(marker);
        marker->SetActive(true);
        marker->SetLocalScale(1.0f);
    }
}

} // namespace ZMR
