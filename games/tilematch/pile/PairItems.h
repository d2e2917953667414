// The pair mode's pieces on the floor: a flat glossy tile with its face on top, the pool that makes and reuses them,
// the floor whose touches release the selection, and the basket fitted to the screen with the markers that the
// tiles' motions measure against.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/tilematch/pile/BasketWalls.h"
#include "games/tilematch/pile/ObjectPool.h"
#include "games/tilematch/rules/PairSelection.h"

inline namespace engine {
class BoxCollider3D;
class MeshRenderer;
class Rigidbody3D;
} // namespace engine

namespace Match3 {
class ItemOutline;
}

namespace Ziriz2 {

class GameManager;

class ItemController : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& f) override;

    // For a new segment: poured tiles turn at random, placed ones wait beyond the top of the screen.
    void ResetItem(bool isRandomMode);
    void SetSprite(const Sprite& sprite);
    const Sprite& GetSprite() const { return sprite; }
    // Into play: a poured tile falls free, a placed one sweeps to its place.
    void Play();
    void SelectItem();
    void UnselectItem();
    // The tile's half of a pair's flight to `posMatch`; returns the side it took.
    MatchSide Match(Vec3 posMatch, MatchSide otherSide);
    // A small sideways nudge, kept inside the basket.
    void MoveOver();
    bool Outlined() const;
    bool IsMatching() const { return matching; }
    // Stops a flight under way and puts the tile back in the pool at once.
    void Recall();
    Ref<Rigidbody3D> Rigid() const { return rigid; }

    int Id = 0;
    Ref<GameManager> gameManager;
    bool randomMode = false;
    Vec3 orgPos{0};

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelected(Ref<ItemController> item);
    void SetFree(bool free);
    float Yaw() const;

    Ref<MeshRenderer> spriteRender;
    Ref<BoxCollider3D> boxCollider;
    Ref<Rigidbody3D> rigid;
    Ref<Match3::ItemOutline> itemOutLine;
    Sprite sprite;
    Tween bodyRotateTween;
    Tween flight;
    Ref<Node> flightParent;
    Ref<Node> homeParent;
    Vec3 homeScale{1};
    bool matching = false;
};

class ItemPool : public tilematch::ObjectPool<ItemController> {
public:
    Ref<ItemController> GetItemObject() { return Take(); }
    Ref<ItemController> CreatItemObject() { return Make(); }
    // Every tile in play goes back, whole, even one caught in its flight.
    void DeactiveAllItem();
};

// The floor under the tiles: a touch on it releases the selection.
class PlaneController : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& f) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;

    Ref<GameManager> gameManager;
};

// The basket fitted to the screen once at start, with the screen and basket markers.
class BasketSetEdge : public tilematch::BasketWalls {
public:
    void Describe(Fields& f) override;

    static Ref<BasketSetEdge> Ins() { return instance; }

    Ref<Node> mainCamera;
    Ref<Node> plane;
    Ref<Node> topScreen, leftScreen, rightScreen, botScreen;
    Ref<Node> topButterfly, leftButterfly, rightButterfly, botButterfly;
    Ref<Node> topFarButterfly, leftFarButterfly, rightFarButterfly, botFarButterfly;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void PlaceWalls();

    static inline Ref<BasketSetEdge> instance;
};

} // namespace Ziriz2
