/*
 * Plays a level goal's intro in three stages: a mode fills the panel, the panel grows in and
 * waits, then the number or the gems fly to their places in the game's own display. The choice of
 * mode rests on the target's type, and both modes share the growing step and the flight. The gems
 * picked while the panel is filled are kept in a list, which the later flight walks in the same
 * order. Landing callbacks swap the flown piece for the real one.
 */
#include "games/blockpuzzle/effects/StartTargetAdventureAnim.h"

#include <string>

#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/layout/LineLayout.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/effects/UIItemTarget.h"
#include "games/blockpuzzle/effects/WelldoneEffect.h"

namespace tevrinquass {

REGISTER_CLASS(StartTargetAdventureAnim);

void StartTargetAdventureAnim::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("overlay", overlay);
    f.Required("titleText", titleText);
    f.Required("scoreMove", scoreMove);
    f.Required("scoreText", scoreText);
    f.Optional("scoreTarget", scoreTarget);
    f.Required("itemTarget", itemTarget);
    f.Optional("horizontalLayout", horizontalLayout);
    f.Optional("uIItemTargets", uIItemTargets);
    f.Optional("uIItemTargetManager", uIItemTargetManager);
}

// The flight moves this node away, so its authored place is kept for the next intro to start from.
void StartTargetAdventureAnim::OnCreate() {
    scoreMoveOriginPos = scoreMove->LocalPosition();
}

void StartTargetAdventureAnim::StartAnim(const TargetData* targetData) {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    // No running game counts the same as Classic: the code falls through and hides the parts.
    if (targetData && game && game->PlayMode != PlayMode::Classic) {
        if (targetData->TargetType == static_cast<int>(TargetType::GoalIem)) return ItemTargetMode(*targetData);
        if (targetData->TargetType == static_cast<int>(TargetType::Score)) return ScoreMode(*targetData);
    }
    // A score-and-gems level has no intro either: its card is put away, as a fresh scene holds it up, rather than
    // left standing over the board.
    overlay->SetActive(false);
    scoreMove->SetActive(false);
    itemTarget->SetActive(false);
}

// The component's own node grows, carrying the panel with it. The overlay is set back to full size
// first because the gem intro ends by shrinking it to 0. The flight starts 1.1 s after this call,
// if game time runs at normal speed during the growth.
void StartTargetAdventureAnim::GrowThen(std::function<void()> next) {
    overlay->SetLocalScale(1);
    GetNode().SetLocalScale(0);
    Tween::Scale(GetNode(), 1.0f, 0.3f).Ease(Ease::OutSine).OnComplete(this, [this, next] {
        // The pause before the flight is real time, like the rung's intro before it.
        Tween::Delay(this, 0.8f, next).Unscaled();
    });
}

void StartTargetAdventureAnim::ScoreMode(const TargetData& targetData) {
    titleText->SetTerm("TXT_TQ_TARGET_SCORE");
    overlay->SetActive(true);
    scoreMove->SetActive(true);
    // The score panel's target stays hidden until the number lands on it, so the score is not seen
    // twice.
    if (scoreTarget) scoreTarget->SetActive(false);
    itemTarget->SetActive(false);
    scoreText->SetText(std::to_string(targetData.score));
    // Whatever an earlier flight did to it, the number starts from its place and size.
    Tween::Kill(scoreMove);
    scoreMove->SetLocalPosition(scoreMoveOriginPos);
    scoreMove->SetLocalScale(1);
    GrowThen([this] { ScoreMoveToTargetAnim(); });
}

void StartTargetAdventureAnim::ScoreMoveToTargetAnim() {
    scoreMove->SetActive(true);
    if (scoreTarget) scoreTarget->SetActive(false);
    // The landing callback holds its own references to these nodes and does not go through this
    // component.
    const Ref<Node> move = scoreMove;
    const Ref<Node> target = scoreTarget;
    const Ref<Node> dim = overlay;
    FlyToTargetAnim(move, target, 0.6f, 7, [move, target, dim] {
        move->SetActive(false);
        dim->SetActive(false);
        target->SetActive(true);
        Tween::PunchScale(target, Vec3(0.25f), 0.25f, GoalPunch);
        Tween::Scale(dim, 0.0f, 0.2f).Ease(Ease::OutSine).OnComplete(dim, [dim] { dim->SetActive(false); });
    });
}

// The layout is on while the panel is shown, so that it can place the gems in their row; the
// flight turns it off. The gem list must be filled before the loop below, which empties the
// counter of each gem in it.
void StartTargetAdventureAnim::ItemTargetMode(const TargetData& targetData) {
    if (horizontalLayout) horizontalLayout->SetEnabled(true);
    titleText->SetTerm("TXT_TQ_TARGET_GEMS");
    overlay->SetActive(true);
    itemTarget->SetActive(true);
    scoreMove->SetActive(false);
    SetCurrentGoalItem(GoalItemListToDict(targetData.goalItems));
    // The counters look empty until their gems land.
    for (const Ref<UIInitialItem>& gem : currentUIItemTarget) {
        const Ref<UIItemTarget> counter =
            uIItemTargetManager ? uIItemTargetManager->GetItemTarget(gem->GoalItemType) : nullptr;
        if (counter) counter->SetActiveTargetObject(false);
    }
    GrowThen([this] { ItemMoveToTargetAnim(); });
}

// For goals of 3 of one kind and 0 of another, the first kind's gem is shown with a 3 and queued
// for flight, and the second's is hidden. A kind with no gem in the panel is skipped, and the last
// loop hides gems whose kind is not in the goals at all.
void StartTargetAdventureAnim::SetCurrentGoalItem(const GoalTable& goals) {
    currentUIItemTarget.clear();
    for (const auto& [kind, count] : goals) {
        Ref<UIInitialItem> gem;
        for (const Ref<UIInitialItem>& item : uIItemTargets) {
            if (item->GoalItemType == kind) {
                gem = item;
                break;
            }
        }
        if (!gem) continue;
        gem->GetNode().SetActive(count >= 1);
        if (count < 1) continue;
        gem->Init();
        gem->SetTargetCount(count);
        currentUIItemTarget.push_back(gem);
        gem->GetNode().SetLocalScale(1);
    }
    for (const Ref<UIInitialItem>& item : uIItemTargets) {
        if (!goals.Find(item->GoalItemType)) item->GetNode().SetActive(false);
    }
}

void StartTargetAdventureAnim::ItemMoveToTargetAnim() {
    // The row keeps its places while its gems leave it.
    if (horizontalLayout) horizontalLayout->SetEnabled(false);
    // The sequence only launches the flights, one each 0.1 s, and does not wait for them, so they
    // overlap. With three gems the launches come at 0, 0.1 and 0.2 s and the last gem lands at 0.8
    // s. The waits add up to the same 0.3 + 0.5 = 0.8 s, so the overlay starts to shrink as that
    // gem lands. A change to the flight's 0.6 s needs the closing wait changed with it.
    Tween sends = Tween::Sequence(this);
    for (const Ref<UIInitialItem>& gem : currentUIItemTarget) {
        sends =
            sends
                .ThenCall(this,
                          [this, gem] {
                              const Ref<UIItemTarget> counter =
                                  uIItemTargetManager ? uIItemTargetManager->GetItemTarget(gem->GoalItemType) : nullptr;
                              if (counter) counter->GetNode().SetLocalScale(1);
                              gem->SetActiveCounttext(false);
                              // Without a counter the place is null, and the flight returns at
                              // once without calling back.
                              const Ref<Node> place = counter ? &counter->GetNode() : Ref<Node>();
                              FlyToTargetAnim(&gem->GetNode(), place, 0.6f, 7, [gem, counter] {
                                  gem->GetNode().SetActive(false);
                                  if (!counter) return;
                                  Node& landed = counter->GetNode();
                                  // The counter is shown at its normal size before the punch, and
                                  // set to that size again when the punch ends.
                                  landed.SetActive(true);
                                  counter->SetActiveTargetObject(true);
                                  landed.SetLocalScale(1);
                                  Tween::PunchScale(landed, Vec3(0.25f), 0.25f, GoalPunch)
                                      .OnComplete(counter.Get(), [counter] {
                                          if (counter) counter->GetNode().SetLocalScale(1);
                                      });
                              });
                          })
                .ThenWait(0.1f);
    }
    const Ref<Node> dim = overlay;
    const Ref<HorizontalLayout> layout = horizontalLayout;
    sends
        .ThenCall(this,
                  [layout] {
                      if (layout) layout->SetEnabled(true);
                  })
        .ThenWait(0.5f)
        .Then(Tween::Scale(dim, 0.0f, 0.2f).Ease(Ease::OutSine))
        .ThenCall(this, [dim] { dim->SetActive(false); });
}

// The dip grows with the distance: arcDepth is a percentage of it, not a fixed length. With
// arcDepth 7 and ends 10 units apart, the path passes 0.7 below the midpoint.
void StartTargetAdventureAnim::FlyToTargetAnim(const Ref<Node>& moveTf, const Ref<Node>& targetTf, float duration,
                                               float arcDepth, std::function<void()> onComplete) {
    if (!moveTf || !targetTf) return;
    moveTf->SetActive(true);
    const Vec3 start = moveTf->Position();
    // The two nodes may sit on different canvases, so the target's position is converted to one
    // the moving node can be sent to.
    const Vec3 end = Canvas::MatchPosition(*targetTf, *moveTf);
    // The dip is in the moving node's own world units, measured on its canvas.
    const Vec3 dip = (start + end) / 2.0f - Vec3{0, arcDepth * glm::length(end - start) / 100, 0};
    Tween::Kill(moveTf);
    // The two legs share the duration 45 to 55: a flight of 0.6 s takes 0.27 s down to the dip and
    // 0.33 s to the target. The growth to 1.3 starts with the second leg and lasts 0.18 s.
    Tween::Sequence(moveTf)
        .Then(Tween::Move(moveTf, dip, 0.45f * duration).Ease(Ease::OutQuad))
        .Then(Tween::Move(moveTf, end, 0.55f * duration).Ease(Ease::InBack))
        .With(Tween::Scale(moveTf, 1.3f, 0.3f * duration).Ease(Ease::OutBack))
        .ThenCall(moveTf, [onComplete] {
            if (onComplete) onComplete();
        });
}

} // namespace tevrinquass
