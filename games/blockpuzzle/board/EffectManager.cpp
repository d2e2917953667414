#include "games/blockpuzzle/board/EffectManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/effects/BoardGlow.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/rules/Bezier.h"
#include "games/blockpuzzle/screens/TQCanvasTop.h"

namespace tevrinquass {

REGISTER_CLASS(EffectManager);

void EffectManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("moneyIntro", moneyIntro);
    f.Optional("moneyIntroText", moneyIntroText);
    f.Optional("targetIntro", targetIntro);
    f.Optional("targetIntroTitle", targetIntroTitle);
    f.Optional("targetIntroText", targetIntroText);
    f.Optional("flashes", flashes);
    f.Optional("confetti", confetti);
    f.Optional("minX", minX);
    f.Optional("maxX", maxX);
    f.Optional("minY", minY);
    f.Optional("maxY", maxY);
}

void EffectManager::OnCreate() {
    instance = this;
    if (moneyIntro) moneyIntro->SetActive(false);
    if (targetIntro) targetIntro->SetActive(false);
    for (const Ref<Node>& node : flashes) node->SetActive(false);
    for (const Ref<Node>& node : confetti) node->SetActive(false);
}

void EffectManager::HightLightBoard(bool isCombo) {
    if (const Ref<BoardGlow> glow = BoardGlow::Ins()) glow->HightLightBoard(isCombo);
}

void EffectManager::StartComboBoard() {
    if (const Ref<BoardGlow> glow = BoardGlow::Ins()) glow->StartComboBoard();
}

void EffectManager::EndComboBoard() {
    if (const Ref<BoardGlow> glow = BoardGlow::Ins()) glow->EndComboBoard();
}

void EffectManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void EffectManager::EnableMilestone(bool enable) {
    if (!moneyIntro) return;
    Tween::Kill(moneyIntro);
    moneyIntro->SetActive(enable);
}

void EffectManager::UpdateMilestone() {
    if (const Ref<StreakViewController> tier = StreakViewController::Ins()) tier->UpdateCurrentTierUI(true);
}

Tween EffectManager::PlayAnimMoveMilestone() {
    const Ref<StreakViewController> tier = StreakViewController::Ins();
    if (!tier) {
        Log::Info("StreakView null !!!!!");
        return Tween::Sequence(this);
    }
    tier->UpdateCurrentTierUI(true);
    return Tween::PunchScale(tier->GetNode(), {0.12f, 0.12f, 0}, 0.4f);
}

Tween EffectManager::PlayAnimMoneyAdventure() {
    Tween sequence = Tween::Sequence(this);
    const MilestoneData* rung = StreakProperty::GetCurrentMilestonData();
    if (!moneyIntro || !rung) return sequence;
    const Ref<Node> panel = moneyIntro;
    Tween::Kill(panel);
    if (moneyIntroText) moneyIntroText->SetText("$" + Utility::FormatNumberWithoutPostFix(rung->Money, ','));
    panel->SetActive(true);
    panel->SetLocalScale(0);
    return sequence.Then(Tween::Scale(panel, 1.0f, 0.35f).Ease(Ease::OutBack))
        .ThenWait(TimeWwaitAnimMoneyAdventure - 0.65f)
        .Then(Tween::Scale(panel, 0.0f, 0.3f).Ease(Ease::InBack))
        .ThenCall(this, [panel] { panel->SetActive(false); });
}

void EffectManager::PlayAnimStartTarget(const TargetData* targetData) {
    if (!targetIntro) return;
    const Ref<Node> intro = targetIntro;
    Tween::Kill(intro);
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (!targetData || !game || game->PlayMode == PlayMode::Classic) return intro->SetActive(false);
    const bool score = targetData->TargetType == static_cast<int>(TargetType::Score);
    if (targetIntroTitle) targetIntroTitle->SetTerm(score ? "TXT_TQ_TARGET_SCORE" : "TXT_TQ_TARGET_GEMS");
    if (targetIntroText) {
        int gems = 0;
        for (const GoalItemEntry& entry : targetData->goalItems) gems += entry.count;
        targetIntroText->SetText(Utility::FormatNumber(score ? targetData->score : gems));
    }
    intro->SetActive(true);
    intro->SetLocalPosition({0, 0, 0});
    intro->SetLocalScale(0);
    const Ref<ScoreManager> scores = ScoreManager::Ins();
    Tween::Sequence(intro)
        .Then(Tween::Scale(intro, 1.0f, 0.3f).Ease(Ease::OutSine))
        .ThenWait(0.9f)
        .ThenCall(intro, [intro, scores] {
            const Ref<Node> place = scores ? scores->TargetPlace() : Ref<Node>();
            if (!place) return;
            // Down to a dip, then up to the score panel, growing a little on the way.
            const Vec3 end = Canvas::MatchPosition(*place, *intro);
            const Vec3 start = intro->Position();
            const Vec3 dip = (start + end) / 2.0f - Vec3{0, 7 * glm::length(end - start) / 100, 0};
            Tween::Sequence(intro)
                .Then(Tween::Move(intro, dip, 0.27f).Ease(Ease::OutQuad))
                .Then(Tween::Move(intro, end, 0.33f).Ease(Ease::InBack))
                .With(Tween::Scale(intro, 0.3f, 0.33f).Ease(Ease::InQuad))
                .ThenCall(intro, [intro] { intro->SetActive(false); });
        });
}

void EffectManager::WinAdventure(const TargetData& targetData) {
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->PlayAnimVictory();
    for (int i = 0; i < bursts; ++i) {
        Tween::Delay(this, 0.2f + 0.3f * static_cast<float>(i), [this, i] {
            SpawnBurst(flashes, i);
            SpawnBurst(confetti, i);
        }).Unscaled();
    }
    Tween::Delay(this, victoryEffectSeconds + 0.3f, [targetData] {
        if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->PlayWellDone(targetData);
    }).Unscaled();
}

Ref<Node> EffectManager::SpawnImage(const char* name, const Sprite& sprite, const Node& space, Vec3 position, Vec2 size,
                                    bool sliced) {
    const Ref<Node> node = Node::Create(name, GetNode());
    node->SetSize(size);
    node->SetPosition(Canvas::ScreenToWorld(*node, Canvas::WorldToScreen(space, position)));
    const Ref<Image> image = node->Add<Image>();
    image->SetSprite(sprite);
    if (sliced) image->SetType(Image::Type::Sliced);
    // Gone 2 s later in real time, whatever the game's time scale.
    Tween::Delay(node, 2, [node] { node->Destroy(); }).Unscaled();
    return node;
}

void EffectManager::PlayAnimGoalItemFly(Vec3 position, GoalItemType goalItemType, const Ref<GoalItemView>& target,
                                        int newCount) {
    if (!target) return;
    const TileGoalItem* item = TevrinQuassConfig::Ins()->TileColorConfig->GoalItemOf(goalItemType);
    if (!item) return target->SetCount(newCount);
    const Ref<Node> gem = Node::Create("GemFly", GetNode());
    gem->SetSize(Vec2(96, 96));
    gem->Add<Image>()->SetSprite(item->Icon);
    gem->SetPosition(position);
    gem->SetLocalScale(0);
    // World units: the dip is 3 down and 2 to the side that the gem started on.
    const float side = gem->AnchoredPosition().x < 0 ? -2.0f : 2.0f;
    const Vec3 p0 = position;
    const Vec3 p3 = target->GetNode().Position();
    const Vec3 p1 = p0 + Vec3(side, -3, 0);
    const Vec3 p2 = (p0 + p3) * 0.5f + Vec3(side, -3, 0);
    const auto fly = [gem, p0, p1, p2, p3](float e) {
        const Vec3 at = CalculateBezier(p0, p1, p2, p3, e);
        gem->SetPosition(at);
        const Vec3 d = CalculateBezier(p0, p1, p2, p3, std::min(e + 0.01f, 1.0f)) - at;
        if (glm::dot(d, d) > 0.0001f) {
            const float angle = std::clamp(glm::degrees(std::atan2(d.y, d.x)), -45.0f, 45.0f);
            gem->SetLocalRotation(glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)));
        }
        const float c = std::clamp(e, 0.0f, 1.0f);
        gem->SetLocalScale(1 - 0.3f * (3 * c * c - 2 * c * c * c));
    };
    Tween::Sequence(gem)
        .Then(Tween::Scale(gem, 1, 0.15f).Ease(Ease::OutBack))
        .ThenWait(0.1f)
        .Then(Tween::Float(gem, 0, 1, 0.6f, fly).Ease(Ease::InCubic))
        .ThenCall(App, [gem, target, newCount] {
            if (target) target->SetCount(newCount);
            gem->Destroy();
        });
}

void EffectManager::RequireBreakTile(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size) {
    const Ref<Node> node = SpawnImage("BreakTile", sprite, space, position, size, false);
    const Vec3 start = node->LocalPosition();
    const float side = Random::Effects().Range(-160.0f, 160.0f);
    Tween::Sequence(node)
        .Then(Tween::LocalMove(node, start + Vec3{side * 0.4f, 140, 0}, 0.25f).Ease(Ease::OutQuad))
        .Then(Tween::LocalMove(node, start + Vec3{side, -1400, 0}, 0.9f).Ease(Ease::InQuad))
        .Unscaled();
    Tween::LocalRotate(node, {0, 0, side > 0 ? -240.0f : 240.0f}, 1.15f).Unscaled();
    Tween::Sequence(node).ThenWait(0.6f).Then(Tween::Fade(node->Get<Image>(), 0, 0.5f)).Unscaled();
}

void EffectManager::PlayLineClear(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size, bool vertical) {
    const Ref<Node> node = SpawnImage(vertical ? "ColumnClear" : "RowClear", sprite, space, position, size, true);
    const Vec3 grown = vertical ? Vec3{1.35f, 1.05f, 1} : Vec3{1.05f, 1.35f, 1};
    Tween::Scale(node, grown, 0.35f).Ease(Ease::OutQuad).Unscaled();
    Tween::Fade(node->Get<Image>(), 0, 0.45f).Ease(Ease::InQuad).Unscaled();
}

void EffectManager::PlayRowClearEffect(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size) {
    PlayLineClear(sprite, space, position, size, false);
}

void EffectManager::PlayColumnClearEffect(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size) {
    PlayLineClear(sprite, space, position, size, true);
}

void EffectManager::SpawnBurst(const std::vector<Ref<Node>>& pool, int index) {
    if (pool.empty()) return;
    // Either of the two looks, at a random place over the board.
    const Ref<Node>& node =
        pool[(static_cast<size_t>(index) * 2 + static_cast<size_t>(Random::Effects().Range(0, 2))) % pool.size()];
    node->SetActive(false);
    node->SetLocalPosition({Random::Effects().Range(minX, maxX), Random::Effects().Range(minY, maxY), 0});
    node->SetActive(true);
    if (const Ref<Particles> particles = node->Get<Particles>()) particles->Play();
    Tween::Kill(node);
    node->SetLocalScale(0.6f);
    Tween::Scale(node, 1.0f, 0.3f).Ease(Ease::OutQuad).Unscaled();
    Tween::Delay(node, 2, [node] { node->SetActive(false); }).Unscaled();
}

} // namespace tevrinquass
