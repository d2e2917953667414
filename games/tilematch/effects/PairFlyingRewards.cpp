/*
 * Flies batches of stars to an icon and flashes matched faces, both with clones of a template node
 * that are reused once inactive. AnimateStar cuts a batch into shares and staggers the launches;
 * Launch flies one pooled object for each share, and the landing adds that share to the manager's
 * stars. Independently of the landings, a timer lowers waitForAnim once for the batch. Match runs
 * on OnTileMatchingStart and takes an image through one tween sequence before it is free again.
 */
#include "games/tilematch/effects/PairFlyingRewards.h"

#include <algorithm>

#include "app/shell/flying/IconFlight.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/rules/PairViews.h"

namespace Ziriz2 {

REGISTER_CLASS(UIObjectFlyingAnimation);
REGISTER_CLASS(UITileMatchSprite);

namespace {

const MatchGameConfig& Config() {
    // Default settings serve while there is no MatchGameConfig instance, so callers can use the
    // reference without a check.
    static const MatchGameConfig fallback;
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return config ? *config : fallback;
}

Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

} // namespace

void UIObjectFlyingAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("animationType", animationType);
    f.Required("objectTemplate", objectTemplate);
    f.Optional("container", container);
    f.Optional("icon", icon);
    f.Optional("curvePoint", curvePoint);
    f.Optional("amountToPool", amountToPool);
}

void UIObjectFlyingAnimation::OnStart() {
    if (objectTemplate) objectTemplate->SetActive(false);
    AddObjectsToPool(amountToPool);
}

void UIObjectFlyingAnimation::AddObjectsToPool(int amountToCreate) {
    const Ref<Node> parent = container ? container : Ref<Node>(&GetNode());
    for (int i = 0; i < amountToCreate; ++i) {
        // Clones start inactive, which is what marks them as free for GetPooledObject.
        pooledObjects.push_back(Clone(*objectTemplate, parent, Activation::Inactive));
    }
}

// Nothing marks the returned object as taken: it counts as free until something activates it.
// Start its flight before asking again, or the same object may come back.
Ref<Node> UIObjectFlyingAnimation::GetPooledObject() {
    for (const Ref<Node>& object : pooledObjects) {
        if (object && !object->IsActiveSelf()) return object;
    }
    // Every object flies for an earlier batch: this launch gets one of its own rather than losing its share.
    AddObjectsToPool(1);
    return pooledObjects.back();
}

void UIObjectFlyingAnimation::AnimateStar(Vec3 startPos, Vec3 endPos, int amount) {
    const MatchGameConfig& config = Config();
    startPos.z = endPos.z;
    const std::vector<int> shares = FlyingShares(amount, config.maxStarAnimAmount);
    // The win waits for the batch until its flight time after the last launch, also for a batch worth nothing.
    const float endDelay = animationType == AnimationType::Explode ? 1.5f : 0.0f;
    // Captured by value, because the last launch's delay runs it after this call has returned.
    // With a starAnimSpeed of 0.5 a Linear batch waits 0.5 seconds after its last launch, an
    // Explode batch 2.0.
    const auto release = [this, seconds = config.starAnimSpeed + endDelay] {
        Tween::Delay(this, seconds, [] {
            if (const Ref<GameManager> manager = Manager()) --manager->waitForAnim;
        }).Unscaled();
    };
    if (shares.empty()) release();
    for (size_t i = 0; i < shares.size(); ++i) {
        const int share = shares[i];
        const bool last = i + 1 == shares.size();
        // With a starAnimSpace of 0.1, three shares leave at 0, 0.1 and 0.2 seconds, and the third
        // starts the release timer.
        Tween::Delay(this, config.starAnimSpace * static_cast<float>(i),
                     [this, startPos, endPos, share, last, release] {
                         Launch(startPos, endPos, share);
                         if (last) release();
                     })
            .Scaled();
    }
}

void UIObjectFlyingAnimation::Launch(Vec3 startPos, Vec3 endPos, int share) {
    const Ref<Node> object = GetPooledObject();
    IconFlight flight{.from = startPos, .to = endPos, .seconds = Config().starAnimSpeed, .targetIcon = icon};
    if (animationType == AnimationType::Explode) {
        // These draws advance the Rules stream, so adding or dropping one shifts whatever is drawn
        // from it later.
        RandomStream& random = Random::Rules();
        flight.scatterTo = startPos + Vec3(random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f), 0);
    } else {
        // Without a curve point the flight passes the midpoint, which lies on the straight line
        // between both ends.
        flight.through = curvePoint ? curvePoint->Position() : (startPos + endPos) * 0.5f;
    }
    // The share counts on landing, not at launch. StarAnimEnd goes out even when there is no
    // manager to credit.
    FlyIcon(*this, object, flight, [share] {
        if (const Ref<GameManager> manager = Manager()) manager->star += share;
        GameBroker::Notify("StarAnimEnd");
    });
}

void UITileMatchSprite::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("imageTemplate", imageTemplate);
}

void UITileMatchSprite::OnCreate() {
    if (imageTemplate) imageTemplate->SetActive(false);
}

void UITileMatchSprite::OnEnable() {
    GameEventController::OnTileMatchingStart.Add(this, &UITileMatchSprite::Match);
}

void UITileMatchSprite::OnDisable() {
    GameEventController::OnTileMatchingStart.Remove(this);
}

Ref<Node> UITileMatchSprite::CreateNewImage() {
    const Ref<Node> image = Clone(*imageTemplate, &GetNode(), Activation::Inactive);
    imageList.push_back(image);
    return image;
}

void UITileMatchSprite::Match(Vec3 pos, Sprite sprite) {
    Ref<Node> image;
    for (const Ref<Node>& each : imageList) {
        if (each && !each->IsActiveSelf()) {
            image = each;
            break;
        }
    }
    if (!image) image = CreateNewImage();
    image->SetPosition(Canvas::ScreenToWorld(*image, Vec2(pos)));
    // An image without a face shows nothing but stays in use for the flash's time, as one with a face does.
    if (const Ref<Image> picture = image->Get<Image>()) {
        picture->SetSprite(sprite);
        // The last flash left the image at alpha 0, so the colour has to be set anew.
        picture->SetColor({1, 1, 1, sprite ? 1.0f : 0.0f});
    }
    image->SetAsLastSibling();
    image->SetLocalScale(0);
    image->SetActive(true);
    // The image grows for 0.8 seconds, fades for 0.2 and waits 1 more, so it is free again after 2
    // seconds; a pair met sooner takes another image.
    Tween::Sequence(this)
        .Then(Tween::Scale(image, 0.8f, 0.8f))
        .Then(Tween::Fade(image, 0, 0.2f))
        .With(Tween::Scale(image, 1.0f, 0.2f))
        .ThenWait(1)
        .OnComplete(this, [image] { image->SetActive(false); });
}

} // namespace Ziriz2
