// The button that buys one piece.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace Feature::Collection {

struct CollectionPiece;

class UICollectionPiece : public Component {
public:
    void SetData(int itsGroupId, int itsItemId, const CollectionPiece& shown);
    bool CanBuy() const;
    // Where the first-purchase hand points: the piece's button.
    NodeRef TutorialTarget() const;
    void Describe(Fields& f) override;

    Event<> onPieceBought;
    // With the seconds for which to show it.
    Event<float> onPieceNotEnoughMoney;

private:
    void OnClick();
    void RefreshState();
    void DoNotEnoughtMoneyAnimation(float animTime);

    Ref<Button> uiButton;
    Ref<Image> thumbnailImage;
    Ref<Label> priceText;
    Ref<Image> checkImage;

    int groupId = 0;
    int itemId = 0;
    const CollectionPiece* piece = nullptr;
};

} // namespace Feature::Collection
