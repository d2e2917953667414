// The booster bar's buttons. Each shows its stock on a badge, or the "+" rewarded ad while the stock is empty, and
// grows while its booster is in use. The bomb is dragged off its button onto the board; the one-tile button holds a
// one-cell piece that is placed like any shape; erase and reroll act on a tap.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/rules/Types.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
}

namespace tevrinquass {

class ShapeBooster;

class Booster : public Component {
public:
    void Describe(Fields& f) override;

    BoosterType Type() const { return boosterType; }
    void UpdateAmount(int amount);
    void OnUsing();
    void OnEndUsing();
    // The "+" button's rewarded ad has paid out.
    virtual void OnClickAddBtn();

    int Amount = 0;
    float usingScale = 1.25f;

protected:
    explicit Booster(BoosterType type) : boosterType(type) {}
    void OnCreate() override;

    Ref<Node> scaleableTransform;
    Ref<zelto::ads::UIRewardAdsButton> addBtn;
    Ref<Node> amountObject;
    Ref<Label> amountText;
    Ref<Node> highLightObject;
    Vec3 initScale{1, 1, 1};

private:
    BoosterType boosterType;
};

// The bomb on its button: pressed, it follows the finger; released over the board, it clears the 3 x 3 around it.
class Bomb : public Component, public PressHandler, public DragHandler {
public:
    void Describe(Fields& f) override;

    void SetHost(const Ref<Booster>& host) { this->host = host; }
    // Back on its button, at its rest.
    void ReturnHome();
    // A game that ends while the bomb is held: back home, its button no longer in use.
    void Cancel();

    Vec2 offset{0, 0};
    float dragScale = 1.3f;

private:
    void OnCreate() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    bool Usable() const;
    Vec2 PointerInParent(const PointerEvent& event) const;

    Ref<Booster> host;
    Vec3 initPosition{};
    Vec3 initBombScale{1, 1, 1};
    bool held = false;
};

class BoosterBomb : public Booster {
public:
    BoosterBomb() : Booster(BoosterType::Bomb) {}
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    Ref<Bomb> bomb;
};

class BoosterEraseShape : public Booster {
public:
    BoosterEraseShape() : Booster(BoosterType::EraseShape) {}
    void Describe(Fields& f) override;

    // The button and the overlay's: enter erase mode, or cancel it when it is on.
    void OnClickUseBooster();
    void BackToInitScale();

private:
    void OnStart() override;

    Ref<Button> uIButton;
    Ref<Button> overlayButton;
    Ref<Node> initParent;
    Ref<Node> frontOverlay;
};

class BoosterReroll : public Booster {
public:
    BoosterReroll() : Booster(BoosterType::Reroll) {}
    void Describe(Fields& f) override;

    void OnClickUse();

private:
    void OnCreate() override;

    Ref<Button> uIButton;
};

class BoosterOneTille : public Booster {
public:
    BoosterOneTille() : Booster(BoosterType::OneTile) {}
    void Describe(Fields& f) override;

    // A piece without squares is built anew from the one-cell shape, in a colour drawn from the palette.
    void CheckReCreateTile();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<ShapeBooster> shape;
    std::vector<TileColor> tileColors;
};

// A count of one booster in the ladder popup, which lights up when the count changes.
class BoosterRemaining : public Component {
public:
    void Describe(Fields& f) override;

    void SetCountRemaining(int count);
    void HightLight();
    void Refresh();

    BoosterType Type() const { return boosterType; }

private:
    BoosterType boosterType = BoosterType::None;
    Ref<Label> countText;
};

} // namespace tevrinquass
