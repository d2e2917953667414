// Shows one item on a stage, sells its pieces, and celebrates the last of them.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Animator;
class Image;
class Label;
class Particles;
} // namespace engine

class UIObjectFlyingAnimation;

namespace zelto {
class SoundyPlayer;
}

namespace Feature::Collection {

struct CollectionGroup;
struct CollectionItem;
struct CollectionPiece;
class UICollectionPiece;

class UICollectionItemPopup : public zelto::BasePopup {
public:
    static Ref<UICollectionItemPopup> Show(const CollectionGroup& group, const CollectionItem& item);
    void SetParams(const CollectionGroup& itsGroup, const CollectionItem& shown);
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnWillHide() override;
    void OnHide() override;

    void Init();
    void AddPiece(const CollectionPiece& piece);
    void PlaceStage();
    void ShowDecoration(bool shown);
    Ref<UICollectionPiece> GetFirstBuyablePiece() const;

    // From a purchase until its piece begins to light up.
    float DelayTime() const;
    void DoUnlockTransition(const UICollectionPiece& button, const Ref<Image>& image);
    void DoNotEnoughtMoneyAnimation(float animTime);
    void OnItemUnlocked();
    void Celebrate();
    void ShowUnlocked(const std::string& trigger);

    Ref<Node> uiCustomCurrency;
    Template<UICollectionPiece> itemPiecePrefab;
    Ref<Node> itemContainer;
    Ref<Node> stage;
    Ref<Node> buyPieceContainer;
    Ref<Node> pieceContainer;
    bool autoCenter = true;
    Ref<Image> nameImage;
    Ref<Label> nameText;
    // Says what is still to do, and that the item is owned once it is.
    Ref<Label> hintText;
    Color unlockColor = Color::White();
    Color lockColor = Color::White();
    Ref<Node> cashImage;
    Ref<UIObjectFlyingAnimation> objectFlyingAnimation;
    Ref<Animator> animator;
    Ref<Particles> glowParticle;
    Ref<Particles> starParticle;
    Ref<Particles> sparkParticle;
    Ref<Node> frontParticles;
    Ref<Node> backParticles;
    Ref<zelto::SoundyPlayer> coinSfx;
    Ref<zelto::SoundyPlayer> boughtPieceSfx;

    const CollectionGroup* group = nullptr;
    const CollectionItem* item = nullptr;
    std::vector<Ref<UICollectionPiece>> pieces;
    Tween counterShake;
    Tween celebration;
};

} // namespace Feature::Collection
