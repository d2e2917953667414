/*
 * Runs two kinds of pooled butterfly on a canvas. A pool's Match picks inactive effects, clones
 * its template when they run out, and calls PerformEffect, which resets age, place, goal and size
 * before it switches the node on. From then on the effect's OnUpdate steers and draws it through
 * the shared WingFrame and SteerHeading, and switches the node off at the end of its life. The
 * inactive node is itself the mark of a free effect, so nothing has to be handed back to the pool.
 */
#include "games/tilematch/effects/Butterfly.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"

namespace Match3::Butterfly {

REGISTER_CLASS(UIButterflyEffect);
REGISTER_CLASS(UIButterflyEffectPool);
REGISTER_CLASS(UISunButterflyEffect);
REGISTER_CLASS(UISunButterflyEffectPool);

namespace {

// A node outside a canvas gets a scale of 1, so that dividing by it leaves pixels as they are.
float CanvasScale(const Node& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

} // namespace

void ButterflySprite::Describe(Fields& f) {
    f.Optional("fly1", fly1);
    f.Optional("fly2", fly2);
    f.Optional("fly3", fly3);
    f.Optional("fly4", fly4);
    f.Optional("fly5", fly5);
}

// p is the distance from the middle of the 0.3 s cycle, so it falls from 0.15 to 0 and climbs
// back, and the frames run from the last down to 0 and up again. At age 0.35 the cycle stands at
// 0.05 and p is 0.10, which gives frame 2, or frame 1 for a sun butterfly. The result indexes five
// sprites, or three for the sun kind, so a new frame here needs a sprite there.
int WingFrame(float lifeTime, bool sun) {
    const float p = std::abs(0.15f - std::fmod(lifeTime, 0.3f));
    if (sun) return p <= 0.075f ? 0 : p <= 0.1125f ? 1 : 2;
    if (p <= 0.03f) return 0;
    if (p <= 0.07f) return 1;
    if (p <= 0.11f) return 2;
    if (p <= 0.14f) return 3;
    return 4;
}

float SteerHeading(float heading, Vec2 at, Vec2 des, float lifeTime, float dt, bool sun) {
    // At the goal itself there is no direction to take, so the target falls back to straight up.
    const Vec2 v = des - at;
    // Counter-clockwise from straight up.
    const float target = glm::length(v) < 1e-15f ? 0.0f : std::atan2(-v.x, v.y) * kDegrees;
    // Brings the difference into the range above -180 up to 180, so the turn goes the short way
    // round: from 350 to 10 the raw -340 becomes 20.
    float d = std::fmod(target - heading, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    // The limit starts at 0, so a new butterfly first flies along its starting heading, and
    // reaches 45 at an age of 1 s, or 0.625 s for the sun kind. With the factor below, the fastest
    // turn is 90 degrees a second, or 180 for the sun kind.
    const float limit = std::min(45 * (sun ? lifeTime / 0.625f : lifeTime), 45.0f);
    return heading + std::clamp(d, -limit, limit) * (sun ? 4.0f : 2.0f) * dt;
}

void UIButterflyEffect::OnCreate() {
    image = Get<Image>();
}

void UIButterflyEffect::SetImageAlpha(float alpha) {
    if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

// The pixels of `pos` are divided by the canvas scale: at scale 2, a start of (300, 400) becomes
// (150, 200) and the goal lies at height 600, between 50 and 325 across. Activation comes last
// because a reused node still holds the faded end of its previous flight.
void UIButterflyEffect::PerformEffect(Vec2 pos, float rotZ, const ButterflySprite& butterfly) {
    const float s = CanvasScale(GetNode());
    lifeTime = 0;
    GetNode().SetAnchoredPosition(pos / s);
    des = {Random::Effects().Range(100.0f, 650.0f) / s, (pos.y + 800) / s};
    GetNode().SetLocalEulerAngles({0, 0, rotZ});
    GetNode().SetLocalScale(0);
    SetImageAlpha(1);
    fly = butterfly;
    GetNode().SetActive(true);
}

void UIButterflyEffect::OnUpdate() {
    const float dt = Time::Delta();
    Node& node = GetNode();
    // Going inactive is what lets Match pick this butterfly again.
    if (lifeTime >= 2) return node.SetActive(false);
    if (image) {
        const Sprite* frames[] = {&fly.fly1, &fly.fly2, &fly.fly3, &fly.fly4, &fly.fly5};
        image->SetSprite(*frames[WingFrame(lifeTime, false)]);
    }
    const Vec2 at = node.AnchoredPosition();
    const float heading = SteerHeading(node.LocalEulerAngles().z, at, des, lifeTime, dt, false);
    node.SetLocalEulerAngles({0, 0, heading});
    const float h = heading / kDegrees;
    // Headings count counter-clockwise from up, hence (-sin, cos): 90 degrees moves it to the
    // left. The speed is 400 canvas units a second.
    node.SetAnchoredPosition(at + Vec2(-std::sin(h), std::cos(h)) * 400.0f * dt);
    node.SetLocalScale(std::min(lifeTime / 0.3f, 1.0f));
    // Opaque for the first second, then fading over the next: at age 1.5 the alpha is 0.5.
    SetImageAlpha(std::clamp(2 - lifeTime, 0.0f, 1.0f));
    // The age moves on last, so the first update after PerformEffect draws age 0, at scale 0.
    lifeTime += dt;
}

void UIButterflyEffectPool::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("butterflyTemplate", butterflyTemplate);
    f.Optional("butterflys", butterflys);
}

void UIButterflyEffectPool::OnStart() {
    instance = Get<UIButterflyEffectPool>();
    // Idle butterflies are inactive, so the search has to include them for those placed in the
    // scene to join the pool.
    lsButterfly = GetNode().GetAllInChildren<UIButterflyEffect>(Search::IncludeInactive);
}

Ref<UIButterflyEffect> UIButterflyEffectPool::CreateNewButterfly() {
    const Ref<Node> copy = Clone(*butterflyTemplate, &GetNode(), Activation::Inactive);
    const Ref<UIButterflyEffect> butterfly = copy->GetOrAdd<UIButterflyEffect>();
    lsButterfly.push_back(butterfly);
    return butterfly;
}

void UIButterflyEffectPool::Match(Vec2 pos) {
    if (butterflys.empty()) return;
    RandomStream& random = Random::Effects();
    // The upper bound is left out, so n is 2 or 3 and stays within the three rows of `headings`.
    const int n = random.Range(2, 4);
    // The free ones are gathered before any is started, because CreateNewButterfly appends to
    // lsButterfly and would upset a walk over it.
    std::vector<Ref<UIButterflyEffect>> free;
    for (const Ref<UIButterflyEffect>& each : lsButterfly) {
        if (each && !each->GetNode().IsActiveSelf()) free.push_back(each);
    }
    const ButterflySprite& look = butterflys[random.Index(butterflys.size())];
    // One range for each butterfly of the burst, which spreads them: the first leans left, the
    // second right, and a third goes nearly straight up.
    const float headings[3][2] = {{15, 45}, {-45, -15}, {-15, 15}};
    for (int i = 0; i < n; ++i) {
        const Ref<UIButterflyEffect> butterfly =
            i < static_cast<int>(free.size()) ? free[size_t(i)] : CreateNewButterfly();
        butterfly->PerformEffect(pos, random.Range(headings[i][0], headings[i][1]), look);
    }
}

void UISunButterflyEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("sprites", sprites);
}

void UISunButterflyEffect::OnCreate() {
    image = Get<Image>();
    // WingFrame returns 0 to 2 for the sun kind, so exactly three slots keep its index in range,
    // however many sprites were set.
    sprites.resize(3);
}

void UISunButterflyEffect::SetImageAlpha(float alpha) {
    if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void UISunButterflyEffect::PerformEffect(Vec2 pos) {
    const float s = CanvasScale(GetNode());
    lifeTime = 0;
    GetNode().SetAnchoredPosition(pos / s);
    des = {Random::Effects().Range(100.0f, 650.0f) / s, (pos.y + 400) / s};
    GetNode().SetLocalEulerAngles({0, 0, Random::Effects().Range(-90.0f, 90.0f)});
    GetNode().SetLocalScale(0);
    SetImageAlpha(1);
    GetNode().SetActive(true);
}

void UISunButterflyEffect::OnUpdate() {
    const float dt = Time::Delta();
    Node& node = GetNode();
    if (lifeTime >= 1.25f) return node.SetActive(false);
    if (image) image->SetSprite(sprites[size_t(WingFrame(lifeTime, true))]);
    const Vec2 at = node.AnchoredPosition();
    const float heading = SteerHeading(node.LocalEulerAngles().z, at, des, lifeTime, dt, true);
    node.SetLocalEulerAngles({0, 0, heading});
    const float h = heading / kDegrees;
    node.SetAnchoredPosition(at + Vec2(-std::sin(h), std::cos(h)) * 100.0f * dt);
    node.SetLocalScale(std::min(4 * lifeTime, 1.0f));
    // Fades over the last quarter second only: at age 1.125 the alpha is 0.5.
    SetImageAlpha(std::clamp((1.25f - lifeTime) * 4, 0.0f, 1.0f));
    lifeTime += dt;
}

void UISunButterflyEffectPool::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("sunTemplate", sunTemplate);
}

void UISunButterflyEffectPool::OnStart() {
    instance = Get<UISunButterflyEffectPool>();
    lsSunButterfly = GetNode().GetAllInChildren<UISunButterflyEffect>(Search::IncludeInactive);
}

Ref<UISunButterflyEffect> UISunButterflyEffectPool::CreateNewSunButterfly() {
    const Ref<Node> copy = Clone(*sunTemplate, &GetNode(), Activation::Inactive);
    const Ref<UISunButterflyEffect> butterfly = copy->GetOrAdd<UISunButterflyEffect>();
    lsSunButterfly.push_back(butterfly);
    return butterfly;
}

void UISunButterflyEffectPool::Match(Vec2 pos) {
    const int count = Random::Effects().Range(7, 11);
    // The scan goes forward only, as whatever it has passed was busy or has just been taken. A
    // clone made in the loop joins the end of the list already playing, so the next round steps
    // over it.
    size_t next = 0;
    for (int i = 0; i < count; ++i) {
        while (next < lsSunButterfly.size() && lsSunButterfly[next]->GetNode().IsActiveSelf()) ++next;
        const Ref<UISunButterflyEffect> butterfly =
            next < lsSunButterfly.size() ? lsSunButterfly[next++] : CreateNewSunButterfly();
        butterfly->PerformEffect(pos);
    }
}

} // namespace Match3::Butterfly
