/*
 * Shows one item at full size with a buy button for each piece, and plays out purchases. SetParams
 * stores the item, and OnShow then builds the picture and buttons and offers the tutorial a
 * target. A bought piece sends stars from the cash icon to its button and then tints its image.
 * When the item becomes unlocked, a delayed celebration follows the last tint. Hiding cancels a
 * pending celebration and stops the effects that run outside the popup.
 */
#include "app/features/collection/UICollectionItemPopup.h"

#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/CollectionTutorial.h"
#include "app/features/collection/PieceImage.h"
#include "app/features/collection/UICollectionPiece.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "engine/motion/Animator.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/feedback/SoundyPlayer.h"

namespace Feature::Collection {
namespace {

constexpr int FlyingStars = 10;
constexpr float FlightSeconds = 1.5f;
constexpr float FadeSeconds = 0.5f;
constexpr float PauseBeforeCelebration = 0.5f;
constexpr float SparkleLift = 50;

// Stopped first so that a sound still playing begins again; a sound missing from the layout is
// simply skipped.
void Restart(const Ref<zelto::SoundyPlayer>& sound) {
    if (!sound) return;
    sound->Stop();
    sound->Play();
}

} // namespace

REGISTER_CLASS(UICollectionItemPopup);

Ref<UICollectionItemPopup> UICollectionItemPopup::Show(const CollectionGroup& group, const CollectionItem& item) {
    return ShowWithParamsAndMethod<UICollectionItemPopup>("CollectionItemPopup", zelto::PopupShowMethod::NO_QUEUE,
                                                          group, item);
}

// Must run before OnShow, because Init reads both pointers. They are kept for the popup's life, so
// the data must outlive it.
void UICollectionItemPopup::SetParams(const CollectionGroup& itsGroup, const CollectionItem& shown) {
    group = &itsGroup;
    item = &shown;
}

void UICollectionItemPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("uiCustomCurrency", uiCustomCurrency);
    f.Required("itemPiecePrefab", itemPiecePrefab);
    f.Required("itemContainer", itemContainer);
    f.Required("stage", stage);
    f.Required("buyPieceContainer", buyPieceContainer);
    f.Required("pieceContainer", pieceContainer);
    f.Optional("autoCenter", autoCenter);
    f.Required("nameImage", nameImage);
    f.Required("nameText", nameText);
    f.Optional("hintText", hintText);
    f.Optional("unlockColor", unlockColor);
    f.Optional("lockColor", lockColor);
    f.Required("cashImage", cashImage);
    f.Optional("objectFlyingAnimation", objectFlyingAnimation);
    f.Optional("animator", animator);
    f.Optional("glowParticle", glowParticle);
    f.Optional("starParticle", starParticle);
    f.Optional("sparkParticle", sparkParticle);
    f.Optional("frontParticles", frontParticles);
    f.Optional("backParticles", backParticles);
    f.Optional("coinSfx", coinSfx);
    f.Optional("boughtPieceSfx", boughtPieceSfx);
}

void UICollectionItemPopup::OnShow() {
    BasePopup::OnShow();
    // Comes first because it creates the buttons among which the tutorial looks for its target.
    Init();
    CollectionManager::Ins()->onItemUnlocked.Add(this, &UICollectionItemPopup::OnItemUnlocked);
    StartRoutine(this, CollectionTutorial::FocusAtEndOfFrame([this] {
                     const Ref<UICollectionPiece> piece = GetFirstBuyablePiece();
                     return piece ? piece->TutorialTarget() : NodeRef();
                 }));
}

void UICollectionItemPopup::OnWillHide() {
    BasePopup::OnWillHide();
    // A celebration still pending would start its fireworks after the hide that stops them, and they would never end.
    celebration.Kill();
    // Limited to targets inside this popup, so that a step pointing elsewhere goes on.
    CollectionTutorial::Ins()->NotifyCloseStepIfTargetInside(GetNode());
}

void UICollectionItemPopup::OnHide() {
    BasePopup::OnHide();
    // These belong to a shared controller and would otherwise play on after the popup is gone.
    FadeLoadingController::StopFireworkEffect();
    FadeLoadingController::ToggleConfettiRain(false);
}

void UICollectionItemPopup::Init() {
    // Without a title sprite the image from the layout stays.
    if (item->titleSprite) nameImage->SetSprite(item->titleSprite);
    nameText->SetText(Terms::Get(item->name));
    for (const CollectionPiece& piece : item->pieces) AddPiece(piece);
    PlaceStage();

    const CollectionManager& collection = *CollectionManager::Ins();
    if (sparkParticle) sparkParticle->SetActive(false);
    // An item that was complete before opening goes straight to its unlocked look, with no
    // fireworks; the spark switched off above comes on again here.
    if (collection.IsItemUnlocked(group->id, item->id)) ShowUnlocked("Unlocked");
    // One owned piece is enough for the decoration.
    ShowDecoration(collection.GetBoughtPieceCount(group->id, item->id) > 0);
}

void UICollectionItemPopup::AddPiece(const CollectionPiece& piece) {
    const Ref<Image> image = AddPieceImage(piece, *pieceContainer);
    image->SetColor(CollectionManager::Ins()->IsPieceBought(group->id, item->id, piece.id) ? unlockColor : lockColor);

    const Ref<UICollectionPiece> button = itemPiecePrefab.Instantiate(buyPieceContainer);
    button->SetData(group->id, item->id, piece);
    // Ties the button to its own image, so a purchase tints the right piece.
    button->onPieceBought.Add(this, [this, button, image] { DoUnlockTransition(*button, image); });
    button->onPieceNotEnoughMoney.Add(this, &UICollectionItemPopup::DoNotEnoughtMoneyAnimation);
    pieces.push_back(button);
}

void UICollectionItemPopup::PlaceStage() {
    const Vec2 picture = item->PictureSize();
    // Centring leaves equal space above and below: a picture 600 high in a container of 1000 gives
    // 200. Otherwise the item's own position is used.
    const float y = autoCenter ? (itemContainer->Size().y - picture.y) / 2 : item->stagePosition.y;
    stage->SetAnchoredPosition({item->stagePosition.x, y});
    if (!sparkParticle) return;
    // Divided by the node's scale, which would otherwise enlarge the area: a 400 wide picture at
    // scale 2 needs a shape 200 wide to match.
    sparkParticle->settings.shapeSize = picture / Vec2(sparkParticle->GetNode().LocalScale());
    sparkParticle->GetNode().SetAnchoredPosition({0, picture.y / 2 + SparkleLift});
}

void UICollectionItemPopup::ShowDecoration(bool shown) {
    if (frontParticles) frontParticles->SetActive(shown);
    if (backParticles) backParticles->SetActive(shown);
}

Ref<UICollectionPiece> UICollectionItemPopup::GetFirstBuyablePiece() const {
    const auto found = std::ranges::find_if(pieces, [](const auto& button) { return button->CanBuy(); });
    return found == pieces.end() ? nullptr : *found;
}

float UICollectionItemPopup::DelayTime() const {
    // Later steps wait for the flight, so without a flying animation they start at once.
    return objectFlyingAnimation ? FlightSeconds : 0;
}

void UICollectionItemPopup::DoUnlockTransition(const UICollectionPiece& button, const Ref<Image>& image) {
    if (objectFlyingAnimation) {
        objectFlyingAnimation->AnimateStar(cashImage->Position(), button.GetNode().Position(), FlyingStars,
                                           {this, [this] { Restart(coinSfx); }});
    }
    // The tint waits for the stars. The sound, decoration and star burst hang on its start, so
    // they come with the colour and not with the tap.
    Tween::Tint(image, unlockColor, FadeSeconds).Delay(DelayTime()).OnStart(this, [this, image] {
        Restart(boughtPieceSfx);
        ShowDecoration(true);
        if (!starParticle) return;
        starParticle->GetNode().SetPosition(image->GetNode().Position());
        starParticle->Restart();
    });
}

void UICollectionItemPopup::DoNotEnoughtMoneyAnimation(float animTime) {
    // Further taps during a shake are ignored, so punches do not pile up.
    if (!uiCustomCurrency || counterShake) return;
    // Any other tween on the counter is ended and its scale reset, so that the punch starts from
    // rest size. The kill handler restores that size if the shake is cut short.
    Tween::Kill(uiCustomCurrency);
    uiCustomCurrency->SetLocalScale(1);
    counterShake = Tween::PunchScale(uiCustomCurrency, {0.25f, 0.25f, 0}, animTime, {3, 0.5f})
                       .OnKill(uiCustomCurrency, [counter = uiCustomCurrency] { counter->SetLocalScale(1); });
}

void UICollectionItemPopup::OnItemUnlocked() {
    // With the flight this is 1.5 + 0.5 + 0.5 = 2.5 seconds, without it 1, so the celebration
    // starts half a second after the last piece is tinted. The tween is stored so that OnWillHide
    // can kill it.
    celebration = Tween::Delay(this, DelayTime() + FadeSeconds + PauseBeforeCelebration, [this] { Celebrate(); });
}

void UICollectionItemPopup::Celebrate() {
    FadeLoadingController::PlayFireworkEffect();
    FadeLoadingController::ToggleConfettiRain(true);
    ShowUnlocked("PlayUnlock");
}

// Shared by opening a complete item and by completing it now; the trigger tells the animator which
// of the two it is.
void UICollectionItemPopup::ShowUnlocked(const std::string& trigger) {
    if (hintText) hintText->SetText(Terms::Get("TXT_COLLECTION_PIECES_OWNED"));
    if (animator) animator->SetTrigger(trigger);
    if (glowParticle) glowParticle->Play();
    if (sparkParticle) sparkParticle->SetActive(true);
}

} // namespace Feature::Collection
