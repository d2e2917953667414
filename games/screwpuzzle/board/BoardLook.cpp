/*
 * Gives a built board its pictures, animations, sounds and haptics. DressBoard adds a view to each
 * hole, plate, plate hole and screw, and each view then listens to the events of its own object.
 * Control mostly runs from board to view, but ScrewUI also reports back: the end of its landing
 * animation makes the screw tappable again and tells the board that it is in. BlockManagerRender
 * works out the layers' delays, which the plate and rim views read through the board, so
 * DressBoard has to run before the stage starts.
 */
#include "games/screwpuzzle/board/BoardLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/masking/Mask.h"
#include "engine/scene/Template.h"
#include "games/screwpuzzle/audio/SoundManager.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/effects/HZParticleManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {
namespace {

using platform::HapticType;

// Makes a child node with one image. The order alone decides what covers what: holes use -5,
// plates even numbers from 2 up, and lock badges 110 and 111.
Ref<Image> Picture(const Ref<Node>& parent, std::string_view name, const char* sprite, Vec2 size, int order,
                   Color colour = Color::Rgb(0xffffff)) {
    const Ref<Node> node = Node::Create(std::string(name), parent);
    node->SetSize(size);
    const Ref<Image> image = node->Add<Image>();
    image->SetSprite(Sprite::Find(sprite));
    image->SetColor(colour);
    image->sorting.order = order;
    return image;
}

// With no shell running the board counts as being played, so its views still animate on their own.
GameState State() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager ? manager->State() : GameState::PLAYING;
}

void Haptic(HapticType type) {
    if (const Ref<HZManager> manager = HZManager::Ins()) manager->PlayHaptic(type);
}

} // namespace

REGISTER_CLASS(HoleUI);
REGISTER_CLASS(ScrewUI);
REGISTER_CLASS(BlockUI);
REGISTER_CLASS(BlockHoleUI);
REGISTER_CLASS(ScrewManagerUI);
REGISTER_CLASS(BlockManagerRender);

// Pairs plate p with record.blocks[p], so the board must have been built from this same record.
void DressBoard(StageBoard& board, const ChildLevelConfig& record, const HZConfig& config) {
    int layers = 0;
    // One more than the highest layer in use: plates on layers 0, 2 and 1 give 3. The views turn
    // it into drawing orders, with layer 0 in front.
    for (const LevelBlockConfig& block : record.blocks) layers = std::max(layers, block.layer + 1);
    const Ref<StageBoard> self = &board;
    const HZManager* manager = HZManager::Ins().Get();
    const bool first = !manager || manager->GameplayManager()->Stage() <= 1;
    board.GetNode().Add<BlockManagerRender>()->Bind(self, record, first);
    board.GetNode().Add<ScrewManagerUI>()->Bind(self);
    for (int h = 0; h < board.HoleCount(); ++h) board.HoleNode(h)->Add<HoleUI>()->Bind(board.GetHole(h));
    for (int p = 0; p < board.PlateCount(); ++p) {
        const Ref<Block>& block = board.GetBlock(p);
        block->GetNode().Add<BlockUI>()->Bind(block, self, record.blocks[static_cast<size_t>(p)], config, layers, p);
        for (const Ref<BlockHole>& hole : block->holes) hole->GetNode().Add<BlockHoleUI>()->Bind(hole, self, layers);
    }
    for (int s = 0; s < board.ScrewCount(); ++s) board.ScrewNode(s)->Add<ScrewUI>()->Bind(board.GetScrew(s), self);
}

// Holes.

void HoleUI::Bind(const Ref<Hole>& target) {
    hole = target;
    const float size = 2 * StageBoard::HoleRadius + 0.12f;
    sprite = Node::Create("Sprite", &GetNode());
    Picture(sprite, "Hollow", "games/screwpuzzle/board/hole", Vec2(size), -5);
    unlockBtn = Node::Create("unlockBtn", &GetNode());
    Picture(unlockBtn, "Badge", "kit/circle", Vec2(size + 0.3f), 110, Color::Rgb(0x5cc8ff).WithAlpha(0.95f));
    Picture(unlockBtn, "Lock", "icon/lock", Vec2(size - 0.04f), 111);
    ShowLock(hole->IsLockedByAds());
    // The hollow waits at zero size for the stage's start, while the badge of a locked hole is not
    // shrunk and shows from the beginning.
    sprite->SetLocalScale(0);
    hole->OnInitEvent.Add(this, [this] { ShowLock(hole->IsLockedByAds()); });
    hole->OnStageStartedAction.Add(this, [this] { Tween::Scale(sprite, 1, 0.3f).Scaled(); });
    hole->OnCompleteAction.Add(this, [this] {
        // The pulse loops forever on the badge's scale, so it has to stop before the badge
        // shrinks, or the two would fight over the same value.
        warnSeq.Rewind();
        Tween::Scale(sprite, 0, 0.3f).Scaled();
        Tween::Scale(unlockBtn, 0, 0.3f).Scaled();
    });
    hole->OnIsLockedByAdsChangedEvent.Add(this, [this](bool locked) {
        ShowLock(locked);
        if (!locked) warnSeq.Rewind();
    });
}

void HoleUI::OnStart() {
    // A locked hole pulses while the dead time runs: a free hole is one ad away.
    warnSeq = Tween::Sequence(this)
                  .Then(Tween::Scale(unlockBtn, 1.2f, 1.0f / 6))
                  .Then(Tween::Scale(unlockBtn, 1, 1.0f / 6))
                  .Loops(Tween::Forever)
                  .Kept()
                  .Scaled()
                  .Pause();
    if (const Ref<HZManager> manager = HZManager::Ins()) {
        const Ref<HZGameplay>& gameplay = manager->GameplayManager();
        gameplay->OnDeadTimeStartEvent.Add(this, [this] {
            if (hole->IsLockedByAds()) warnSeq.Restart();
        });
        gameplay->OnDeadTimeStopEvent.Add(this, [this] {
            if (hole->IsLockedByAds()) warnSeq.Rewind();
        });
    }
}

// The endless sequence does not finish by itself, and the gameplay's events would otherwise still
// hold handlers that point at this view.
void HoleUI::OnDestroy() {
    warnSeq.Kill();
    if (sprite) Tween::Kill(sprite);
    if (const Ref<HZManager> manager = HZManager::Ins()) {
        manager->GameplayManager()->OnDeadTimeStartEvent.Remove(this);
        manager->GameplayManager()->OnDeadTimeStopEvent.Remove(this);
    }
}

void HoleUI::ShowLock(bool locked) {
    unlockBtn->SetActive(locked);
}

// Screws.

void ScrewUI::Bind(const Ref<Screw>& target, const Ref<StageBoard>& board) {
    screw = target;
    manager = board;
    screw->hasView = true;
    // The screw has two looks, a still picture and an animated skeleton, and ShowPicture shows one
    // at a time. Both are hidden here until StageStarted.
    const Ref<Node> look = Instantiate("games/screwpuzzle/board/screw", &GetNode());
    picture = look->FindChild("Picture");
    pictureImage = picture->Get<Image>();
    // Remembered so that the picture can return to its layer after being raised for picking.
    defaultLayer = picture->Layer();
    skeletonAnim = look->FindChild("Skeleton")->Get<SkeletonAnimation>();
    skeletonAnim->GetNode().SetActive(false);
    picture->SetLocalScale(0);
    picture->SetActive(false);
    skeletonAnim->onEvent.Add(this, [this](const std::string& name) { OnSkeletonEvent(name); });
    screw->OnStageStartedAction.Add(this, &ScrewUI::StageStarted);
    screw->OnLoosenAction.Add(this, &ScrewUI::Loosen);
    screw->OnTranslateAction.Add(this, &ScrewUI::Translate);
    screw->OnAssembleAction.Add(this, [this] {
        // A correct landing still plays while the stage is ending; a return after a wrong move
        // plays only during play. The flag set here decides whether OnSkeletonEvent reports the
        // landing to the board.
        if (State() != GameState::PLAYING && State() != GameState::ENDING) return;
        isLastAssembleCorrect = true;
        AssembleLogic();
    });
    screw->OnReassembleByIncorrectAssembleAction.Add(this, [this] {
        if (State() != GameState::PLAYING) return;
        isLastAssembleCorrect = false;
        AssembleLogic();
    });
    // The booster's callback runs after the fade, when the picture is already hidden.
    screw->OnDestroyedByBooster.Add(this,
                                    [this](Callback<> onComplete) { Fade(false, [onComplete] { onComplete(); }); });
    screw->OnCompleteAction.Add(this, [this] { Fade(false, {}); });
    screw->OnSetUndoEvent.Add(this, &ScrewUI::SetUndo);
}

void ScrewUI::OnEnable() {
    const Ref<HZManager> shell = HZManager::Ins();
    if (const Ref<InputManager> input = shell ? shell->GetInputManager() : Ref<InputManager>()) {
        // Paired with the removal in OnDisable, so a switched-off screw does not react to mode
        // changes. The handler touches the picture only when the mode changes, not on being added.
        input->OnInputModeChanged.Add(this, [this](InputMode mode) {
            // A screw to pick for removal stands out over the dimmed board.
            const bool picking = mode == InputMode::DESTROY_SCREW;
            picture->SetLayer(picking ? highlightLayer : defaultLayer);
            Tween::Scale(picture, picking ? 1.2f : 1.0f, 0.4f).Scaled();
        });
    }
}

void ScrewUI::OnDisable() {
    const Ref<HZManager> shell = HZManager::Ins();
    if (const Ref<InputManager> input = shell ? shell->GetInputManager() : Ref<InputManager>()) {
        input->OnInputModeChanged.Remove(this);
    }
}

void ScrewUI::OnDestroy() {
    if (picture) Tween::Kill(picture);
    ReleaseTrail();
}

void ScrewUI::ReleaseTrail() {
    // The member is emptied before the call, so releasing twice, as after a landing and then on
    // destruction, stops the trail just once.
    if (trail) HZParticleManager::StopScrewTrail(std::exchange(trail, nullptr));
}

void ScrewUI::ShowPicture(bool on) {
    picture->SetActive(on);
    skeletonAnim->GetNode().SetActive(!on);
}

void ScrewUI::StageStarted() {
    picture->SetActive(true);
    picture->SetLocalEulerAngles(Vec3(0));
    // Grows while turning to 90 degrees in 0.2 s, then turns back in 0.1 s, 0.3 s in all.
    Tween::Sequence(picture)
        .Then(Tween::LocalRotate(picture, Vec3(0, 0, 90), 0.2f))
        .With(Tween::Scale(picture, 1, 0.2f))
        .Then(Tween::LocalRotate(picture, Vec3(0), 0.1f))
        .Scaled();
}

void ScrewUI::Loosen() {
    if (State() != GameState::PLAYING) return;
    Tween::Kill(skeletonAnim->GetNode());
    ShowPicture(false);
    skeletonAnim->GetNode().SetLocalPosition(Vec3(0));
    const float time = Constant::ScrewLoosenAnimTime();
    TrackEntry out = skeletonAnim->SetAnimation(0, "anim-out", false);
    // Stretches the clip to the configured time: if the base time were 0.6 s and the wanted time
    // 0.3 s, it would play at speed 2. The floor of 0.01 keeps a zero time from dividing by zero.
    out.SetTimeScale(k_baseLooseningAnimTime / std::max(time, 0.01f));
    Tween::LocalMoveY(skeletonAnim->GetNode(), Constant::ScrewLoosenY(), time).Scaled();
}

void ScrewUI::Translate(Vec2 oldPos) {
    if (State() != GameState::PLAYING) return;
    Node& player = skeletonAnim->GetNode();
    Tween::Kill(player);
    ReleaseTrail();
    ShowPicture(false);
    // The screw's own node is already at its new hole, so the skeleton is put back at the old
    // position and flies home from there.
    player.SetPosition(Vec3(oldPos, 0));
    const Vec2 to = Vec2(GetNode().Position());
    const Vec2 d = to - oldPos;
    // A flight too short to see still goes in, or the screw would never take a tap again.
    if (glm::dot(d, d) <= 0.01f) {
        AssembleLogic();
        return;
    }
    isLastAssembleCorrect = true;
    // Hung on the skeleton so that it follows the flight. ReleaseTrail above has let go of an
    // earlier one, so a new flight does not leave it running.
    trail = HZParticleManager::PlayScrewTrail();
    if (trail) {
        trail->GetNode().SetParent(player, Keep::LocalPose);
        trail->GetNode().SetLocalPosition(Vec3(0));
    }
    Tween::Move(player, Vec3(to, 0), Constant::ScrewTranslatingTime())
        .Ease(Ease::Linear)
        .Scaled()
        .OnComplete(this, [this] {
            ReleaseTrail();
            AssembleLogic();
        });
}

// Last stage of each way in: a flight, an assembly without one, or a return after a wrong move.
// The lift and any sideways offset are brought to zero in the time the clip takes, but the landing
// is finished by the clip's "in" event, not by these moves.
void ScrewUI::AssembleLogic() {
    ShowPicture(false);
    Node& player = skeletonAnim->GetNode();
    const float time = Constant::ScrewAssembleAnimTime();
    TrackEntry in = skeletonAnim->SetAnimation(0, "anim-in", false);
    in.SetTimeScale(k_baseAssemblingAnimTime / std::max(time, 0.01f));
    Tween::LocalMoveY(player, 0, time).Scaled();
    Tween::LocalMoveX(player, 0, time).Scaled();
}

void ScrewUI::OnSkeletonEvent(const std::string& name) {
    // Loosening ends with "out", and the screw then hovers in its idle loop until it is sent
    // somewhere. Assembling ends with "in".
    if (name == "out") {
        skeletonAnim->SetAnimation(0, "anim-idle", true);
    } else if (name == "in") {
        // Without this event the screw stays closed to taps, so a replacement clip must still send
        // "in".
        screw->canInteract = true;
        // The moves may not have quite ended when the event comes, so they are stopped and the
        // skeleton is set exactly on its hole before the picture takes its place.
        Tween::Kill(skeletonAnim->GetNode());
        skeletonAnim->GetNode().SetLocalPosition(Vec3(0));
        ShowPicture(true);
        picture->SetLocalScale(1);
        HZParticleManager::PlayScrewSparkle(Vec2(GetNode().Position()));
        // Reported last, when the screw already takes taps and shows its resting picture, so
        // whatever the board does next finds it settled.
        if (isLastAssembleCorrect && manager) manager->OnScrewAssembledCompleted();
    }
}

// Over k_fadeTime of game time; the menu stops it where it stands.
void ScrewUI::Fade(bool in, std::function<void()> after) {
    Material& material = pictureImage->OwnMaterial();
    // At 1 the picture is fully there, at 0 it is gone. After a fade out the value stays at 0,
    // which is why bringing a removed screw back needs a fade in and not just ShowPicture.
    material.SetFloat("_Fade", in ? 0 : 1);
    if (in) ShowPicture(true);
    Tween::Float(this, 0, 1, k_fadeTime,
                 [this, in](float t) {
                     if (State() == GameState::MENU) {
                         Tween::Kill(this);
                         return;
                     }
                     pictureImage->OwnMaterial().SetFloat("_Fade", in ? t : 1 - t);
                 })
        .Ease(Ease::Linear)
        .Scaled()
        .OnComplete(this, [this, in, after] {
            if (!in) picture->SetActive(false);
            if (after) after();
        });
}

void ScrewUI::SetUndo(Vec2 oldPos, bool isDestroyed) {
    // A screw that a booster removed comes back where it stands, so it fades in and does not
    // travel.
    if (isDestroyed) {
        Fade(true, {});
        return;
    }
    // The undo can catch the skeleton halfway through a move. It is stopped and the still picture
    // takes over, since the way back is drawn without the skeleton.
    Tween::Kill(skeletonAnim->GetNode());
    ShowPicture(true);
    picture->SetLocalScale(1);
    const Vec2 to = Vec2(GetNode().Position());
    const Vec2 d = to - oldPos;
    if (glm::dot(d, d) <= 0.01f) return;
    pictureImage->OwnMaterial().SetFloat("_Intensity", 1);
    // Placed in world space at the old position, then moved to its local zero, which is the hole
    // the screw's node already stands on. It glows for those 0.7 s.
    picture->SetPosition(Vec3(oldPos, 0));
    Tween::LocalMove(picture, Vec3(0), 0.7f).Ease(Ease::Linear).Scaled().OnComplete(this, [this] {
        pictureImage->OwnMaterial().SetFloat("_Intensity", 0);
    });
}

// Plates.

void BlockUI::Bind(const Ref<Block>& target, const Ref<StageBoard>& board, const LevelBlockConfig& record,
                   const HZConfig& config, int layers, int index) {
    block = target;
    manager = board;
    const BlockConfig* shape = config.GetBlock(record.blockId);
    // A negative size cannot be drawn, so the mirroring is taken out here and given to the flips
    // below: size (2, 1) with scale (-1.5, 1) is drawn 3 x 1, flipped along x.
    const Vec2 drawn = glm::abs(record.size * record.scale);
    picture = Node::Create("Picture", &GetNode());
    picture->SetSize(drawn);
    image = picture->Add<Image>();
    image->SetSprite(shape ? shape->shapeSprite : Sprite());
    image->SetFlipX(record.scale.x < 0);
    image->SetFlipY(record.scale.y < 0);
    // Steps of two leave an odd order free for the rims. With 3 layers the plates get 6, 4 and 2
    // and their rims 7, 5 and 3, so a rim lies over its own plate but under the plates in front.
    image->sorting.order = 2 * (layers - block->layer);
    image->SetSharedMaterial(Material::Find("games/screwpuzzle/board/plate"));
    Sprite fill = record.materialTexture;
    // A missing texture is logged and replaced by the default one, so the stage still opens.
    if (!fill) {
        Log::Error("Initialize block FAILED! Block Material Texture for a block named {} at idx {} is empty.",
                   record.ToString(), index);
        fill = config.GetDefaultBlockMaterial();
    }
    Material& material = image->OwnMaterial();
    material.SetTexture("_FillTex", fill);
    material.SetVector("_Size", Vec4(drawn, 0, 0));
    // Unseen until its layer's turn at the stage's start.
    image->SetColor(Color::Rgb(0xffffff).WithAlpha(0));
    scale = picture->LocalScale();
    block->OnStageStartedAction.Add(this, &BlockUI::StageStarted);
    block->OnBlockFalloutAction.Add(this, &BlockUI::Fallout);
    block->OnSetUndoEvent.Add(this, &BlockUI::SetUndo);
    block->OnAffectByBoosterEvent.Add(this, &BlockUI::Flash);
}

void BlockUI::OnDestroy() {
    if (picture) Tween::Kill(picture);
}

void BlockUI::StageStarted() {
    const float delay = manager ? manager->GetDelayStartTime(block->layer) : 0;
    Tween::Delay(this, delay, [this] {
        // Made opaque and shrunk to nothing in the same callback, so the plate is not seen at full
        // size before it grows.
        image->SetColor(Color::Rgb(0xffffff));
        picture->SetLocalScale(0);
        Tween::Scale(picture, scale, 0.3f).Scaled();
    }).Scaled();
}

void BlockUI::Fallout() {
    Tool* tool = Tool::Ins().Get();
    const float left = tool ? tool->CameraMinX() : -5;
    const float right = tool ? tool->CameraMaxX() : 5;
    // The plate is already below the screen, so the burst is set on the bottom edge, at the
    // plate's x held within the sides. Without a Tool fixed bounds stand in.
    const Vec2 at(std::clamp(GetNode().Position().x, left, right), tool ? tool->CameraMinY() : -9.6f);
    // Drawn from Random::Effects, while the boosters' draws in BlockManager use Random::Rules.
    // Keep them apart, so that decoration does not use up draws meant for play.
    const Vec2 aim(Random::Effects().Range(left, right), manager ? manager->GetNode().Position().y : 0);
    const Vec2 way = aim - at;
    // Signed, from the way there to straight up: counter-clockwise positive, so a way to the right is positive.
    const float angle = glm::dot(way, way) > 0 ? glm::degrees(std::atan2(way.x, way.y)) : 0;
    HZParticleManager::PlayBlockFalloutSparkle(at, angle);
    Haptic(HapticType::MediumImpact);
}

void BlockUI::Flash() {
    image->OwnMaterial().SetFloat("_Intensity", 1);
    Tween::Delay(this, 1, [this] { image->OwnMaterial().SetFloat("_Intensity", 0); }).Scaled();
}

void BlockUI::SetUndo(Vec2 oldPos, float oldRotation) {
    const Vec2 now = Vec2(GetNode().Position());
    const Vec2 d = now - oldPos;
    // The remainder takes the short way round: 359 against 1 counts as a turn of 2 degrees, not
    // 358.
    const float turn = std::abs(std::remainder(GetNode().LocalEulerAngles().z - oldRotation, 360.0f));
    if (glm::dot(d, d) <= 0.01f && turn <= 0.1f) return;
    Flash();
    Tween::Kill(picture);
    // The picture and the rims start where the plate stood and come home to it together.
    const float turn0 = oldRotation - GetNode().LocalEulerAngles().z;
    // Puts a child where it was on the plate's old pose by turning its local point by the old
    // angle and adding the old position. With the plate at (1, 2) turned by 90, a hole at (1, 0)
    // goes to (1, 3).
    const auto place = [&](const Ref<Node>& node, Vec2 local) {
        const float a = glm::radians(oldRotation);
        const Vec2 turned(local.x * std::cos(a) - local.y * std::sin(a), local.x * std::sin(a) + local.y * std::cos(a));
        node->SetPosition(Vec3(oldPos + turned, 0));
        node->SetLocalEulerAngles(Vec3(0, 0, turn0));
    };
    place(picture, Vec2(0));
    Tween sequence = Tween::Sequence(this)
                         .Then(Tween::LocalMove(picture, Vec3(0), 0.7f))
                         .With(Tween::LocalRotate(picture, Vec3(0), 0.7f));
    for (const Ref<BlockHole>& hole : block->holes) {
        // This is the name BlockHoleUI gives its node; if the two differ, the rims jump to the new
        // pose while the picture glides.
        const Ref<Node> rim = hole->GetNode().FindChild("displaying");
        if (!rim) continue;
        place(rim, hole->local);
        // The rim's node sits at the hole: its home is its own origin.
        sequence = sequence.With(Tween::LocalMove(rim, Vec3(0), 0.7f)).With(Tween::LocalRotate(rim, Vec3(0), 0.7f));
    }
    sequence.Scaled();
}

// Plate holes: a cut through the plates of their own layer, and the rim just above them.

void BlockHoleUI::Bind(const Ref<BlockHole>& target, const Ref<StageBoard>& board, int layers) {
    blockHole = target;
    manager = board;
    // The same order BlockUI gives the plates of this layer. With 3 layers and layer 1 it is 4:
    // the mask works from 3 to 4 and cuts the plate, the rim at 5 stays whole, and the plates at 2
    // show through the hole.
    const int k = 2 * (layers - blockHole->layer);
    displaying = Node::Create("displaying", &GetNode());
    const Ref<Image> rim = Picture(displaying, "Rim", "games/screwpuzzle/board/rim", Vec2(0.6f), k + 1);
    const Ref<Image> cut = Picture(displaying, "Cut", "kit/circle", Vec2(0.48f), k);
    const Ref<Mask> mask = cut->GetNode().Add<Mask>();
    mask->customRange = true;
    mask->inverted = true;
    mask->front.order = k;
    mask->back.order = k - 1;
    // The plates are still growing at the start, so the rims wait until every layer has appeared;
    // otherwise they would hang in the air.
    displaying->SetActive(false);
    blockHole->OnStageStartedAction.Add(this, [this] {
        Tween::Delay(this, manager ? manager->TotalStartTime() : 0, [this] { displaying->SetActive(true); }).Scaled();
    });
}

// The screws' sounds and haptics.

void ScrewManagerUI::Bind(const Ref<StageBoard>& target) {
    board = target;
    board->Screws().OnScrewAssembledAction.Add(this, [this] {
        // A screw that lands while the stage is ending is still animated by ScrewUI but makes no
        // sound here. The sound for a wrong move below has no such test.
        if (State() != GameState::PLAYING) return;
        SoundManager::RepeatSound(assembleSfx);
        Haptic(HapticType::MediumImpact);
    });
    board->Screws().OnScrewLoosenedAction.Add(this, [this] {
        if (State() != GameState::PLAYING) return;
        SoundManager::RepeatSound(loosenSfx);
        Haptic(HapticType::MediumImpact);
    });
    board->Screws().OnAssembledIncorrectAction.Add(this, [this] {
        SoundManager::RepeatSound(incorrectSfx);
        Haptic(HapticType::Failure);
    });
    board->Screws().OnToggleScrewInteractModeAction.Add(this, [this] {
        const Ref<HZManager> shell = HZManager::Ins();
        // The toggle event does not carry the mode, so it is read from the input manager at that
        // moment.
        const Ref<InputManager> input = shell ? shell->GetInputManager() : Ref<InputManager>();
        if (input) OnToggleScrewInteractMode(input->Mode());
    });
}

void ScrewManagerUI::OnEnable() {
    const Ref<HZManager> shell = HZManager::Ins();
    if (const Ref<InputManager> input = shell ? shell->GetInputManager() : Ref<InputManager>())
        input->OnInputModeChanged.Add(this, [this](InputMode mode) {
            // The rings come on the screw manager's toggle; a stage's end leaves the mode without one.
            if (mode != InputMode::DESTROY_SCREW) StopUnscrewParticles();
        });
}

void ScrewManagerUI::OnDisable() {
    const Ref<HZManager> shell = HZManager::Ins();
    if (const Ref<InputManager> input = shell ? shell->GetInputManager() : Ref<InputManager>())
        input->OnInputModeChanged.Remove(this);
}

void ScrewManagerUI::OnDestroy() {
    StopUnscrewParticles();
}

// Picking a screw to remove rings every screw on the board, over the dim as the screws are.
void ScrewManagerUI::OnToggleScrewInteractMode(InputMode mode) {
    // Clears the old rings first, so repeated toggles do not stack two on one screw, and a toggle
    // out of picking leaves none.
    StopUnscrewParticles();
    if (mode != InputMode::DESTROY_SCREW || !board) return;
    for (int i = 0; i < board->ScrewCount(); ++i) {
        const Ref<Screw>& screw = board->GetScrew(i);
        // Screws switched off or not in a hole get no ring.
        if (!screw->GetNode().IsActive() || screw->holeAssembled < 0) continue;
        const Node& node = screw->GetNode();
        const Ref<Particles> ring =
            HZParticleManager::PlayUnscrewParticle(Vec2(node.Position()), std::abs(node.WorldScale().x));
        if (!ring) continue;
        // The layer ScrewUI raises its pictures to in the same mode, so ring and screw stay
        // together over the dim.
        ring->GetNode().SetLayer(ScrewUI::highlightLayer);
        unscrewBoosterParticles.push_back(ring);
    }
}

void ScrewManagerUI::StopUnscrewParticles() {
    // Empties the list as it goes, so calling it again from another path, such as destruction
    // after a mode change, does nothing.
    while (!unscrewBoosterParticles.empty()) {
        HZParticleManager::StopParticle(unscrewBoosterParticles.back());
        unscrewBoosterParticles.pop_back();
    }
}

// The plates' staged appearance and sounds.

void BlockManagerRender::Bind(const Ref<StageBoard>& board, const ChildLevelConfig& record, bool firstStageOfLevel) {
    // The delays are computed once from the layers of the whole record, before the two functions
    // below hand them to the plate and rim views. Those functions and the handlers point at this
    // component, so it has to last as long as the board uses them.
    for (const LevelBlockConfig& block : record.blocks) delays.AddLayer(block.layer);
    delays.Compute();
    board->Blocks().DelayStartTimeFunc = [this](int layer) { return GetDelayStartTime(layer); };
    board->Blocks().TotalStartTimeFunc = [this] { return GetTotoalStartTime(); };
    board->Blocks().OnBlockFalloutEvent.Add(this, [this] { SoundManager::RepeatSound(blockFallSfx); });
    // Many plates meeting at once make one hit a tenth of a second.
    for (int p = 0; p < board->PlateCount(); ++p) {
        board->GetBlock(p)->OnBlockHitAction.Add(this, [this] {
            // The gate is shared by all plates: with hits at 0, 0.05 and 0.12 s, the first and the
            // last are heard. A hit that comes while it is shut is dropped, not played later.
            if (State() != GameState::PLAYING || !canPlayBlockHitSfx) return;
            canPlayBlockHitSfx = false;
            SoundManager::RepeatSound(blockHitSfx);
            Tween::Delay(this, k_blockHitSfxDistTime, [this] { canPlayBlockHitSfx = true; }).Scaled();
        });
    }
    // The test for an empty board also guards the read of plate 0 below.
    if (firstStageOfLevel || board->PlateCount() == 0) return;
    // Beyond the first stage of a level, each layer's arrival is heard as the plates start.
    board->GetBlock(0)->OnStageStartedAction.Add(this, [this] {
        // All plates start in one pass, so plate 0 stands for the whole stage. With 3 layers the
        // sound comes at 0, 1 and 2 times the loop delay.
        const int n = static_cast<int>(delays.layers.size());
        for (int i = 0; i < n; ++i) {
            Tween::Delay(this, delays.delayStartLoopTime * static_cast<float>(i), [this] {
                SoundManager::RepeatSound(blockCreateSfx);
            }).Scaled();
        }
    });
}

} // namespace HZ
