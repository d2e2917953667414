#include "games/screwpuzzle/board/ScrewBench.h"

#include <fmt/format.h>

#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace HZ {
namespace {

constexpr float kTouchSize = 0.4f;
// The plates' colours by material, as the swatches have them.
constexpr Color kMaterialColours[] = {Color::Rgb(0xffc93c), Color::Rgb(0x7bea6a), Color::Rgb(0x5cc8ff),
                                      Color::Rgb(0xff8a7a), Color::Rgb(0x9a7bff)};

Ref<Image> Picture(const Ref<Node>& parent, std::string_view name, const char* sprite, Vec2 size, int order,
                   Color colour) {
    const Ref<Node> node = Node::Create(std::string(name), parent);
    node->SetSize(size);
    const Ref<Image> image = node->Add<Image>();
    image->SetSprite(Sprite::Find(sprite));
    image->SetColor(colour);
    image->sorting.order = order;
    return image;
}

int MaterialIndex(const HZConfig& config, const Sprite& material) {
    const std::vector<BlockMaterialTextureConfig>& all = config.blockGeneralConfig->materialTextures;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].texture == material) return static_cast<int>(i);
    }
    return 0;
}

} // namespace

REGISTER_CLASS(ScrewBench);

void ScrewBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("level", level);
    f.Optional("stage", stage);
    f.Optional("caption", caption);
}

void ScrewBench::OnStart() {
    Load();
}

void ScrewBench::Load() {
    if (root) {
        root->SetActive(false);
        root->Destroy();
    }
    lifted = -1;
    clearedFor = 0;
    const HZConfig* config = HZConfig::Ins();
    const ChildLevelConfig* record = config ? config->GetStageConfig(level, stage) : nullptr;
    if (!record || !config->blockGeneralConfig) return;
    root = Node::Create("Board", GetNode());
    board = root->Add<StageBoard>();
    board->Build(*record, *config);
    const Ref<Camera> camera = Camera::Main();
    if (camera) camera->orthographicSize = record->cameraSize;
    board->SetFalloutY(camera ? camera->GetNode().Position().y - camera->orthographicSize : -record->cameraSize);
    board->SetPlaying(true);

    const int layers = [&] {
        int most = 0;
        for (const LevelBlockConfig& block : record->blocks) most = std::max(most, block.layer + 1);
        return most;
    }();
    const float hole = 2 * StageBoard::HoleRadius;
    for (int h = 0; h < board->HoleCount(); ++h) {
        Picture(board->HoleNode(h), "Rim", "kit/circle", Vec2(hole + 0.12f), -6, Color::Rgb(0x8d88b0));
        Picture(board->HoleNode(h), "Hollow", "kit/circle", Vec2(hole), -5, Color::Rgb(0x1b1446));
    }
    for (int p = 0; p < board->PlateCount(); ++p) {
        const LevelBlockConfig& block = record->blocks[static_cast<size_t>(p)];
        const BlockConfig* shape = config->GetBlock(block.blockId);
        // Layer 0 in front; each layer's rims just above its plates.
        const int order = 2 * (layers - block.layer);
        const Ref<Node> picture = Node::Create("Picture", board->PlateNode(p));
        picture->SetSize(glm::abs(block.size * block.scale));
        const Ref<Image> image = picture->Add<Image>();
        image->SetSprite(shape ? shape->shapeSprite : Sprite());
        image->SetFlipX(block.scale.x < 0);
        image->SetFlipY(block.scale.y < 0);
        image->SetColor(kMaterialColours[MaterialIndex(*config, block.materialTexture) % 5].WithAlpha(0.92f));
        image->sorting.order = order;
        for (Vec2 at : board->PlateHoles(p)) {
            const Ref<Image> rim =
                Picture(board->PlateNode(p), "BlockHole", "kit/circle", Vec2(2 * StageBoard::RimRadius), order + 1,
                        Color::Rgb(0x1b1446).WithAlpha(0.85f));
            rim->GetNode().SetLocalPosition(Vec3(at, 0));
        }
    }
    for (int s = 0; s < board->ScrewCount(); ++s) {
        Picture(board->ScrewNode(s), "Head", "kit/circle", Vec2(2 * StageBoard::ScrewRadius + 0.14f), 100,
                Color::Rgb(0x4a4570));
        Picture(board->ScrewNode(s), "Face", "kit/circle", Vec2(2 * StageBoard::ScrewRadius + 0.04f), 101,
                Color::Rgb(0xf4f1ff));
    }
    if (caption) caption->SetText(fmt::format("Level {} · stage {}", level, stage));
}

void ScrewBench::Next(int by) {
    const HZConfig* config = HZConfig::Ins();
    const int levels = config ? config->LevelCount() : 0;
    if (levels < 1) return;
    int index = (level - 1) * 2 + (stage - 1) + by;
    index = (index % (levels * 2) + levels * 2) % (levels * 2);
    level = index / 2 + 1;
    stage = index % 2 + 1;
    Load();
}

void ScrewBench::Lift(int hole) {
    const auto raise = [&](int at, bool up) {
        if (at < 0 || board->ScrewIn(at) < 0) return;
        const Ref<Node>& screw = board->ScrewNode(board->ScrewIn(at));
        for (const Ref<Node>& child : screw->Children()) {
            child->SetLocalPosition(Vec3(0, up ? 0.35f : 0, 0));
            child->SetLocalScale(up ? 1.2f : 1.0f);
        }
    };
    raise(lifted, false);
    lifted = hole;
    raise(lifted, true);
}

// The tap rule: lift a seated screw, put the lifted one back or into a free hole; a covered hole refuses it.
void ScrewBench::Tap(Vec2 point) {
    int nearest = -1;
    for (const Ref<Collider2D>& hit :
         Physics2D::OverlapCircleAll(point, kTouchSize, LayerMask::Only(StageBoard::HoleLayer))) {
        for (int h = 0; h < board->HoleCount(); ++h) {
            if (board->HoleNode(h).Get() != &hit->GetNode()) continue;
            if (nearest < 0 ||
                glm::distance(board->HolePosition(h), point) < glm::distance(board->HolePosition(nearest), point))
                nearest = h;
        }
    }
    if (nearest < 0) return;
    if (board->HasScrew(nearest)) {
        Lift(nearest == lifted ? -1 : nearest);
        return;
    }
    if (lifted < 0) return;
    const int from = lifted;
    Lift(-1);
    board->Move(from, nearest);
}

void ScrewBench::OnUpdate() {
    if (Input::GetKeyDown(Key::N)) Next(1);
    if (Input::GetKeyDown(Key::P)) Next(-1);
    if (!board) return;
    if (board->Cleared()) {
        clearedFor += Time::Delta();
        if (clearedFor > 1.5f) Next(1);
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Input::PointerDown()) return;
    const Vec3 world = camera->ScreenToWorld(Vec3(Input::PointerPosition(), -camera->GetNode().Position().z));
    Tap(Vec2(world));
}

} // namespace HZ
