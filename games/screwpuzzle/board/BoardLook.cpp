#include "games/screwpuzzle/board/BoardLook.h"

#include "engine/render/Image.h"

namespace HZ {
namespace {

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

void DressBoard(const StageBoard& board, const ChildLevelConfig& record, const HZConfig& config) {
    const int layers = [&] {
        int most = 0;
        for (const LevelBlockConfig& block : record.blocks) most = std::max(most, block.layer + 1);
        return most;
    }();
    const float hole = 2 * StageBoard::HoleRadius;
    for (int h = 0; h < board.HoleCount(); ++h) {
        Picture(board.HoleNode(h), "Rim", "kit/circle", Vec2(hole + 0.12f), -6, Color::Rgb(0x8d88b0));
        Picture(board.HoleNode(h), "Hollow", "kit/circle", Vec2(hole), -5, Color::Rgb(0x1b1446));
        if (!board.IsLockedByAds(h)) continue;
        // A hole behind an ad: a lock over it, and the ad's badge.
        Picture(board.HoleNode(h), "Lock", "icon/lock", Vec2(hole + 0.1f), 120, Color::Rgb(0xffffff));
        Picture(board.HoleNode(h), "unlockBtn", "kit/circle", Vec2(hole + 0.4f), -7,
                Color::Rgb(0x5cc8ff).WithAlpha(0.9f));
    }
    for (int p = 0; p < board.PlateCount(); ++p) {
        const LevelBlockConfig& block = record.blocks[static_cast<size_t>(p)];
        const BlockConfig* shape = config.GetBlock(block.blockId);
        // Layer 0 in front; each layer's rims just above its plates.
        const int order = 2 * (layers - block.layer);
        const Ref<Node> picture = Node::Create("Picture", board.PlateNode(p));
        picture->SetSize(glm::abs(block.size * block.scale));
        const Ref<Image> image = picture->Add<Image>();
        image->SetSprite(shape ? shape->shapeSprite : Sprite());
        image->SetFlipX(block.scale.x < 0);
        image->SetFlipY(block.scale.y < 0);
        image->SetColor(kMaterialColours[MaterialIndex(config, block.materialTexture) % 5].WithAlpha(0.92f));
        image->sorting.order = order;
        for (Vec2 at : board.PlateHoles(p)) {
            const Ref<Image> rim =
                Picture(board.PlateNode(p), "BlockHole", "kit/circle", Vec2(2 * StageBoard::RimRadius), order + 1,
                        Color::Rgb(0x1b1446).WithAlpha(0.85f));
            rim->GetNode().SetLocalPosition(Vec3(at, 0));
        }
    }
    for (int s = 0; s < board.ScrewCount(); ++s) {
        Picture(board.ScrewNode(s), "Head", "kit/circle", Vec2(2 * StageBoard::ScrewRadius + 0.14f), 100,
                Color::Rgb(0x4a4570));
        Picture(board.ScrewNode(s), "Face", "kit/circle", Vec2(2 * StageBoard::ScrewRadius + 0.04f), 101,
                Color::Rgb(0xf4f1ff));
    }
}

void ShowUnlocked(const StageBoard& board, int hole) {
    for (const Ref<Node>& child : board.HoleNode(hole)->Children()) {
        if (child->Name() == "Lock" || child->Name() == "unlockBtn") child->SetActive(false);
    }
}

void ShowLifted(const StageBoard& board, int hole, bool up) {
    if (hole < 0 || board.ScrewIn(hole) < 0) return;
    const Ref<Node>& screw = board.ScrewNode(board.ScrewIn(hole));
    for (const Ref<Node>& child : screw->Children()) {
        child->SetLocalPosition(Vec3(0, up ? 0.35f : 0, 0));
        child->SetLocalScale(up ? 1.2f : 1.0f);
    }
}

} // namespace HZ
