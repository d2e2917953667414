// An object of the pile: a chunky tile with a picture, a box collider and a body. Tapped, it flies into the tray
// after the last of its tile; three alike leave together. Boosters throw it back, shuffle it and tap it for the
// player.
#pragma once

#include <optional>
#include <string>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/tilematch/pile/ObjectPool.h"

inline namespace engine {
class BoxCollider3D;
class MeshRenderer;
class Rigidbody3D;
} // namespace engine

namespace Match3 {

class GameManager;
class ItemOutline;

class ItemController : public Component {
public:
    void Describe(Fields& f) override;

    // Physical, when it isn't in the tray.
    void Play();
    void SetSprite(const Sprite& sprite);
    // Out of the tray, still and untouchable, at its present scale.
    void ResetBox();
    void SetBoxIndex(int index, bool real);
    // Into its slot: the tap's flight when `first`, else a slide as the tray re-orders.
    void Move(bool first);
    Tween Bounce();
    // The tap: `isAuto` for the hint's, which raises no tray change of its own.
    void OnPointerClick(bool isAuto);
    // The highlight under the finger; on, it lies flat and swells a little.
    void OnClickItem(bool isClick);
    bool Outline() const;
    void ForceSetOutline(bool isActive);
    void OnMahjongChanged();

    // The boosters' motions.
    void ReturnToPool();
    void ShuffleMove(float minY, float maxY, std::optional<Vec3> destination);
    void ResetRotate();
    void AutoMatch();

    bool IsPhysical() const;
    Ref<Rigidbody3D> Rigid() const { return rigid; }
    Vec3 OriginScale() const { return originScale; }

    int id = 0;
    Ref<GameManager> gameManager;
    bool inBox = false;
    std::string inGameId;
    int realIndexInBox = -1;
    int indexInBox = -1;
    int curIndexInBox = -1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetPhysical(bool on);
    void TurnFlat(float seconds);
    // The hint's tap: at once in live play, after a pause once play goes on, never once the level is over.
    void HintTap();
    Routine HoldHintTap();

    Ref<Node> tileContainer;
    Ref<MeshRenderer> spriteRender;
    Ref<BoxCollider3D> mesh;
    Ref<Rigidbody3D> rigid;
    Ref<MeshRenderer> meshRender;
    Ref<ItemOutline> itemOutLine;
    Vec3 originScale{1};
    Tween moveTween;
    Tween bodyRotateTween;
    RoutineHandle heldHintTap;
    std::string keyNotifi = "UIVibrate";
};

// The objects of every level, made once and reused: a level takes the first free one.
class ItemPool : public tilematch::ObjectPool<ItemController> {
public:
    // With its box reset.
    Ref<ItemController> GetItemObject();
    Ref<ItemController> CreateItemObject() { return Make(); }
    void DeActiveAllItem();
};

} // namespace Match3
