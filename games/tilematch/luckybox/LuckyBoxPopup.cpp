/*
 * Runs the lucky box board from the first pick to the closing reveal. `OnStart` applies the daily
 * reset, `Bind` ties the widgets to the board, and `ShowStage` works out from the boxes' opened
 * flags and `extraAllowed` which groups are seen and whether boxes take taps. A pick in
 * `OnBoxClicked` and the draw in `Reveal` both change and save the board first and animate
 * afterwards, so the widgets only play out what is already on record. `revealing` blocks further
 * picks until the last box has been shown, after which the popup hides itself.
 */
#include "games/tilematch/luckybox/LuckyBoxPopup.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/luckybox/LuckyBoxRules.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::luckybox {

namespace {

// One flag a box, in board order; the stage and paid-pick rules work on these flags alone.
std::vector<bool> OpenedFlags(const zelto::LuckyBoxes& board) {
    std::vector<bool> flags;
    for (const auto& box : board.Boxes()) flags.push_back(box->Opened());
    return flags;
}

// The stage is worked out anew at each call and kept nowhere, so a reopened popup finds its place
// from the boxes' own flags.
tilematch::luckybox::Stage StageOf(const zelto::LuckyBoxes& board, bool extra) {
    return tilematch::luckybox::BoardStage(OpenedFlags(board), extra);
}

// Pops the node from this scale to its own size.
void PopIn(const Ref<Node>& node, Vec3 from, float seconds) {
    if (!node) return;
    node->SetLocalScale(from);
    Tween::Scale(node, 1.0f, seconds);
}

// Its click effect first, where it has one.
void Open(zelto::UILuckyBox& widget) {
    // A plain framework widget has no bubble or flash and is refreshed on the spot.
    auto* ext = dynamic_cast<LuckyBoxExtBase*>(&widget);
    if (!ext) {
        widget.UpdateBoxOpened();
        return;
    }
    // The callback can come 0.38 s later, after the bubble's pop, so it holds the widget through a
    // `Ref` and checks it again before use.
    const Ref<LuckyBoxExtBase> held(ext);
    ext->ClickEffect([held] {
        if (held) held->UpdateBoxOpened();
    });
}

} // namespace

// Searches the mode's list of picked prize ids. Only `OnBoxClicked` adds to it, so a prize that
// merely came up in the reveal is not found and its box stays unlit.
bool LuckyBoxExtBase::Received(int configId) const {
    const std::vector<int>& received = shell::RecordOf(mode).luckyBoxRewardedLs;
    return std::ranges::find(received, configId) != received.end();
}

void LuckyBoxExtBase::Describe(Fields& f) {
    UILuckyBox::Describe(f);
    f.Optional("effectNode", effectNode);
    f.Optional("clickEffectNode", clickEffectNode);
    f.Optional("openFrame", openFrame);
    f.Optional("bubbleNode", bubbleNode);
}

void LuckyBoxExtBase::OnStart() {
    UILuckyBox::OnStart();
    if (clickEffectNode) clickEffectNode->SetActive(false);
}

void LuckyBoxExtBase::SetData(const std::shared_ptr<zelto::LuckyBox>& shown) {
    UILuckyBox::SetData(shown);
    if (shown->Opened()) {
        if (effectNode) effectNode->SetActive(false);
        const int id = shown->Id();
        if (reward) {
            reward->GetNode().SetLocalScale(Vec3(0.85f, 0.85f, 1));
            // The glow waits for the prize to reach full size. The id must be in the received list
            // by then, which holds for a pick because `OnBoxClicked` records it before it opens
            // the widget.
            Tween::Scale(NodeRef(&reward->GetNode()), 1.0f, 0.5f).ThenCall(this, [this, id] {
                if (effectNode) effectNode->SetActive(Received(id));
            });
        } else if (effectNode) {
            effectNode->SetActive(Received(id));
        }
        PopIn(openFrame, Vec3(1, 0.8f, 1), 0.5f);
        if (openedNode) Tween::Scale(openedNode, 1.1f, 0.1f).Then(Tween::Scale(openedNode, 1.0f, 0.1f));
    } else {
        if (effectNode) effectNode->SetActive(false);
        if (closeNode) {
            closeNode->SetLocalScale(Vec3(0.85f, 0.85f, 1));
            Tween::Scale(closeNode, 1.1f, 0.3f).Then(Tween::Scale(closeNode, 1.0f, 0.25f));
        }
    }
}

void LuckyBoxExtBase::ClickEffect(std::function<void()> callBack) {
    // The pick's flash lasts as long as the bubble's pop: left on, it would light every revealed box as brightly as
    // the prizes taken.
    if (clickEffectNode) {
        clickEffectNode->SetActive(true);
        Tween::Delay(this, 0.38f, [this] {
            if (clickEffectNode) clickEffectNode->SetActive(false);
        });
    }
    if (!bubbleNode) {
        callBack();
        return;
    }
    // 0.2 s up and 0.18 s down make the 0.38 s of the flash's delay above; a change to one needs
    // the other changed too.
    Tween::Scale(bubbleNode, 1.2f, 0.2f)
        .Then(Tween::Scale(bubbleNode, 0.5f, 0.18f))
        .ThenCall(this, std::move(callBack));
}

// Called both at the boot and when the popup starts; whichever comes first does the work and the
// other returns at once.
void CheckLuckyBox(const ShellMode& mode) {
    // Once a run for each mode.
    static bool checked[2] = {false, false};
    bool& done = checked[mode.fork == streak::Fork::Triple ? 0 : 1];
    if (done) return;
    done = true;
    shell::MatchSaveRecord& save = shell::RecordOf(mode);
    constexpr int kTimer = Match3::KeyTimeDefine::kLuckyBox;
    // A timer of this kind with time left means the day is still running: with 3600 s to go the
    // picks stay. At 0 or below, or with a timer of another id, the list is emptied and a new
    // deadline set.
    if (save.luckyBoxTime.Id() == kTimer && save.luckyBoxTime.DiffSeconds() > 0) return;
    save.luckyBoxRewardedLs.clear();
    if (save.luckyBoxTime.Id() != kTimer) save.luckyBoxTime = zelto::SynchronizableTime(kTimer);
    save.luckyBoxTime.UpdateTimeByDay(save.TimeKey(kTimer), 1);
    // The triple mode saves its deadlines at once, the pair at its next save.
    if (mode.saveAtOnce) {
        save.Save();
    } else {
        save.dirty = true;
    }
}

void DailyResetCheck::OnStart() {
    if (shell::RecordStored(mode)) CheckLuckyBox(mode);
}

void ShowClaimStatus(const Ref<Node>& canClaimNode, const Ref<Node>& timeNode) {
    const std::shared_ptr<zelto::LuckyBoxes> board = zelto::UserGatcha::Ins()->LuckyBoxes();
    const bool left = board && std::ranges::any_of(board->Boxes(), [](const auto& box) { return !box->Opened(); });
    if (canClaimNode) canClaimNode->SetActive(left);
    // Without the test for a board, a missing one would count as "none left" and bring up the
    // countdown.
    if (timeNode) timeNode->SetActive(board && !left);
}

// The two required nodes are used below without a null check; each optional one is tested before
// use.
void LuckyBoxPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("boxContainer", boxContainer);
    f.Optional("txtInfo", txtInfo);
    f.Required("completeGroup", completeGroup);
    f.Optional("noMoreButton", noMoreButton);
    f.Optional("timeNode", timeNode);
    f.Optional("noBoard", noBoard);
    f.Optional("backButton", backButton);
    f.Optional("countDownTime", countDownTime);
    f.Optional("uiRewardDetail", uiRewardDetail);
    f.Action("OnNoMore", &LuckyBoxPopupBase::OnNoMore);
    f.Action("OnAdsRewarded", &LuckyBoxPopupBase::OnAdsRewarded);
}

// The order matters: the reset empties the received list before the widgets read it for their
// glow, and `ShowStage` needs the board and widgets that `Bind` sets.
void LuckyBoxPopupBase::OnStart() {
    CheckLuckyBox(mode);
    Bind();
    ShowStage(false);
    if (countDownTime) countDownTime->StartWithDuration(zelto::UserGatcha::Ins()->LastLuckyBoxSeconds());
}

void LuckyBoxPopupBase::OnWillHide() {
    BasePopup::OnWillHide();
    zelto::UserGatcha::Ins()->Notify({kUpdateDailyClaimStatus});
}

void LuckyBoxPopupBase::OnShow() {
    BasePopup::OnShow();
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(false);
    }
}

void LuckyBoxPopupBase::OnHide() {
    BasePopup::OnHide();
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        // Collecting is allowed again before `NotifyAll`, so whatever that call sets off no longer
        // meets the block set in `OnShow`.
        collecting->SetAllowCollect(true);
        collecting->NotifyAll();
    }
}

void LuckyBoxPopupBase::Bind() {
    luckyBoxes = zelto::UserGatcha::Ins()->LuckyBoxes();
    if (noBoard) noBoard->SetActive(!luckyBoxes);
    boxContainer->SetActive(luckyBoxes != nullptr);
    // No board runs today: there is nothing to pick.
    if (!luckyBoxes) return;
    widgets.SetList(boxContainer, luckyBoxes->Boxes(), [this](zelto::UILuckyBox& widget) {
        widget.onBoxClicked = {this, &LuckyBoxPopupBase::OnBoxClicked};
    });
    int index = 0;
    // Inactive children are passed over without using up a number: active, inactive, active gives
    // "Box0", an unchanged name, "Box1".
    for (Node* child : boxContainer->Children()) {
        if (child->IsActiveSelf()) child->SetName("Box" + std::to_string(index++));
    }
    // The board's big prize, when it has one.
    if (uiRewardDetail) {
        const zelto::LuckyBoxesDetail* detail = luckyBoxes->Detail();
        const zelto::LuckyBoxConfig* big = nullptr;
        if (detail) {
            // The first box marked as big wins; with no detail or no such box the whole reward
            // view is hidden.
            const auto found = std::ranges::find_if(detail->boxes, &zelto::LuckyBoxConfig::isBigReward);
            if (found != detail->boxes.end()) big = &*found;
        }
        uiRewardDetail->GetNode().SetActive(big != nullptr);
        if (big) uiRewardDetail->SetData(big->reward);
    }
}

void LuckyBoxPopupBase::ShowStage(bool animate) {
    using tilematch::luckybox::Stage;
    // No board counts as revealed: no box takes a tap, the choice and the hint stay away, and the
    // back button is shown.
    const Stage stage = luckyBoxes ? StageOf(*luckyBoxes, extraAllowed) : Stage::Revealed;
    SetBoxesClickable(stage == Stage::Fresh || stage == Stage::ExtraAllowed);
    const bool choice = stage == Stage::FreePicked;
    // Read before the next call, which may activate the group at once and so hide the fact that it
    // was only now coming in.
    const bool comesIn = choice && !completeGroup->IsActiveSelf();
    ScaleAnimation(completeGroup, choice, animate ? 0.5f : 0);
    if (comesIn && noMoreButton) {
        // Switched off first, since `ScaleAnimation` would leave a button that is already showing
        // as it is.
        noMoreButton->SetActive(false);
        ScaleAnimation(noMoreButton, true, animate ? 0.5f : 0, animate ? 1 : 0);
    }
    // The hint to pick leaves at once with the free pick, and comes back in with the extra one.
    const bool info = luckyBoxes && (stage == Stage::Fresh || stage == Stage::ExtraAllowed);
    ScaleAnimation(txtInfo, info, animate && info ? 0.5f : 0);
    // The countdown waits for the reveal's end, as the way back does.
    if (timeNode) timeNode->SetActive(luckyBoxes && stage == Stage::Revealed && !revealing);
    // From the free pick until the reveal has ended the board has no way back; the back key still closes it.
    if (backButton) {
        if (comesIn && animate) {
            ScaleAnimation(backButton, false, 0.5f);
        } else {
            backButton->SetActive(!revealing && (stage == Stage::Fresh || stage == Stage::Revealed));
        }
    }
}

void LuckyBoxPopupBase::SetBoxesClickable(bool on) {
    for (const Ref<zelto::UILuckyBox>& widget : widgets.UIList()) {
        if (const Ref<Button> button = widget->Get<Button>()) {
            // An opened box stays locked even when the others are released.
            button->SetInteractable(on && !widget->LuckyBox()->Opened());
        }
    }
}

void LuckyBoxPopupBase::OnBoxClicked(zelto::UILuckyBox& widget) {
    if (!luckyBoxes || revealing || widget.LuckyBox()->Opened()) return;
    // Taken from the flags as they stand before this pick, because `SetBoxOpened` below changes
    // them.
    const bool paid = tilematch::luckybox::PaidPick(OpenedFlags(*luckyBoxes));
    if (paid && !extraAllowed) return;
    // The prize is drawn from the board, not fixed to the tapped box; the tap only decides which
    // box shows it. With nothing to draw, the tap changes nothing.
    const zelto::LuckyBoxConfig* prize = luckyBoxes->OpenRandomBox();
    if (!prize) return;
    const Ref<shell::MatchSaveRecord> save(&shell::RecordOf(mode));
    {
        // The board, the prize and the list of prizes picked land together.
        const zelto::LocalData::Together together(
            {zelto::UserGatcha::Ins(), zelto::UserCurrency::Ins(), zelto::UserData::Ins(), save});
        luckyBoxes->SetBoxOpened(*widget.LuckyBox(), *prize);
        zelto::UserGatcha::Ins()->dirty = true;
        save->luckyBoxRewardedLs.push_back(prize->id);
        save->Save();
        zelto::RewardConsumer::ConsumeReward(prize->reward, 1, "lucky_box", std::string(mode.word));
    }
    Open(widget);
    if (paid) {
        extraAllowed = false;
        // `revealing` is not set until `Reveal` runs a second later, so the boxes are locked here
        // for the time between.
        SetBoxesClickable(false);
        Tween::Delay(this, 1, [this] { Reveal(0); }).Unscaled();
        return;
    }
    ShowStage();
}

void LuckyBoxPopupBase::OnAdsRewarded() {
    // A repeated reward call does not restart the animation or add a second extra pick.
    if (extraAllowed) return;
    extraAllowed = true;
    // The boxes open for the paid pick, and the hint comes back, once the choice has shrunk away.
    ScaleAnimation(completeGroup, false, 0.5f, 0, [this] { ShowStage(); });
}

void LuckyBoxPopupBase::OnNoMore() {
    // The draw is saved at the tap, so that a kill leaves the board revealed; the boxes open once the choice has
    // shrunk away.
    ScaleAnimation(completeGroup, false, 0.5f);
    Reveal(0.5f);
}

// `done` runs at once when the node is missing, already as wanted or set without a tween;
// otherwise it runs when the tween completes.
void LuckyBoxPopupBase::ScaleAnimation(const Ref<Node>& node, bool active, float seconds, float delay,
                                       std::function<void()> done) {
    const auto finish = [done] {
        if (done) done();
    };
    if (!node) return finish();
    const bool shown = node->IsActiveSelf();
    // An active node scaled to almost nothing counts as not shown: at scale 0 it is grown in
    // again, at scale 1 it is left alone.
    if (shown == active && !(active && node->LocalScale().x < 0.01f)) return finish();
    // A tween still running would go on writing the scale, or hide the node after it was asked to
    // show.
    Tween::Kill(node);
    if (seconds <= 0 && delay <= 0) {
        node->SetLocalScale(Vec3(1));
        node->SetActive(active);
        return finish();
    }
    if (active) {
        // Shrunk before it is activated, so it does not appear at full size for a moment.
        node->SetLocalScale(Vec3(0));
        node->SetActive(true);
        Tween::Scale(node, 1, seconds).Delay(delay).OnComplete(this, finish);
    } else {
        Tween::Scale(node, 0, seconds).Delay(delay).OnComplete(this, [node, finish] {
            node->SetActive(false);
            // Back to full size while hidden, because `ShowStage` can turn the back button on with
            // `SetActive` alone, without growing it.
            node->SetLocalScale(Vec3(1));
            finish();
        });
    }
}

void LuckyBoxPopupBase::Reveal(float delay) {
    // A second call, such as a double tap on "no more", draws nothing further.
    if (!luckyBoxes || revealing) return;
    revealing = true;
    std::vector<Ref<zelto::UILuckyBox>> opened;
    for (const Ref<zelto::UILuckyBox>& widget : widgets.UIList()) {
        if (widget->LuckyBox()->Opened()) continue;
        const zelto::LuckyBoxConfig* prize = luckyBoxes->OpenRandomBox();
        // When the prizes run out, the remaining boxes stay closed and are left out of the
        // animation.
        if (!prize) break;
        luckyBoxes->SetBoxOpened(*widget->LuckyBox(), *prize);
        opened.push_back(widget);
    }
    zelto::UserGatcha::Ins()->Save();
    StartRoutine(this, RevealAnim(std::move(opened), delay));
}

// The boxes start 0.1 s apart without waiting for each other, so their pops overlap. For seven
// boxes and a delay of 0.5 s the popup hides after 0.5 + 0.7 + 2 = 3.2 s.
Routine LuckyBoxPopupBase::RevealAnim(std::vector<Ref<zelto::UILuckyBox>> opened, float delay) {
    co_await Seconds(delay);
    for (const Ref<zelto::UILuckyBox>& widget : opened) {
        co_await Seconds(0.1f);
        if (widget) Open(*widget);
    }
    // Long enough for the last bubble's 0.38 s and its prize's 0.5 s, with time left to look at
    // the board.
    co_await Seconds(2);
    // The way back comes in as the popup goes.
    revealing = false;
    ScaleAnimation(backButton, true, 0.5f);
    Hide();
}

} // namespace tilematch::luckybox

namespace Match3::Feature::FLuckyBox {
REGISTER_CLASS(LuckyBoxPopup);
REGISTER_CLASS(UILuckyBoxButton);
REGISTER_CLASS(UILuckyBoxExt);
// Here the name means this namespace's boot component, not the function
// `tilematch::luckybox::CheckLuckyBox` that it calls.
REGISTER_CLASS(CheckLuckyBox);
} // namespace Match3::Feature::FLuckyBox

namespace Ziriz2::Feature::FLuckyBox {
// The same four class names as above; the namespace alone tells the modes apart.
REGISTER_CLASS(LuckyBoxPopup);
REGISTER_CLASS(UILuckyBoxButton);
REGISTER_CLASS(UILuckyBoxExt);
REGISTER_CLASS(CheckLuckyBox);
} // namespace Ziriz2::Feature::FLuckyBox
