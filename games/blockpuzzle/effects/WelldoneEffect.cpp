/*
 * Runs the timed recap of a won level and the banner wave after it, along with the small gem item
 * that the recap ticks off. Play stops whatever is running, puts the panel back to its starting
 * state and starts one flow by target type. Each flow is a sequence owned by the component that
 * reveals its own recap after 0.25 s and hands over to PlayNewWelldoneWave. The pops, the impact
 * and the wave run as separate tweens on their own nodes, so stopping the panel means stopping the
 * component and each of those nodes.
 */
#include "games/blockpuzzle/effects/WelldoneEffect.h"

#include <string>

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/rules/CountStep.h"

namespace tevrinquass {

REGISTER_CLASS(UIInitialItem);
REGISTER_CLASS(WelldoneEffect);

void UIInitialItem::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("icon", icon);
    f.Required("countText", countText);
    f.Required("tickObject", tickObject);
    f.Optional("GoalItemType", GoalItemType);
}

void UIInitialItem::OnCreate() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    // Without a config, or when the table has no icon for this kind, the sprite is left as it is.
    const TileGoalItem* item = config ? config->TileColorConfig->GoalItemOf(GoalItemType) : nullptr;
    if (item && item->Icon) icon->SetSprite(item->Icon);
}

void UIInitialItem::Init() {
    countText->GetNode().SetActive(false);
    tickObject->SetActive(false);
}

void UIInitialItem::SetTargetCount(int count) {
    // The tick and the count exclude each other: 3 shows "3" without a tick, while 0 or a negative
    // count shows only the tick.
    if (count < 1) return SetDone();
    tickObject->SetActive(false);
    countText->SetText(std::to_string(count));
    countText->GetNode().SetActive(true);
}

void UIInitialItem::SetActiveCounttext(bool enabled) {
    countText->GetNode().SetActive(enabled);
}

void UIInitialItem::SetDone() {
    tickObject->SetActive(true);
    countText->GetNode().SetActive(false);
}

void UIInitialItem::AnimVictory() {
    // An earlier pop is stopped first, or it would go on writing the scale that is set to 0 here.
    Tween::Kill(GetNode());
    GetNode().SetLocalScale(0);
    Tween::Scale(GetNode(), 1.0f, 0.3f).Ease(Ease::OutSine);
}

void WelldoneEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("overlay", overlay);
    f.Required("welldone", welldone);
    f.Required("goalItems", goalItems);
    f.Optional("uIInitialItems", uIInitialItems);
    f.Required("scoreObject", scoreObject);
    f.Required("scoreText", scoreText);
    f.Optional("hitEffectPrefab", hitEffectPrefab);
    f.Required("MoveTransform", MoveTransform);
}

// The rest poses are taken before any flow moves or scales the nodes; later runs start from these
// values and not from wherever the last one stopped.
void WelldoneEffect::OnCreate() {
    welldoneOriginPos = welldone->LocalPosition();
    scoreOriginScale = scoreObject->LocalScale();
    moveOriginPos = MoveTransform->LocalPosition();
}

// Both lengths are 0.25 s longer than their flows. Score: 0.25 + 0.2 + 0.4 + 0.6 s and the 1.95 s
// wave make 3.4 s. Gems: 0.25 + 0.4 + 1.95 make 2.6 s.
float WelldoneEffect::GetTime(int targetType) {
    return targetType == static_cast<int>(TargetType::Score) ? 3.65f : 2.85f;
}

void WelldoneEffect::StopRoutines() {
    // The component owns the flow sequences, so this also drops their pending calls; otherwise an
    // old flow could still start its wave over a new run.
    Tween::Kill(this);
    Tween::Kill(welldone);
    Tween::Kill(goalItems);
    Tween::Kill(scoreObject);
    Tween::Kill(MoveTransform);
}

void WelldoneEffect::Play(const TargetData* targetData) {
    if (!targetData) return GetNode().SetActive(false);
    GetNode().SetActive(true);
    StopRoutines();
    // The holder may have been moved since the last run, so position, scale and visibility are all
    // put back.
    MoveTransform->SetLocalPosition(moveOriginPos);
    MoveTransform->SetLocalScale(1);
    MoveTransform->SetActive(true);
    if (overlay) overlay->SetActive(true);
    // All three parts start hidden; the flow shows its own recap, and the wave shows the banner.
    welldone->SetActive(false);
    goalItems->SetActive(false);
    scoreObject->SetActive(false);
    if (targetData->TargetType == static_cast<int>(TargetType::GoalIem)) ItemFlowRoutine(targetData->goalItems);
    if (targetData->TargetType == static_cast<int>(TargetType::Score)) ScoreFlowRoutine(targetData->score);
}

void WelldoneEffect::ScoreFlowRoutine(int targetScore) {
    const Ref<Node> score = scoreObject;
    const Ref<Label> text = scoreText;
    Tween::Sequence(this)
        .ThenWait(0.25f)
        .ThenCall(this,
                  [this, score, text] {
                      score->SetActive(true);
                      score->SetLocalScale(0);
                      // This pop takes 0.25 s but the sequence waits only 0.2 s, so the count
                      // starts during its last 0.05 s.
                      Tween::Scale(score, scoreOriginScale, 0.25f).Ease(Ease::OutBack);
                      text->SetText("0");
                  })
        .ThenWait(0.2f)
        .Then(Tween::Float(this, 0, recapSeconds, recapSeconds,
                           [text, targetScore](float t) {
                               // The float runs linearly from 0 to recapSeconds in that same time,
                               // so t is the elapsed time in seconds.
                               text->SetText(std::to_string(CountStep::CountUp(targetScore, t, recapSeconds)));
                           })
                  .Ease(Ease::Linear))
        .ThenCall(this,
                  [this, text, targetScore] {
                      // Writes the exact target, so the final number does not depend on the last
                      // step of the count.
                      text->SetText(std::to_string(targetScore));
                      PlayScoreImpact();
                  })
        .ThenWait(0.4f + 0.2f)
        .ThenCall(this, [this] { PlayNewWelldoneWave(); });
}

Tween WelldoneEffect::PlayScoreImpact() {
    const Ref<Node> score = scoreObject;
    // Stops the pop, which drives the same scale.
    Tween::Kill(score);
    const Tween impact = Tween::Sequence(score)
                             .Then(Tween::Scale(score, 1.3f, 0.16f).Ease(Ease::OutQuad))
                             .Then(Tween::Scale(score, 0.88f, 0.12f).Ease(Ease::InQuad))
                             .Then(Tween::Scale(score, 1.0f, 0.12f).Ease(Ease::OutQuad));
    // The effect is optional. It is created beside the score and not under it, so the punch of the
    // score does not scale it.
    if (hitEffectPrefab && score->Parent()) {
        const Ref<Node> hit = hitEffectPrefab.Instantiate(score->Parent());
        hit->SetPosition(score->Position());
        hit->SetLocalRotation(Quat(1, 0, 0, 0));
        // The ring bursts out and fades, then goes.
        hit->SetLocalScale(0.4f);
        Tween::Scale(hit, 1.6f, 0.4f).Ease(Ease::OutQuad);
        Tween::Fade(hit, 0, 0.4f).Ease(Ease::InQuad);
        // The fade ends at 0.4 s, so the node is removed 0.1 s after it has become invisible.
        hit->Destroy(0.5f);
    }
    return impact;
}

// The callback captures the entries by value: it runs 0.25 s later, when the caller's target data
// may be gone.
void WelldoneEffect::ItemFlowRoutine(const std::vector<GoalItemEntry>& goalItemEntrys) {
    const Ref<Node> goals = goalItems;
    Tween::Sequence(this)
        .ThenWait(0.25f)
        .ThenCall(this,
                  [this, goals, goalItemEntrys] {
                      goals->SetActive(true);
                      goals->SetLocalScale(0);
                      Tween::Scale(goals, scoreOriginScale, 0.25f).Ease(Ease::OutBack);
                      // Each gem looks for its kind in the entries. With A at 5 and B at 0, gem A
                      // shows with its tick, B hides, and a gem C without an entry hides too.
                      for (const Ref<UIInitialItem>& gem : uIInitialItems) {
                          bool named = false;
                          for (const GoalItemEntry& entry : goalItemEntrys) {
                              // The scan does not stop at a match, so if a kind is listed twice
                              // the last entry decides whether the gem shows.
                              if (entry.goalItem != static_cast<int>(gem->GoalItemType)) continue;
                              named = true;
                              gem->GetNode().SetActive(entry.count >= 1);
                              if (entry.count >= 1) gem->SetDone();
                          }
                          if (!named) gem->GetNode().SetActive(false);
                      }
                  })
        .ThenWait(0.2f + 0.2f)
        .ThenCall(this, [this] { PlayNewWelldoneWave(); });
}

// The part shared by both waves, 1.15 s long: pop, squash, stretch, settle. It returns the open
// sequence for the caller to finish.
Tween WelldoneEffect::Wave() {
    const Ref<Node> banner = welldone;
    banner->SetActive(true);
    Tween::Kill(banner);
    banner->SetLocalPosition(welldoneOriginPos);
    banner->SetLocalScale(0);
    return Tween::Sequence(banner)
        .Then(Tween::Scale(banner, 1.0f, 0.5f).Ease(Ease::OutBack))
        .Then(Tween::Scale(banner, Vec3{1.12f, 0.9f, 1}, 0.25f).Ease(Ease::OutQuad))
        .Then(Tween::Scale(banner, Vec3{0.95f, 1.05f, 1}, 0.2f).Ease(Ease::InOutQuad))
        .Then(Tween::Scale(banner, Vec3{1, 1, 1}, 0.2f).Ease(Ease::OutQuad));
}

Tween WelldoneEffect::PlayNewWelldoneWave() {
    const Ref<Node> banner = welldone;
    const Ref<Node> dim = overlay;
    // The sequence belongs to the banner, so stopping the banner's tweens also cancels this hiding
    // step. The panel's own node stays active, which keeps the recap visible.
    return Wave().ThenWait(0.4f).Then(Tween::Scale(banner, 0.0f, 0.4f)).ThenCall(banner, [banner, dim] {
        if (dim) dim->SetActive(false);
        banner->SetActive(false);
    });
}

Tween WelldoneEffect::PlayWelldoneWave() {
    return Wave().ThenWait(0.8f).ThenCall(this, [this] { GetNode().SetActive(false); });
}

void WelldoneEffect::DisableAllEffect() {
    // Stopped before hiding, so no pending step can show a part again.
    StopRoutines();
    welldone->SetActive(false);
    GetNode().SetActive(false);
}

} // namespace tevrinquass
