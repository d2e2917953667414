#include "games/screwpuzzle/board/HoleManager.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "games/screwpuzzle/board/StageBoard.h"
#include "games/screwpuzzle/rules/AdHoleGrid.h"

namespace HZ {

REGISTER_CLASS(HoleManager);

void HoleManager::Init(const ChildLevelConfig& stage) {
    for (size_t i = 0; i < stage.holes.size(); ++i) {
        AddHole(stage.holes[i].pos, stage.holes[i].rot, false, "Hole (" + std::to_string(i) + ")");
    }
}

void HoleManager::AddHole(Vec2 pos, float rot, bool locked, const std::string& name) {
    const Ref<Node> node = Node::Create(name, GetNode());
    node->SetLayer(StageBoard::HoleLayer);
    // Placed before its circle exists, so that the physics meets it where it stays.
    node->SetLocalPosition(Vec3(pos, 0));
    node->SetLocalEulerAngles(Vec3(0, 0, rot));
    const Ref<Hole> hole = node->Add<Hole>();
    hole->hitbox = node->Add<CircleCollider2D>();
    hole->hitbox->SetRadius(StageBoard::HoleRadius);
    hole->hitbox->SetTrigger(true);
    hole->checkRadius = StageBoard::HoleCheckRadius;
    hole->Init(pos, rot, locked);
    holes.push_back(hole);
}

// On a grid of one hole diameter: a point is free when a circle of three hole radii around it meets no hole and no
// plate; each hole placed counts for the points after it.
void HoleManager::PlaceAdHoles(const ChildLevelConfig& stage) {
    if (stage.nAdsHoles < 1 || stage.holes.empty()) return;
    Vec2 low(127, 127), high(-128, -128);
    for (const LevelHoleConfig& hole : stage.holes) {
        low = glm::min(low, hole.pos);
        high = glm::max(high, hole.pos);
    }
    const Vec2 origin = Vec2(GetNode().Position());
    const float radius = StageBoard::HoleRadius;
    int placed = 0;
    HZ::PlaceAdHoles(low, high, 2 * radius, stage.nAdsHoles, [&](Vec2 at) {
        const LayerMask mask = StageBoard::AllBlockLayers() | LayerMask::Only(StageBoard::HoleLayer);
        if (!Physics2D::OverlapCircleAll(origin + at, 3 * radius, mask).empty()) return false;
        AddHole(at, 0, true, "Hole (adsHole) (" + std::to_string(++placed) + ")");
        Physics2D::SyncTransforms();
        return true;
    });
}

int HoleManager::GetHoleById(int instanceId) const {
    const auto found =
        std::ranges::find_if(holes, [&](const Ref<Hole>& h) { return h->GetNode().InstanceId() == instanceId; });
    return found == holes.end() ? -1 : static_cast<int>(found - holes.begin());
}

Vec2 HoleManager::HolePosition(int hole) const {
    return Vec2(GetHole(hole)->GetNode().Position());
}

bool HoleManager::AreAllHolesCovered() const {
    return std::ranges::all_of(holes, [](const Ref<Hole>& hole) {
        return hole->IsLockedByAds() || hole->HaveScrew() || hole->IsCoveredByBlocks();
    });
}

std::array<Vec2, 2> HoleManager::GetHoleZone() const {
    if (holes.empty()) return {Vec2(0), Vec2(0)};
    std::array<Vec2, 2> zone = holes.front()->GetRect();
    for (const Ref<Hole>& hole : holes) {
        const std::array<Vec2, 2> rect = hole->GetRect();
        zone = {glm::min(zone[0], rect[0]), glm::max(zone[1], rect[1])};
    }
    return zone;
}

void HoleManager::OnStageStarted() {
    for (const Ref<Hole>& hole : holes) hole->OnStageStarted();
}

void HoleManager::OnComplete() {
    // Tied to the manager: a stage torn down before then hears nothing.
    Tween::Delay(this, 2, [this] {
        for (const Ref<Hole>& hole : holes) {
            if (hole) hole->OnComplete();
        }
    }).Scaled();
}

} // namespace HZ
