// The triple mode's bot: the level in play is read from the game manager, its pile and its tray; the move is the level
// bot's choice among the objects that a touch reaches, and the touch goes where the game's own pick finds the object.
#include <algorithm>

#include "engine/core/time/Time.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/pile/GameItemClick.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/pile/Tray.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/screens/InGameView.h"
#include "tools/drive/bots/Bot.h"
#include "tools/tilematch/LevelBot.h"

namespace Match3 {
namespace {

// The pile lies still when its objects together have less kinetic energy than this, as the level proofs settle it.
constexpr float kStillPileJoules = 0.01f;
// After a tap what leaned on the object has this long to come down, as the pile proof lets it settle.
constexpr double kSettleAfterTapSeconds = 0.25;
// The level proofs' first seed.
constexpr uint64_t kSeed = 1;

// An object of the pile that a touch reaches, and where.
struct InReach {
    int tileId = 0;
    Vec2 point{0};
};

Ref<GameManager> LiveManager() {
    return World::Find<GameManager>();
}

bool IsOnPile(const ItemController& item) {
    const Ref<BoxCollider3D> collider = item.Get<BoxCollider3D>();
    return !item.inBox && item.GetNode().IsActive() && collider && collider->IsEnabled();
}

// Where a touch picks this object: its middle, else a point towards one of its corners, since a finger may touch
// any part of it that shows. Through the camera to the screen, and back by the game's own pick.
std::optional<Vec2> PointThatPicks(const ItemController& item, const Camera& camera) {
    const Ref<BoxCollider3D> collider = item.Get<BoxCollider3D>();
    const Vec3 half = collider->size * 0.35f;
    const Vec3 places[] = {
        {0, 0, 0}, {half.x, 0, half.z}, {-half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}};
    for (const Vec3& place : places) {
        const Vec2 point(camera.WorldToScreen(item.GetNode().LocalToWorld(collider->centre + place)));
        if (!Screen::Area().Contains(point)) continue;
        const std::optional<RaycastHit3D> hit = GameItemClick::HitAt(point);
        if (hit && &hit->collider->GetNode() == &item.GetNode()) return point;
    }
    return std::nullopt;
}

std::vector<InReach> ObjectsInReach(const GameManager& manager) {
    std::vector<InReach> reach;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return reach;
    for (const Ref<ItemController>& item : manager.items) {
        if (!item || !IsOnPile(*item)) continue;
        if (const std::optional<Vec2> point = PointThatPicks(*item, *camera)) reach.push_back({item->id, *point});
    }
    return reach;
}

bool PileIsStill(const GameManager& manager) {
    float energy = 0;
    for (const Ref<ItemController>& item : manager.items) {
        if (item && !item->inBox && item->IsPhysical() && item->Rigid()) energy += item->Rigid()->KineticEnergy();
    }
    return energy < kStillPileJoules;
}

// The tray as the game keeps it, in the order its objects came in.
TrayModel TrayOf(const GameManager& manager, int matchAmount) {
    std::vector<TrayObject> objects;
    for (const Ref<ItemController>& each : manager.itemBox) {
        objects.push_back({static_cast<int>(objects.size()), each->id, each->realIndexInBox, each->indexInBox});
    }
    return TrayModel(matchAmount, std::move(objects));
}

bool IsWon(const GameManager& manager) {
    return manager.IsEndGame() && manager.ObjectCount() == 0;
}

// Started and neither won nor live: the tray is full, and its popup holds the level paused, or the time is up, which
// alone stops play with objects left and no pause. Only a continue goes on from here.
bool IsLost(const GameManager& manager) {
    if (!manager.IsGameStarted() || manager.IsEndGame() || manager.IsInGame()) return false;
    const bool trayFull = manager.box && static_cast<int>(manager.itemBox.size()) >= manager.box->SlotAmount();
    const bool timeUp = !manager.IsGamePausing() && manager.ObjectCount() > 0;
    return trayFull || timeUp;
}

class TripleBot : public Bots::Bot {
public:
    explicit TripleBot(Ref<GameManager> manager) : manager(std::move(manager)) {}

    bool IsTaught() override {
        // The mode's lessons only show the way; one that forces its taps would let nothing else through.
        const Ref<zelto::TutorialManager> tutorials = World::Find<zelto::TutorialManager>();
        return tutorials && tutorials->IsTutorialPlaying() && !tutorials->NonForceTutorial();
    }

    std::optional<bool> Outcome() override {
        // A level whose scene has gone was not won.
        if (!manager) return false;
        if (IsWon(*manager)) return true;
        if (IsLost(*manager)) return false;
        return std::nullopt;
    }

    std::optional<Bots::Touches> NextMove() override {
        if (!manager || !manager->IsInGame() || manager->IsGamePausing()) return std::nullopt;
        if (Time::PreciseNow() < settledAt || !PileIsStill(*manager)) return std::nullopt;
        const std::vector<InReach> reach = ObjectsInReach(*manager);
        if (reach.empty()) return std::nullopt;
        std::vector<int> tiles;
        for (const InReach& each : reach) tiles.push_back(each.tileId);
        const Match3GameConfig* config = Match3GameConfig::Ins();
        const int matchAmount = config ? config->matchAmount : 3;
        const int slots = manager->box ? manager->box->SlotAmount() : LevelBot::kPlayableSlots;
        // With no safe tap left in reach every tap loses, and the first one lets the game say so.
        const size_t pick =
            LevelBot::ChooseTap(tiles, TrayOf(*manager, matchAmount), matchAmount, random, slots).value_or(0);
        settledAt = Time::PreciseNow() + kSettleAfterTapSeconds;
        return Bots::Touches{{reach[pick].point}};
    }

private:
    Ref<GameManager> manager;
    RandomStream random{kSeed};
    double settledAt = 0;
};

} // namespace

// A level is in play from its pour to its end: its objects are out and it is neither won nor lost.
std::unique_ptr<Bots::Bot> MakeTripleBot() {
    const Ref<GameManager> manager = LiveManager();
    if (!manager || !manager->LevelConfig() || manager->ObjectCount() == 0) return nullptr;
    if (!World::Find<InGameView>() || IsLost(*manager)) return nullptr;
    return std::make_unique<TripleBot>(manager);
}

} // namespace Match3
