/*
 * Flies batches of pooled icons to a target and pays out as they land. Starting a batch reserves
 * its icons, splits the money and gives each icon a delayed pop and flight; each flight ends in a
 * landing, and the last icon to shrink away closes the batch. Batches may overlap, since each
 * keeps its own shared record while the icon pool, the count of running batches and the sound
 * clock are common. A stop raises a generation number, which makes landings of older batches do
 * nothing.
 */
#include "games/colourchain/fx/UIObjectFlyingAnimation.h"

#include <algorithm>
#include <cmath>

#include "app/shell/counters/CashTextIncreaseAnim.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/fx/FxRules.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/sound/SoundManager.h"

namespace ZMR {

namespace {

constexpr int MaxIcons = 30;
constexpr float PopSeconds = 0.2f;
constexpr float FlightSeconds = 0.8f;
constexpr float ShrinkSeconds = 0.2f;

} // namespace

// The record of one start, held by shared pointer in the callbacks of its icons, so it lives until
// the last of them is gone.
struct UIObjectFlyingAnimation::Batch {
    std::vector<Ref<Node>> icons;
    std::vector<float> values;
    bool addToResult = false;
    std::function<void()> onComplete;
    std::function<void(float)> onStarHit;
    // Counts icons that have finished shrinking, not those that have just touched the target.
    size_t landed = 0;
    // The component's generation when the batch began; once the two differ, the batch has been
    // stopped.
    int generation = 0;
};

REGISTER_CLASS(UIObjectFlyingAnimation);

void UIObjectFlyingAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("animationType", animationType);
    f.Required("objectPrefab", objectPrefab);
    f.Required("container", container);
    f.Optional("targetIcon", targetIcon);
    f.Optional("icon", icon);
    f.Optional("curvePoint", curvePoint);
    f.Optional("cashTextAnimPrefab", cashTextAnimPrefab);
    f.Optional("finishParticle", finishParticle);
    f.Optional("amountToPool", amountToPool);
}

void UIObjectFlyingAnimation::OnStart() {
    AddObjectsToPool(amountToPool);
}

Ref<Node> UIObjectFlyingAnimation::Create() {
    const Ref<Node> copy =
        objectPrefab.Instantiate(container ? container : Ref<Node>(&GetNode()), Activation::Inactive);
    // The new copy joins the pool at once, so a pool that runs short grows and later batches reuse
    // the copy.
    pooledObjects.push_back(copy);
    return copy;
}

void UIObjectFlyingAnimation::AddObjectsToPool(int amountToCreate) {
    for (int i = 0; i < amountToCreate; ++i) Create();
}

void UIObjectFlyingAnimation::AnimateStar(Vec3 startPos, Vec3 endPos, bool addToResult, int amount,
                                          const Ref<Node>& parentContainer, float targetScale, float totalMoneyValue,
                                          std::function<void()> onComplete, std::function<void(float)> onStarHit) {
    ++activeAnimationCount;
    // An amount of 0 or less still flies one icon, so the completion callback has a landing to
    // hang on.
    const int n = std::clamp(amount, 1, MaxIcons);
    auto batch = std::make_shared<Batch>();
    batch->addToResult = addToResult;
    batch->onComplete = std::move(onComplete);
    batch->onStarHit = std::move(onStarHit);
    batch->generation = generation;
    // Must come before the search below, which calls into each entry without testing it for empty.
    std::erase_if(pooledObjects, [](const Ref<Node>& copy) { return !copy; });
    for (int i = 0; i < n; ++i) {
        const auto free = std::ranges::find_if(pooledObjects, [&](const Ref<Node>& copy) {
            return !copy->IsActiveSelf() && std::ranges::find(batch->icons, copy) == batch->icons.end();
        });
        const Ref<Node> copy = free != pooledObjects.end() ? *free : Create();
        if (parentContainer) copy->SetParent(parentContainer);
        // Switching the icon on reserves it: while it waits its turn at scale 0 it can't be seen,
        // yet another batch won't take it.
        copy->SetActive(true);
        copy->SetPosition(startPos);
        copy->SetLocalScale(0.0f);
        batch->icons.push_back(copy);
    }
    batch->values = MoneyShares(totalMoneyValue, n);

    // One after another, 0.05 s apart (a single icon leaves after 0.01 s); each pops for 0.2 s and flies for 0.8 s.
    const float interval = n >= 2 ? 0.05f : 0.01f;
    // Without a curve point the bend is the midpoint, so the path has no sideways bow.
    const Vec3 bend = curvePoint ? curvePoint->Position() : (startPos + endPos) / 2.0f;
    for (size_t i = 0; i < batch->icons.size(); ++i) {
        const Ref<Node> copy = batch->icons[i];
        const Ref<UIObjectFlyingAnimation> self(this);
        // In a batch of ten, icon 9 waits 0.45 s, flies after its pop at 0.65 s and lands at about
        // 1.45 s.
        Tween::Delay(copy, interval * static_cast<float>(i),
                     [self, batch, i, copy, startPos, endPos, bend, targetScale] {
                         if (!self) return;
                         copy->SetPosition(startPos);
                         copy->SetLocalScale(0.0f);
                         Tween flight = Tween::Sequence(copy).Then(Tween::Scale(copy, targetScale, PopSeconds));
                         if (self->animationType == AnimationType::Explode) {
                             flight.Then(Tween::Move(copy, endPos, FlightSeconds).Ease(Ease::InBack));
                         } else {
                             flight.Then(Tween::Path(copy, {bend, endPos}, FlightSeconds).Ease(Ease::InQuart));
                         }
                         flight.OnComplete(copy, [self, batch, i] {
                             if (self) self->Land(batch, i);
                         });
                     });
    }
}

void UIObjectFlyingAnimation::Land(const std::shared_ptr<Batch>& batch, size_t i) {
    // A landing from a stopped batch must not pay money, ring or call back.
    if (batch->generation != generation) return;
    const float now = Time::Now();
    // Icons land about 0.05 s apart, so roughly every third landing rings: at 0, 0.15 and 0.30 s.
    // The clock is shared by overlapping batches.
    if (now - lastStarSoundTime > STAR_SOUND_COOLDOWN) {
        SoundManager::PlayOneShot("sfx_singlemoneycountwithcoin");
        lastStarSoundTime = now;
    }
    if (icon) {
        // Landings come faster than the 0.2 s bounce lasts; killing the old bounce and resetting
        // to 1 keeps the icon from starting at a half-grown size.
        Tween::Kill(icon);
        icon->SetLocalScale(1.0f);
        Tween::Sequence(icon).Then(Tween::Scale(icon, 1.2f, 0.1f)).Then(Tween::Scale(icon, 1.0f, 0.1f));
    }
    const float value = i < batch->values.size() ? batch->values[i] : 0;
    GameController* game = GameController::Ins();
    // The money is added before the hit callback and the refresh of the display below, so the
    // refresh comes after the new sum is in.
    if (batch->addToResult && game) game->AddMoney(value);
    if (batch->onStarHit) batch->onStarHit(value);
    if (cashTextAnimPrefab && targetIcon) {
        const Ref<Node> text = cashTextAnimPrefab.Instantiate(targetIcon);
        if (const Ref<CashTextIncreaseAnim> anim = text->Get<CashTextIncreaseAnim>()) {
            // The floating text shows whole money: a fractional share is cut towards zero here,
            // while the full value was paid.
            anim->SetValue(static_cast<int>(value));
            anim->AnimUIText();
        }
    }
    if (game) game->UpdateMoneyUI();
    if (finishParticle) finishParticle->Play();
    const Ref<Node> copy = batch->icons[i];
    const Ref<UIObjectFlyingAnimation> self(this);
    Tween::Scale(copy, 0.0f, ShrinkSeconds).OnComplete(copy, [self, batch, copy] {
        copy->SetActive(false);
        // A stop during the shrink has already zeroed the running count, so this batch must
        // neither lower it again nor call back.
        if (!self || batch->generation != self->generation) return;
        if (++batch->landed < batch->icons.size()) return;
        // Lowered before the callback, so a callback that asks whether anything still flies no
        // longer counts this batch.
        self->activeAnimationCount = std::max(0, self->activeAnimationCount - 1);
        if (batch->onComplete) batch->onComplete();
    });
}

void UIObjectFlyingAnimation::StopAll() {
    // Raised before the icons are touched. The completion callbacks of the stopped batches are
    // dropped, not run early.
    ++generation;
    activeAnimationCount = 0;
    for (const Ref<Node>& copy : pooledObjects) {
        if (!copy) continue;
        Tween::Kill(copy);
        copy->SetActive(false);
    }
}

} // namespace ZMR
