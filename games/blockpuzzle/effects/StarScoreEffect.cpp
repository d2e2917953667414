/*
 * Drives the combo star through entry, breathing, burst and exit as a chain of tweens. A finished
 * entry starts the endless breathing loop, a burst ends in a fresh entry, and an exit ends with
 * the star hidden. Entry, exit and burst each drop the star's running tweens first, so that the
 * old loop stops pulling on its size and opacity. The ring and the small stars are shown only for
 * a burst.
 */
#include "games/blockpuzzle/effects/StarScoreEffect.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace tevrinquass {

REGISTER_CLASS(StarScoreEffect);

namespace {

void SetAlpha(Image& image, float alpha) {
    Color colour = image.GetColor();
    colour.a = alpha;
    image.SetColor(colour);
}

} // namespace

void StarScoreEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("mainStarImg", mainStarImg);
    f.Required("roundStarImg", roundStarImg);
    f.Optional("smallStars", smallStars);
    f.Optional("duration", duration);
    f.Optional("initScale", initScale);
    f.Optional("targetScale", targetScale);
}

// The ring's authored scale is read before any burst changes it, since the flare sizes itself from
// this value and returns to it.
void StarScoreEffect::OnCreate() {
    originScale = roundStarImg->GetNode().LocalScale();
    mainStarImg->GetNode().SetActive(false);
    roundStarImg->GetNode().SetActive(false);
    for (const Ref<Image>& star : smallStars) star->GetNode().SetActive(false);
}

// Scale tweens run on the node and fades on the image, so both are killed for each picture. The
// breathing loop is a sequence of this component and is stopped through its own handle.
void StarScoreEffect::ResetDOTWeen() {
    Tween::Kill(mainStarImg->GetNode());
    Tween::Kill(*mainStarImg);
    Tween::Kill(roundStarImg->GetNode());
    Tween::Kill(*roundStarImg);
    loopTween.Kill();
    loopTween = {};
}

void StarScoreEffect::StartCombo() {
    mainStarImg->GetNode().SetActive(true);
    roundStarImg->GetNode().SetActive(false);
    ResetDOTWeen();
    // Size and opacity go to zero only after the old tweens are gone; a tween still running would
    // write over them in its next step.
    mainStarImg->GetNode().SetLocalScale(0);
    SetAlpha(*mainStarImg, 0);
    Tween::Scale(mainStarImg->GetNode(), targetScale, duration).Ease(Ease::OutBack).Unscaled();
    Tween::Fade(*mainStarImg, 1, duration).Ease(Ease::InOutSine).Unscaled().OnComplete(this, [this] { StartLoop(); });
}

void StarScoreEffect::StartLoop() {
    Node& star = mainStarImg->GetNode();
    loopTween = Tween::Sequence(this)
                    .Then(Tween::Scale(star, initScale, duration).Ease(Ease::InOutSine))
                    .With(Tween::Fade(*mainStarImg, 0.7f, duration).Ease(Ease::InOutSine))
                    .Then(Tween::Scale(star, targetScale, duration).Ease(Ease::InOutSine))
                    .With(Tween::Fade(*mainStarImg, 1, duration).Ease(Ease::InOutSine))
                    .Loops(Tween::Forever)
                    .Unscaled();
}

void StarScoreEffect::EndCombo() {
    ResetDOTWeen();
    roundStarImg->GetNode().SetActive(false);
    // A star that is already hidden has nothing to fade. Otherwise it leaves in half the entry
    // time, 0.1 s by default.
    if (!mainStarImg->GetNode().IsActive()) return;
    Tween::Scale(mainStarImg->GetNode(), 0, duration * 0.5f).Ease(Ease::OutBack);
    Tween::Fade(*mainStarImg, 0, duration * 0.5f).OnComplete(this, [this] { mainStarImg->GetNode().SetActive(false); });
}

// The length d stretches the swell, the flare and the small stars, while the closing punch stays
// at 0.15 s. With d = 1 and the default targetScale, the star swells to 1.5 in 0.35 s, settles to
// 1.2 by 0.5 s and is done at 0.65 s.
void StarScoreEffect::PlayStrongEffect(float d) {
    ResetDOTWeen();
    Node& star = mainStarImg->GetNode();
    Node& ring = roundStarImg->GetNode();
    star.SetActive(true);
    ring.SetActive(true);
    star.SetLocalScale(0);
    ring.SetLocalScale(0);
    mainStarImg->SetColor(Color::White());
    roundStarImg->SetColor(Color::White().WithAlpha(0.8f));
    PlaySmallStarsBurst(d);
    const Tween burst = Tween::Sequence(this)
                            .Then(Tween::Scale(star, targetScale * 1.25f, 0.35f * d).Ease(Ease::OutBack, 3.5f))
                            .Then(Tween::Scale(star, targetScale, 0.15f * d).Ease(Ease::OutSine))
                            .Then(Tween::PunchScale(star, Vec3(0.15f), 0.15f, {.vibrato = 8, .elasticity = 1}));
    const float angle = Random::Effects().Range(-30.0f, 30.0f);
    const Tween flare = Tween::Sequence(this)
                            .Then(Tween::Scale(ring, originScale * (targetScale * 3.5f), 0.35f * d).Ease(Ease::OutExpo))
                            .With(Tween::Fade(*roundStarImg, 0, 0.35f * d))
                            .With(Tween::LocalRotate(ring, Vec3(0, 0, angle), 0.35f * d))
                            .ThenCall(this, [this] {
                                // The flare leaves the ring clear, enlarged and turned; it is
                                // hidden and put back to its authored scale and no rotation.
                                Node& r = roundStarImg->GetNode();
                                r.SetActive(false);
                                r.SetLocalScale(originScale);
                                r.SetLocalRotation(Quat(1, 0, 0, 0));
                            });
    // The star enters again once both have played; the burst is the longer.
    const float longest = std::max(0.5f * d + 0.15f, 0.35f * d);
    Tween::Delay(this, longest, [this] { StartCombo(); }).Scaled();
}

// Each star flies 80 to 140 units from the centre in its own time, so the ring of stars looks
// uneven. A hitTime of 0.5 gives flights of 0.4 to 0.55 s.
void StarScoreEffect::PlaySmallStarsBurst(float hitTime) {
    RandomStream& random = Random::Effects();
    for (const Ref<Image>& small : smallStars) {
        Node& node = small->GetNode();
        Tween::Kill(node);
        node.SetActive(true);
        node.SetLocalPosition(Vec3(0));
        node.SetLocalScale(1);
        small->SetColor(Color::White());
        // A point drawn evenly inside the unit circle, then on it: each way out is as likely as any other.
        Vec2 direction;
        // Points in the square's corners are drawn again, as they would favour the diagonals, and
        // so are points too near the centre to be normalised.
        do {
            direction = Vec2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        } while (glm::dot(direction, direction) > 1 || glm::length(direction) < 1e-4f);
        direction = glm::normalize(direction);
        const float distance = random.Range(80.0f, 140.0f);
        const float t = random.Range(0.8f, 1.1f) * hitTime;
        Tween::LocalMove(node, Vec3(direction * distance, 0), t).Ease(Ease::OutCubic);
        Tween::Scale(node, 0.3f, t).Ease(Ease::InQuad);
        Tween::Fade(*small, 0, t).Ease(Ease::InQuad).OnComplete(this, [small] { small->GetNode().SetActive(false); });
    }
}

} // namespace tevrinquass
