/*
 * Drops the win banner in, bounces it and sways it. The entrance returns its sequence still open,
 * so the caller chains its own way out, as PlayAnim does with a shrink and fade that end by hiding
 * the node.
 */
#include "games/blockpuzzle/effects/VictoryEffect.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"

namespace tevrinquass {

REGISTER_CLASS(VictoryEffect);

Tween PlayVictoryEntrance(const Ref<Node>& banner, Vec3 startPos, const std::string& loopId) {
    Tween::Kill(banner);
    Tween::KillId(loopId);
    // The fade of an earlier run leaves alpha at 0, so a replay has to restore it.
    if (const Ref<CanvasGroup> group = banner->Get<CanvasGroup>()) group->SetColor(Color::White());
    banner->SetLocalScale(3.5f);
    banner->SetLocalPosition(startPos + Vec3{0, 600, 0});
    const float startY = startPos.y;
    return Tween::Sequence(banner)
        .Then(Tween::LocalMoveY(banner, startY, 0.4f).Ease(Ease::InQuad))
        .With(Tween::Scale(banner, 1.0f, 0.4f).Ease(Ease::InQuad))
        .Then(Tween::Scale(banner, 1.25f, 0.18f).Ease(Ease::OutQuad))
        .Then(Tween::Scale(banner, 0.9f, 0.14f).Ease(Ease::InQuad))
        .Then(Tween::Scale(banner, 1.0f, 0.14f).Ease(Ease::OutQuad))
        .ThenCall(banner,
                  [banner, startY, loopId] {
                      // The two sway loops run beside the sequence, not in it, so its last call
                      // stops them by tag.
                      Tween::Scale(banner, 1.05f, 0.4f).Ease(Ease::InOutSine).Yoyo().Id(loopId);
                      Tween::LocalMoveY(banner, startY + 20, 0.8f).Ease(Ease::InOutSine).Yoyo().Id(loopId);
                  })
        .ThenWait(victoryHoldSeconds - 0.86f)
        .ThenCall(banner, [loopId] { Tween::KillId(loopId); });
}

void VictoryEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("victory", victory);
}

void VictoryEffect::OnCreate() {
    // Read before a run moves the banner, so each replay lands on the same spot.
    startPos = victory->LocalPosition();
}

void VictoryEffect::Play() {
    GetNode().SetActive(true);
    PlayAnim();
}

Tween VictoryEffect::PlayAnim() {
    const Ref<Node> banner = victory;
    return PlayVictoryEntrance(banner, startPos, "victory-effect-loop")
        .Then(Tween::Scale(banner, 0.3f, 0.4f).Ease(Ease::InBack))
        .With(Tween::Fade(banner, 0, 0.35f))
        .ThenCall(this, [this] { GetNode().SetActive(false); });
}

} // namespace tevrinquass
