#include "games/tilematch/bench/TileRewardsBench.h"

#include "app/shell/player/Currencies.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/fortune/LoseFortunePopup.h"
#include "games/tilematch/luckybox/LuckyBoxPopup.h"
#include "games/tilematch/piggy/PiggyCollectPopup.h"
#include "games/tilematch/popups/LevelPlayPopup.h"
#include "games/tilematch/rewards/LevelRewardPopup.h"
#include "games/tilematch/shop/ShopPopups.h"

namespace Match3 {
REGISTER_CLASS(TileRewardsBench);

void TileRewardsBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("Particle", &TileRewardsBench::Particle);
    f.Action("LifeShop", &TileRewardsBench::LifeShop);
    f.Action("BoosterShop", &TileRewardsBench::BoosterShop);
    f.Action("LevelPlay", &TileRewardsBench::LevelPlay);
    f.Action("LoseFortune", &TileRewardsBench::LoseFortune);
    f.Action("LoseFortuneQuit", &TileRewardsBench::LoseFortuneQuit);
    f.Action("PiggyCollect", &TileRewardsBench::PiggyCollect);
    f.Action("PairBoosterShop", &TileRewardsBench::PairBoosterShop);
    f.Action("PairLuckyBox", &TileRewardsBench::PairLuckyBox);
}

void TileRewardsBench::Particle() {
    LevelParticlePopup::Show(3);
}

void TileRewardsBench::LifeShop() {
    Life::SetValue(0);
    ShopLifePopup::Show(false, false, true, false);
}

void TileRewardsBench::BoosterShop() {
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    ShopBoosterPopup::Show(Clock::Currency()->Id(), config.clockShopAmount, "Add 60 seconds", config.clockShopCost);
}

void TileRewardsBench::LevelPlay() {
    LevelPlayPopup::Show(true, false);
}

void TileRewardsBench::LoseFortune() {
    Feature::FortunePath::LoseFortunePopup::Show(true, true);
}

void TileRewardsBench::LoseFortuneQuit() {
    Feature::FortunePath::LoseFortunePopup::Show(false);
}

void TileRewardsBench::PiggyCollect() {
    Feature::Piggy::PiggyCollectPopup::Show(120);
}

void TileRewardsBench::PairBoosterShop() {
    const Ziriz2::MatchGameConfig& config = *Ziriz2::MatchGameConfig::Ins();
    Ziriz2::ShopBoosterPopup::Show(Hint::Currency()->Id(), config.hintShopAmount, "", config.hintShopCost);
}

} // namespace Match3

namespace Match3 {

void TileRewardsBench::PairLuckyBox() {
    Ziriz2::Feature::FLuckyBox::LuckyBoxPopup::Show();
}

} // namespace Match3
